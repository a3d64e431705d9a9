/*
 * Keeps one language's table of keys and texts and turns keys into finished texts. When the
 * profile's stats load, SwitchLanguage picks a supported language, loads its table and then
 * signals the registered texts, which look up their keys again. A lookup finds the text, fills in
 * arguments, converts written line breaks and glues punctuation, in that order.
 */
#include "framework/localization/localization_manager.h"

#include "data/all_stats.h"
#include "data/difficulty/difficulty.h"
#include "engine/assets/assets.h"
#include "framework/localization/localized_text.h"
#include "framework/localization/text_table.h"
#include "framework/utils/string_utils.h"

namespace MorvaleTools::Localization {

using Morvale::Halcyn::Data::AllStats;
using Morvale::Halcyn::Data::Difficulty;
using Morvale::Halcyn::Framework::StringUtils::ReplaceAll;

LocalizationManager::LocalizationManager(std::vector<std::string> languages) : languages(std::move(languages)) {
    // Runs at each lookup and not here, so it reads the level for the difficulty that is current
    // at that time.
    providers["PLAYER_LEVEL_X"] = [] {
        return MakeTextArguments(AllStats::Global().playerLevel[Difficulty::Current()].Value());
    };
}

void LocalizationManager::OnInstanceWake() {
    AllStats::AddActionOnLoad(*this, [] { SwitchLanguage(AllStats::Global().Language.Value()); });
}

bool LocalizationManager::HasKey(const std::string& key) {
    return IsReady() && Instance().localizedDictionary.contains(key);
}

std::string LocalizationManager::GetLocalizedText(const std::string& key, bool useUnicode, bool preventOrphans,
                                                  const TextArguments& forcedArgs) {
    if (!IsReady())
        return "";
    if (!HasKey(key))
        return fmt::format("{}: {}", MissingTextString(), key);

    const LocalizationManager& manager = Instance();
    // A copy, so that filling in arguments leaves the table's text intact for the next lookup.
    std::string text = manager.localizedDictionary.at(key);
    // Arguments from the caller take precedence; a key's provider is asked only when there are
    // none.
    const TextArguments arguments =
        forcedArgs.empty() && manager.providers.contains(key) ? manager.providers.at(key)() : forcedArgs;
    if (!arguments.empty()) {
        // When formatting fails, the text is still shown, with its placeholders unfilled.
        if (auto formatted = FormatText(text, arguments))
            text = std::move(*formatted);
        else
            Log::Error("The {} text of {} cannot be formatted with {} argument(s)", manager.currentLanguage, key,
                       arguments.size());
    }
    return PreventOrphans(ReplaceAll(std::move(text), "\\n", "\n"), useUnicode, preventOrphans);
}

std::vector<std::string> LocalizationManager::GetLocalizedTexts(const std::vector<std::string>& keys, bool useUnicode) {
    std::vector<std::string> texts;
    // A missing key still adds an entry, the marker text, so the results line up with the keys by
    // index.
    for (const std::string& key : keys)
        texts.push_back(GetLocalizedText(key, useUnicode));
    return texts;
}

std::string LocalizationManager::PreventOrphans(std::string text, bool useUnicode, bool preventOrphans) {
    if (!preventOrphans)
        return text;
    const std::string glue = useUnicode ? "\u00A0" : "<color=#00000000>.</color>";
    // "Prix : 5" gets its colon glued to "Prix", while "Prix: 5" has no space before the sign and
    // stays as it is. Neither glue contains a plain space, so a later pass cannot match inside
    // one.
    for (const char* sign : {"?", "!", ":", ";", "<sprite"})
        text = ReplaceAll(std::move(text), std::string(" ") + sign, glue + sign);
    return text;
}

void LocalizationManager::SwitchLanguage(std::string language) {
    LocalizationManager& manager = Instance();
    if (std::ranges::find(manager.languages, language) == manager.languages.end()) {
        Log::Warning("This language doesn't exist in our localization, the languge is set to default.");
        // Throws on an empty list, so the manager has to be built with at least one language.
        language = manager.languages.at(0);
    }
    manager.currentLanguage = language;
    AllStats::Global().Language = language;
    manager.LoadLocalizedText(language);
    // Comes last, because the signalled texts read the table at once and would otherwise show the
    // former language.
    manager.onLanguageSwitched();
}

void LocalizationManager::LoadLocalizedText(const std::string& language) {
    const std::string table = "Localizations/" + language + ".csv";
    // Cleared even when the file turns out to be missing, so lookups then give the missing-text
    // marker instead of the former language's texts. Calling this directly neither signals the
    // texts nor changes the current language.
    localizedDictionary.clear();
    if (std::ranges::find(languages, language) != languages.end() && Assets::Exists(table))
        localizedDictionary = ReadTextTable(Assets::Text(table));
    else
        Log::Error("Cannot find file!");
    isReady = true;
}

void LocalizationManager::Register(LocalizedText& text) {
    onLanguageSwitched.Connect(text, &LocalizedText::UpdateLanguage);
}

void LocalizationManager::Unregister(LocalizedText& text) {
    onLanguageSwitched.Disconnect(text);
}

} // namespace MorvaleTools::Localization
