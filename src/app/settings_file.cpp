/*
 * Builds the settings in two passes through the same code: first the shipped file from the first
 * asset folder, then the optional override on top of it. `Apply` sets just the fields that a file
 * names, so a key missing from the override keeps its shipped value. The cipher texts are merged
 * into one map and checked as a whole after each file that has some.
 */
#include "app/settings_file.h"

#include "data/crypto/key_material.h"
#include "engine/assets/asset_node.h"

#include <fstream>
#include <sstream>

namespace Morvale::Halcyn::App {
namespace {

// Whether a file may bring cipher texts under new names. The shipped file defines the names and
// the override can only replace their texts, so a misspelt name is reported.
enum class NewCipherTexts { Allowed, Refused };

void ApplyCipher(const AssetNode& texts, Settings& settings, NewCipherTexts newTexts) {
    for (const auto& [name, text] : texts.Members()) {
        text.Require(newTexts == NewCipherTexts::Allowed || settings.saveCipher.contains(name), "unknown key");
        settings.saveCipher[name] = text.As<std::string>();
    }
    try {
        // The result is dropped, as the call only checks the merged map. An override may thus give
        // a single text, provided that it fits the shipped ones.
        MorvaleTools::Encryption::KeyMaterial::Read(settings.saveCipher);
    } catch (const std::invalid_argument& error) {
        texts.Fail(error.what());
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

AssetNode ParseFile(const std::filesystem::path& path) {
    const std::ifstream file(path);
    if (!file)
        throw AssetError(fmt::format("The settings file {} cannot be read", path.string()));
    std::ostringstream text;
    text << file.rdbuf();
    return AssetNode::Parse(text.str(), path.string());
}

} // namespace

Settings ReadSettings(const Platform::Services& services, const std::optional<std::filesystem::path>& overrides) {
    Settings settings;
    // Outside the `try`, so that a fault in the shipped file stays an `AssetError`; only the
    // player's own file leads to a `UsageError`.
    Apply(ParseFile(services.assetFolders.front() / "settings.json"), settings, NewCipherTexts::Allowed);
    try {
        if (overrides)
            Apply(ParseFile(*overrides), settings, NewCipherTexts::Refused);
    } catch (const AssetError& error) {
        throw UsageError(error.what());
    }
    return settings;
}

} // namespace Morvale::Halcyn::App
