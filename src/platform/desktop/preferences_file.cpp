/*
 * Holds the preferences in memory, loaded once from a JSON file, and writes the whole file again
 * after a change.
 */
#include "platform/desktop/preferences_file.h"

#include "platform/log.h"

#include <nlohmann/json.hpp>

namespace Platform::Desktop {
namespace {
const std::string fileName = "preferences.json";
}

PreferencesFile::PreferencesFile(std::shared_ptr<Files> files) : files(std::move(files)) {
    try {
        // `this->` is needed, as the parameter of that name has been moved from. If reading or
        // parsing throws, the values stay empty and the program goes on.
        if (const auto text = this->files->Read(fileName))
            values = nlohmann::json::parse(*text).get<decltype(values)>();
    } catch (const std::exception& error) {
        Log::Warning("The preferences cannot be read: {}", error.what());
    }
}

std::optional<std::string> PreferencesFile::Get(const std::string& key) const {
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

void PreferencesFile::Set(const std::string& key, const std::string& value) {
    // Spares a disk write. A missing key equals no string, so even an empty value is stored the
    // first time.
    if (Get(key) == value)
        return;
    values[key] = value;
    Store();
}

void PreferencesFile::Delete(const std::string& key) {
    if (values.erase(key) > 0)
        Store();
}

void PreferencesFile::DeleteAll() {
    values.clear();
    Store();
}

void PreferencesFile::Store() {
    try {
        // Replaces invalid UTF-8, for which dump would otherwise throw an exception that the
        // handler below does not catch.
        files->Write(fileName, nlohmann::json(values).dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    } catch (const FileError& error) {
        Log::Error("The preferences cannot be stored: {}", error.what());
    }
}

} // namespace Platform::Desktop
