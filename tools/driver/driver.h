#pragma once

#include "app/application.h"
#include "driver/arguments.h"
#include "driver/simulated_device.h"
#include "driver/temporary_folder.h"

#include <nlohmann/json_fwd.hpp>

#include <atomic>
#include <map>

namespace Morvale::Halcyn::Drive {

using Json = nlohmann::ordered_json;

struct DriverOptions {
    std::optional<std::filesystem::path> dataFolder; ///< a temporary one when not given
    std::optional<std::filesystem::path> settingsFile;
    std::uint64_t seed = 1;
    IVec2 screenSize{1280, 720};
    std::int64_t unixNow = SimulatedDevice::defaultNow;
    /// The game's own clock follows the wall's, and sound goes to the sound card, as in a real window; whoever runs
    /// the frames then paces them.
    bool realTime = false;
};

/// Runs the real application on a simulated device, by text commands. The commands themselves are added by the
/// functions of commands.h.
class Driver : public Tracked {
public:
    /// Fills in the answer beside its "ok"; fails by throwing.
    using Command = std::function<void(Arguments&, Json& answer)>;

    /// Runs the first frame, so that the first scene and the profile are there.
    explicit Driver(DriverOptions options);
    ~Driver() override;

    /// The answer to one line, as JSON; null for a line without a command. Throws when the command fails.
    Json Execute(std::string_view line);
    /// Every line in turn; the first failure throws, naming its line.
    void Run(std::string_view script);
    Json State();

    void Frames(int count);
    void Seconds(double seconds);
    /// One frame that covers that much real time, as after a stall. In real time, it ends at `place` on the game's
    /// clock, if given.
    void Step(double seconds, std::optional<double> place = std::nullopt);
    /// Runs frames until the condition holds. False when the time ran out first.
    bool RunUntil(const std::function<bool()>& condition, double seconds);

    /// Quits the game and starts it again on the same data folder.
    void Restart();

    SimulatedDevice& Device() { return device; }
    Runtime& GetRuntime() { return application->GetRuntime(); }
    const std::filesystem::path& DataFolder() const { return *options.dataFolder; }
    int ErrorCount() const { return errorCount; }

    void AddCommand(const std::string& name, Command command);

    Signal<Json&> onDescribeState;
    Signal<> beforeFrame;      ///< where input is posted
    Signal<> onDraw;           ///< part of the frame's measured time
    Signal<double> afterFrame; ///< with the seconds that the frame took to run
    Signal<> beforeQuit;       ///< the last moment at which the application exists

    /// Time passes at its real pace while an HTTP request is under way, or a server could never answer in time.
    bool pacedByNetwork = true;
    int mostDrawCalls = 0; ///< in one frame, since the last `timing`

private:
    void Start();
    void Stop();

    DriverOptions options;
    std::optional<TemporaryFolder> temporaryFolder;
    SimulatedDevice device;
    std::map<std::string, Command> commands;
    std::atomic<int> errorCount = 0;
    Log::Listener errorCounter;
    std::optional<App::Application> application;
};

} // namespace Morvale::Halcyn::Drive
