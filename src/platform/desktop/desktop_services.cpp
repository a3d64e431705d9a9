/*
 * Finds the user's and the program's folders from the environment and the executable's place, and
 * assembles the services that need no window. OpenServices opens the data folder first, as the
 * preferences and the device's id are kept in it.
 */
#include "platform/desktop/desktop_services.h"

#include "platform/desktop/data_folder.h"
#include "platform/desktop/preferences_file.h"
#include "platform/desktop/system_clock.h"

#include <fmt/core.h>
#include <sys/utsname.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <random>

namespace fs = std::filesystem;

namespace Platform::Desktop {
namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// A relative value is ignored like an unset one. With XDG_DATA_HOME unset and HOME=/home/me, the
// data folder's base is /home/me/.local/share.
fs::path BaseFolder(const char* variable, const char* underHome) {
    if (const fs::path chosen = Variable(variable); chosen.is_absolute())
        return chosen;
    const fs::path home = Variable("HOME");
    if (home.empty())
        throw FileError(fmt::format("Neither {} nor HOME is set", variable));
    return home / underHome;
}

std::uint64_t Entropy() {
    std::random_device source;
    return std::uniform_int_distribution<std::uint64_t>()(source);
}

DeviceInfo DescribeDevice(Files& files) {
    utsname system{};
    uname(&system);

    const icu::Locale& locale = icu::Locale::getDefault();
    icu::UnicodeString languageName;
    std::string language;
    // Named in English whatever the locale: de_DE gives "German".
    locale.getDisplayLanguage(icu::Locale::getEnglish(), languageName).toUTF8String(language);

    return {.id = StableRandomId(files, "device-id"),
            .model = fmt::format("{} {}", system.sysname, system.machine),
            .platform = system.sysname,
            .locale = locale.getName(),
            .language = language};
}

} // namespace

fs::path UserDataFolder(const std::string& applicationName) {
    return BaseFolder("XDG_DATA_HOME", ".local/share") / applicationName;
}

fs::path UserConfigFolder(const std::string& applicationName) {
    return BaseFolder("XDG_CONFIG_HOME", ".config") / applicationName;
}

std::vector<fs::path> AssetFolders(const std::string& applicationName) {
    // The link leads to the executable itself, so the result depends neither on the working
    // directory nor on how the program was started. An installed /usr/bin/game named "game" gets
    // /usr/share/game.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    if (fs::exists(programFolder / "assets"))
        return {programFolder / "assets", programFolder / "generated"};
    return {programFolder.parent_path() / "share" / applicationName};
}

std::string StableRandomId(Files& files, const std::string& fileName) {
    std::string id = files.Read(fileName).value_or("");
    // Keeps what stands before the first blank or line end. Without one, find_first_of gives npos,
    // which min turns into the size, so nothing is erased. An empty file yields an empty id and so
    // a new one.
    id.erase(std::min(id.find_first_of(" \r\n"), id.size()));
    if (id.empty()) {
        // Padding each half to 16 digits keeps leading zeros, so the id is 32 digits long.
        id = fmt::format("{:016x}{:016x}", Entropy(), Entropy());
        files.Write(fileName, id + '\n');
    }
    return id;
}

Services OpenServices(const std::string& applicationName, const fs::path& dataFolder) {
    Services services;
    services.clock = std::make_shared<SystemClock>();
    services.files = std::make_shared<DataFolder>(dataFolder);
    services.store = std::make_shared<PreferencesFile>(services.files);
    services.device = DescribeDevice(*services.files);
    services.assetFolders = AssetFolders(applicationName);
    services.randomSeed = Entropy();
    return services;
}

} // namespace Platform::Desktop
