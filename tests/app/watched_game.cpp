/*
 * Drives the game command by command and looks it over after each one. `Do` writes the command to
 * the transcript, executes it, starts the game again if it has quit, and then throws a `Fault` for
 * an unfinished text, a negative balance or a logged error that has no excuse. Log entries reach
 * `Hear` through the listener and wait in `errors` until the next check, with one lock over that
 * list and the transcript.
 */
#include "watched_game.h"

#include "data/all_stats.h"
#include "driver/commands.h"
#include "engine/canvas/inspection.h"
#include "framework/localization/localization_manager.h"

namespace Morvale::Halcyn::Testing {
namespace {

namespace fs = std::filesystem;

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

void CheckTexts() {
    using MorvaleTools::Localization::LocalizationManager;
    for (const std::string& text : Inspection::VisibleTexts())
        if (Contains(text, LocalizationManager::MissingTextString()) || Contains(text, "{0"))
            throw WatchedGame::Fault("an unfinished text is shown: " + text);
}

void CheckCurrencies() {
    const auto& profile = AllStats::Global();
    const std::pair<const char*, int> balances[] = {{"gems", profile.SoftCurrency.Value()},
                                                    {"crystals", profile.HardCurrency.Value()},
                                                    {"energy", profile.Energy.Value()},
                                                    {"advert credits", profile.AdCurrency.Value()}};
    for (const auto& [name, balance] : balances)
        if (balance < 0)
            throw WatchedGame::Fault(fmt::format("the player has {} {}", balance, name));
}

} // namespace

// The settings have to be on disk before `Start`, since the options carry their path and not their
// content.
WatchedGame::WatchedGame(std::uint64_t seed, const Drive::Json& settings, const fs::path& transcriptFile)
    : options{.dataFolder = folder.Path() / "first", .settingsFile = folder.Path() / "settings.json", .seed = seed},
      transcript(transcriptFile) {
    std::ofstream(*options.settingsFile) << settings.dump();
    Note(fmt::format("--seed {}, with the settings {}", seed, settings.dump()));
    Start();
}

void WatchedGame::Start() {
    driver.emplace(options);
    driver->afterFrame.Connect(*driver, [this](double) { secondsPlayed += 1.0 / Time::framesPerSecond; });
}

void WatchedGame::ChangeDevice() {
    Note("on the other device");
    // The old driver is destroyed before its folder is read. Of its files only `account-id` goes
    // across, and a device that has one keeps its own.
    driver.reset();
    const fs::path left = *options.dataFolder;
    options.dataFolder = folder.Path() / (left.filename() == "first" ? "second" : "first");
    fs::create_directories(*options.dataFolder);
    if (fs::exists(left / "account-id"))
        fs::copy(left / "account-id", *options.dataFolder, fs::copy_options::skip_existing);
    Start();
}

void WatchedGame::Note(std::string_view remark) {
    const std::scoped_lock guard(lock);
    transcript << "# " << remark.substr(0, remark.find('\n')) << '\n';
}

void WatchedGame::Hear(const Platform::LogEntry& entry) {
    using enum Platform::LogType;
    // `Note` takes and frees the lock itself; locking before this call would deadlock, as the
    // mutex is not recursive.
    Note(entry.message);
    const std::scoped_lock guard(lock);
    // A guard that catches an exception may do no more than warn, with the stack.
    const bool failure = entry.type == Error || entry.type == Exception || Contains(entry.message, "[0x");
    if (failure || Contains(entry.message, "Key not found"))
        errors.push_back(entry.message + '\n' + entry.stackTrace);
}

void WatchedGame::Do(const std::string& command) {
    {
        const std::string state = Drive::CurrentState();
        const std::scoped_lock guard(lock);
        transcript << command << " # " << state << std::endl; // flushed, for the sake of a crash
    }
    try {
        driver->Execute(command);
    } catch (const Drive::CommandError&) {
        // A command may fail because the game quit under it; that is let pass, and the restart
        // below follows. Any other failure goes to the caller.
        if (!driver->GetRuntime().QuitRequested())
            throw;
    }
    if (driver->GetRuntime().QuitRequested())
        Do("restart");
    Check();
}

void WatchedGame::Check() {
    CheckTexts();
    CheckCurrencies();
    const std::scoped_lock guard(lock);
    // The list is emptied as it is read, so a fault is thrown once and the errors after it are
    // dropped.
    for (const std::string& error : std::exchange(errors, {}))
        if (std::ranges::none_of(excusedErrors, [&](const std::string& excuse) { return Contains(error, excuse); }))
            throw Fault("logged: " + error);
}

bool WatchedGame::Click(std::string_view name) {
    for (Object* match : Inspection::Find(name))
        if (Inspection::ClickPoint(*match)) {
            Click(*match);
            return true;
        }
    return false;
}

void WatchedGame::Click(Object& button) {
    const auto namesakes = Inspection::Find(button.name);
    // Buttons may share a name, so the zero-based place among the namesakes is added: the third
    // `Close` is `click Close[2]`.
    Do(fmt::format("click {}[{}]", button.name, std::ranges::find(namesakes, &button) - namesakes.begin()));
}

} // namespace Morvale::Halcyn::Testing
