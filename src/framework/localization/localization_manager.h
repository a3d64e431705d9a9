#pragma once

#include "framework/singleton.h"

#include <map>
#include <unordered_map>

namespace MorvaleTools::Localization {

class LocalizedText;

/// What takes the places of {0}, {1} and so on.
using TextArguments = std::vector<std::string>;

template <class... Values>
TextArguments MakeTextArguments(const Values&... values) {
    return {fmt::format("{}", values)...};
}

/// Holds the texts of the current language, which follows the profile. The tables are "Localizations/<language>.csv":
/// rows of key and text, in double quotes where it holds a comma, with \n for a line break and // for comments.
class LocalizationManager : public Morvale::Halcyn::Framework::Singleton<LocalizationManager> {
public:
    /// Lower-case English names; the first is the fallback.
    explicit LocalizationManager(std::vector<std::string> languages = {"english", "french"});

    static const std::vector<std::string>& Languages() { return Instance().languages; }
    static const std::string& CurrentLanguage() { return Instance().currentLanguage; }
    /// A table has been loaded; until then every text is empty.
    static bool IsReady() { return HasInstance() && Instance().isReady; }
    static std::string_view MissingTextString() { return "##LOCALIZED TEXT NOT FOUND##"; }

    static bool HasKey(const std::string& key);
    /// Braces count only when there are arguments. See `PreventOrphans` for the two flags.
    static std::string GetLocalizedText(const std::string& key, bool useUnicode = true, bool preventOrphans = true,
                                        const TextArguments& forcedArgs = {});
    static std::vector<std::string> GetLocalizedTexts(const std::vector<std::string>& keys, bool useUnicode = true);

    /// Glues ? ! : ; and inline icons to the word before them, with a no-break space or else a transparent dot.
    static std::string PreventOrphans(std::string text, bool useUnicode, bool preventOrphans);

    /// Also stores it in the profile and refreshes every `LocalizedText`.
    static void SwitchLanguage(std::string language);
    void LoadLocalizedText(const std::string& language);

    void Register(LocalizedText& text);
    void Unregister(LocalizedText& text);

private:
    void OnInstanceWake() override;

    std::vector<std::string> languages;
    std::string currentLanguage;
    bool isReady = false;
    std::unordered_map<std::string, std::string> localizedDictionary;
    std::map<std::string, std::function<TextArguments()>> providers; ///< for keys that find their own arguments
    Signal<> onLanguageSwitched;
};

/// The key's text in the current language, with those values in its placeholders.
template <class... Values>
std::string Localize(const std::string& key, const Values&... values) {
    return LocalizationManager::GetLocalizedText(key, true, true, MakeTextArguments(values...));
}

} // namespace MorvaleTools::Localization
