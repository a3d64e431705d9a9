#include "framework/localization/culture_from_language.h"

#include "framework/prelude.h"
#include "framework/utils/date_and_time.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

namespace MorvaleTools::Localization::CultureFromLanguage {
namespace {

std::string FindCulture(const std::string& englishName) {
    const auto wanted = icu::UnicodeString::fromUTF8(englishName);
    for (const char* const* code = icu::Locale::getISOLanguages(); *code; ++code) {
        icu::Locale culture(*code);
        icu::UnicodeString name;
        if (culture.getDisplayLanguage(icu::Locale::getEnglish(), name) != wanted)
            continue;
        UErrorCode status = U_ZERO_ERROR;
        culture.addLikelySubtags(status);
        return icu::Locale(culture.getLanguage(), culture.getCountry()).getName();
    }
    return "en_US";
}

struct DeviceCulture {
    std::string name = FindCulture(Services().device.language);
};

} // namespace

const std::string& Culture() {
    return Global<DeviceCulture>().name;
}

std::string FormatDateTime(Platform::UtcTime moment) {
    const Platform::UtcTime local = moment + Services().clock->LocalOffset(moment);
    const std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateTimeInstance(icu::DateFormat::kShort, icu::DateFormat::kShort, Culture().c_str()));
    if (!format)
        return Morvale::Halcyn::Framework::DateAndTime::ToText(local);

    format->setTimeZone(*icu::TimeZone::getGMT());
    icu::UnicodeString formatted;
    format->format(static_cast<UDate>(local.time_since_epoch().count()), formatted);
    std::string text;
    // Few fonts have the narrow no-break space that some cultures put before "PM".
    return formatted.findAndReplace(u"\u202F", u"\u00A0").toUTF8String(text);
}

} // namespace MorvaleTools::Localization::CultureFromLanguage
