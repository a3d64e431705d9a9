/*
 * Appends each event to a file as one line of JSON with its time in whole seconds, its name and
 * its fields, and drops the older lines once the file has grown too large.
 */
#include "platform/desktop/analytics_file.h"

#include "platform/log.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Platform::Desktop {

using Json = nlohmann::ordered_json;

void AnalyticsFile::CustomEvent(const std::string& name, const AnalyticsFields& fields) {
    Json event = {{"time", std::chrono::floor<std::chrono::seconds>(clock->UtcNow()).time_since_epoch().count()},
                  {"event", name},
                  {"fields", Json::object()}};
    for (const auto& [key, value] : fields)
        event["fields"][key] = std::visit([](const auto& held) { return Json(held); }, value);

    // Appended, as a safe rewrite would make the frame wait for the disk.
    std::ofstream file(files->PathOf(fileName), std::ios::app);
    // Invalid UTF-8 is replaced, where dump would otherwise throw. The flush lets DropOlderHalf
    // read this line too.
    file << event.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    if (file.tellp() > static_cast<std::streamoff>(largestSize))
        DropOlderHalf();
}

void AnalyticsFile::DropOlderHalf() {
    try {
        const std::string lines = files->Read(fileName).value_or("");
        // Searches from the last 128 KiB on and cuts after the first line break there, so that the
        // file still starts with a whole line.
        const std::size_t cut = lines.find('\n', lines.size() - std::min(lines.size(), largestSize / 2));
        files->Write(fileName, cut == std::string::npos ? "" : lines.substr(cut + 1));
    } catch (const FileError& error) {
        Log::Warning("The analytics file cannot be shortened: {}", error.what());
    }
}

} // namespace Platform::Desktop
