/*
 * Runs the application on a simulated device, turns lines of text into calls of registered
 * commands, and moves the game on frame by frame. Frames, Seconds and RunUntil all go through
 * Step, which advances the clock, lets listeners post input, runs the frame and then signals
 * drawing and the time taken. Commands and listeners belong to the driver and not to the
 * application, so they outlast a restart.
 */
#include "driver/driver.h"

#include "app/settings_file.h"
#include "driver/commands.h"
#include "platform/http.h"

#include <sstream>

namespace Morvale::Halcyn::Drive {

Driver::Driver(DriverOptions chosen)
    : options(std::move(chosen)), device(options.unixNow), errorCounter([this](const Platform::LogEntry& entry) {
          errorCount += entry.type == Platform::LogType::Error || entry.type == Platform::LogType::Exception;
      }) {
    // Kept in the options, so that a restart opens the same folder again.
    if (!options.dataFolder)
        options.dataFolder = temporaryFolder.emplace().Path();
    // All of these come before Start, whose first frame already fires the signals that they listen
    // to.
    AddTimeCommands(*this);
    AddInputCommands(*this);
    AddProfileCommands(*this);
    AddAudioCommands(*this);
    AddInspectionCommands(*this);
    AddFrameworkCommands(*this);
    AddDrawingCommands(*this);
    AddCanvasCommands(*this);
    AddAutopilotCommands(*this);
    AddRunCommands(*this);
    AddBonusCommands(*this);
    Start();
}

Driver::~Driver() {
    Stop();
}

void Driver::Start() {
    device.clock->Relaunch();
    if (options.realTime)
        device.clock->FollowRealTime();
    Platform::Services services = device.Open(*options.dataFolder, options.seed);
    if (options.realTime)
        services.audioOutput = Platform::AudioOutput::SoundCard;
    // Read while the services are still here; the next line moves them into the application.
    Settings settings = App::ReadSettings(services, options.settingsFile);
    application.emplace(std::move(services), std::move(settings), options.screenSize);
    Frames(1);
}

void Driver::Stop() {
    // There is no application if an earlier Start threw, and then there is no quitting to
    // announce.
    if (application)
        beforeQuit();
    application.reset();
}

void Driver::Restart() {
    Stop();
    Start();
}

void Driver::AddCommand(const std::string& name, Command command) {
    commands[name] = std::move(command);
}

Json Driver::Execute(std::string_view line) {
    Arguments arguments(line);
    if (arguments.Empty())
        return nullptr;
    const std::string name = arguments.Word();
    const auto command = commands.find(name);
    if (command == commands.end())
        throw CommandError(fmt::format("there is no command \"{}\"", name));

    Json answer = {{"ok", true}};
    command->second(arguments, answer);
    // Commands take their arguments as they run, so one too many is noticed only after the command
    // has done its work.
    if (!arguments.Empty())
        throw CommandError(fmt::format("\"{}\" is one argument too many", arguments.Word()));
    return answer;
}

void Driver::Run(std::string_view script) {
    std::istringstream lines{std::string(script)};
    for (std::string line; std::getline(lines, line);) {
        try {
            Execute(line);
        } catch (const CommandError& error) {
            throw CommandError(fmt::format("{}: {}", line, error.what()));
        }
    }
}

Json Driver::State() {
    Json state = Json::object();
    onDescribeState(state);
    return state;
}

void Driver::Step(double seconds, std::optional<double> place) {
    if (GetRuntime().QuitRequested())
        throw CommandError("the game has quit");
    if (pacedByNetwork)
        GetRuntime().Services().http->WaitUntilIdle(std::chrono::duration<double>(seconds));
    device.clock->Advance(seconds);
    // The clock has moved on by now, but a paused game runs no frame and fires none of the frame's
    // signals.
    if (GetRuntime().Paused())
        return;

    beforeFrame();
    const auto start = std::chrono::steady_clock::now();
    // On the simulated clock, a frame ends where the clock has just been moved to.
    GetRuntime().Frame(static_cast<float>(seconds), device.clock->FollowsRealTime() ? place : std::nullopt);
    onDraw();
    afterFrame(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i)
        Step(1.0 / Time::framesPerSecond);
}

void Driver::Seconds(double seconds) {
    Frames(RoundToInt(seconds * Time::framesPerSecond));
}

// The condition is checked before each frame and once more after the last: with time for 2 frames,
// it is checked up to 3 times. With no time at all it is still checked once. Steps count even
// while the game is paused, so the wait always ends.
bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
    for (int left = RoundToInt(seconds * Time::framesPerSecond); !condition(); --left) {
        if (left <= 0)
            return false;
        Frames(1);
    }
    return true;
}

} // namespace Morvale::Halcyn::Drive
