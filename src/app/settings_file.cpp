#include "app/settings_file.h"

#include "engine/assets/assets.h"

#include <fstream>
#include <sstream>

namespace Morvale::Halcyn::App {
namespace {

enum class NewCipherTexts { Allowed, Refused };

void ApplyCipher(const AssetNode& texts, Settings& settings, NewCipherTexts newTexts) {
    for (const auto& [name, text] : texts.Members()) {
        text.Require(newTexts == NewCipherTexts::Allowed || settings.saveCipher.contains(name), "unknown key");
        settings.saveCipher[name] = text.As<std::string>();
    }
}

void Apply(const AssetNode& file, Settings& settings, NewCipherTexts newTexts) {
    for (const auto& [key, value] : file.Members()) {
        if (key == "serverAddress")
            settings.serverAddress = value.As<std::string>();
        else if (key == "internetCheckAddress")
            settings.internetCheckAddress = value.As<std::string>();
        else if (key == "storeAddress")
            settings.storeAddress = value.As<std::string>();
        else if (key == "developerTools")
            settings.developerTools = value.As<bool>();
        else if (key == "errorReportBlackList")
            settings.errorReportBlackList = value.As<std::vector<std::string>>();
        else if (key == "saveCipher")
            ApplyCipher(value, settings, newTexts);
        else
            value.Fail("unknown key");
    }
}

} // namespace

Settings ReadSettings(const std::optional<std::filesystem::path>& overrides) {
    Settings settings;
    Apply(Assets::Json("settings.json"), settings, NewCipherTexts::Allowed);
    if (!overrides)
        return settings;

    std::ifstream file(*overrides);
    if (!file)
        throw UsageError(fmt::format("The settings file {} cannot be read", overrides->string()));
    std::ostringstream text;
    text << file.rdbuf();
    try {
        Apply(AssetNode::Parse(text.str(), overrides->string()), settings, NewCipherTexts::Refused);
    } catch (const AssetError& error) {
        throw UsageError(error.what());
    }
    return settings;
}

} // namespace Morvale::Halcyn::App
