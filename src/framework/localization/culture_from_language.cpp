/*
 * Turns a language's English name into a culture code through ICU's language list, and writes
 * moments in the form of such a culture. CultureOf does the lookup, Culture supplies the result
 * for the device, and FormatDateTime uses that one unless it is given another.
 */
#include "framework/localization/culture_from_language.h"

#include "framework/prelude.h"
#include "framework/utils/date_and_time.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/uchar.h>

namespace MorvaleTools::Localization::CultureFromLanguage {
namespace {

/// The culture's short date with the year in full, and its time with seconds: the general form of a moment.
constexpr char16_t generalSkeleton[] = u"yMdjms";

} // namespace

std::string CultureOf(std::string_view englishName) {
    const auto wanted = icu::UnicodeString::fromUTF8(icu::StringPiece(englishName.data(), englishName.size()));
    for (const char* const* code = icu::Locale::getISOLanguages(); *code; ++code) {
        icu::Locale culture(*code);
        icu::UnicodeString name;
        if (culture.getDisplayLanguage(icu::Locale::getEnglish(), name).caseCompare(wanted, U_FOLD_CASE_DEFAULT) != 0)
            continue;
        // Likely subtags expand "fr" to "fr_Latn_FR"; rebuilding from language and country drops
        // the script and leaves "fr_FR".
        UErrorCode status = U_ZERO_ERROR;
        culture.addLikelySubtags(status);
        return icu::Locale(culture.getLanguage(), culture.getCountry()).getName();
    }
    return "en_US";
}

namespace {

// The scan of ICU's languages runs when this object is made, so reading the name again needs no
// lookup.
struct DeviceCulture {
    std::string name = CultureOf(Services().device.language);
};

} // namespace

const std::string& Culture() {
    return Global<DeviceCulture>().name;
}

std::string FormatDateTime(Platform::UtcTime moment, const std::string& culture) {
    const Platform::UtcTime local = moment + Services().clock->LocalOffset(moment);
    UErrorCode status = U_ZERO_ERROR;
    // The j in the skeleton leaves the choice between a 12-hour and a 24-hour clock to the
    // culture.
    const std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createInstanceForSkeleton(generalSkeleton, culture.c_str(), status));
    if (U_FAILURE(status) || !format)
        return Morvale::Halcyn::Framework::DateAndTime::ToText(local);

    // The offset has already been added, so formatting in GMT keeps a zone from being applied
    // twice: 12:00 UTC at two hours ahead shows as 14:00.
    format->setTimeZone(*icu::TimeZone::getGMT());
    icu::UnicodeString formatted;
    // UDate counts milliseconds since the epoch, so the tick count has to be in milliseconds too.
    format->format(static_cast<UDate>(local.time_since_epoch().count()), formatted);
    std::string text;
    // Few fonts have the narrow no-break space that some cultures put before "PM".
    return formatted.findAndReplace(u"\u202F", u"\u00A0").toUTF8String(text);
}

} // namespace MorvaleTools::Localization::CultureFromLanguage
