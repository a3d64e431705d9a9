#include "budgets/beat.h"

#include "app/main_loop.h"
#include "budgets/heard_music.h"
#include "budgets/measures.h"
#include "data/all_stats.h"
#include "driver/commands.h"
#include "driver/temporary_folder.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_system.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/inspection.h"
#include "engine/input/input.h"
#include "presentation/effects/vfx_options.h"
#include "presentation/music/music_player.h"
#include "scenes/shortcuts.h"

#include <fmt/ranges.h>

#include <fstream>
#include <set>

namespace Morvale::Halcyn::Budgets {
namespace {

using Drive::Driver;
using Presentation::MusicPlayer;

constexpr int runs = 3;
constexpr double secondsOfFlight = 20;
/// Into a run, the slow-motion bonus is fired; the crash eases the music again later.
constexpr double secondsBeforeSlowMotion = 5;
/// A state that has stood this long has had its say, and its music has been heard for some beats.
constexpr double settleSeconds = 3;
/// The music's speed in slow motion.
constexpr double halfSpeed = 0.5;

/// What the game counted of one clip.
struct Track {
    std::string name;
    std::filesystem::path file; ///< the clip's, read again once the game has ended
    double beatSeconds;
    std::int64_t startFrame;
    MusicCount count;
};

/// Readings of the device's clock against the game's, which lay the recording on the game's clock.
class Timeline {
public:
    void Observe() {
        if (const AudioDevice* device = AudioSystem::Instance().Device()) {
            const double clock = device->Clock();
            readings.emplace_back(Time::Realtime(), clock);
            latency = device->Latency();
        }
    }
    /// Where the device's clock read 0: the smallest lag seen, which comes just after a step of the mixer. The wave
    /// writer paces itself by the computer's clock, so one line serves the whole recording.
    double Origin() const {
        double origin = INFINITY;
        for (const auto& [now, clock] : readings)
            origin = std::min(origin, now - clock);
        if (!std::isfinite(origin))
            throw std::runtime_error("the sound card's clock was never read");
        return origin;
    }
    double latency = 0;

private:
    std::vector<std::pair<double, double>> readings;
};

/// OpenAL's own log, in a file of its own, echoed to standard error as it grows. From `ALSOFT_LOGLEVEL` 2 on it holds
/// warnings, among them each error that a call raised and what was left undeleted at close.
class LibraryLog {
public:
    explicit LibraryLog(std::filesystem::path file) : file(std::move(file)) {
        setenv("ALSOFT_LOGFILE", this->file.c_str(), 1);
    }

    void Echo() {
        std::fflush(nullptr); // the library's own stream among them, which it leaves to fill a buffer
        if (!stream.is_open())
            stream.open(file);
        std::string line;
        while (std::getline(stream, line)) {
            if (stream.eof()) { // the rest of it is still being written
                partial += line;
                break;
            }
            lines.push_back(partial + line);
            partial.clear();
            fmt::print(stderr, "{}\n", lines.back());
        }
        stream.clear();
    }

    /// Throws when the log holds an error or a warning other than those that this machine's setup always gives.
    void Check() const {
        const char* level = std::getenv("ALSOFT_LOGLEVEL");
        if (!level || std::atoi(level) < 2)
            return;
        if (lines.empty())
            throw std::runtime_error("OpenAL's log was never read");
        static const std::set<std::string, std::less<>> benign{
            "AL lib: (WW) alc_initconfig: No capture backend available!", // the wave writer only plays
        };
        std::vector<std::string> faults;
        for (const std::string& line : lines)
            if ((line.find("(EE)") != std::string::npos || line.find("(WW)") != std::string::npos) &&
                !benign.contains(line))
                faults.push_back(line);
        if (!faults.empty())
            throw std::runtime_error(
                fmt::format("OpenAL logged {} errors or warnings:\n{}", faults.size(), fmt::join(faults, "\n")));
    }

private:
    std::filesystem::path file;
    std::ifstream stream;
    std::string partial;
    std::vector<std::string> lines;
};

class Journey {
public:
    Journey(Driver& driver, Platform::Desktop::Window& window)
        : driver(driver), loop(window, driver.GetRuntime(), [this](float seconds, double place) {
              if (place - lastPlace > 1.5 * seconds)
                  fmt::print(stderr, "{:.2f}: a stall, {:.1f} ms dropped\n", place,
                             (place - lastPlace - seconds) * 1000);
              lastPlace = place;
              this->driver.Step(seconds, place);
              ObserveMusic(seconds, place);
          }) {}

    void TurnUntil(const std::function<bool()>& condition, double patience, std::string_view what) {
        for (const double start = Time::Realtime(); !condition();) {
            if (Time::Realtime() - start > patience)
                throw std::runtime_error(fmt::format("{} did not come", what));
            Turn();
        }
    }
    void TurnFor(double seconds) {
        const double end = Time::Realtime() + seconds;
        TurnUntil([&] { return Time::Realtime() >= end; }, seconds + 1, "the end of a wait");
    }
    /// Presses the first of those buttons that can be pressed, once its screen has stood a while, until `arrived`.
    void PressUntil(std::initializer_list<const char*> names, const std::function<bool()>& arrived,
                    std::string_view what) {
        constexpr double betweenPresses = 0.7;
        double lastPress = -INFINITY;
        TurnUntil(
            [&] {
                if (arrived())
                    return true;
                const double now = Time::Realtime();
                if (now - stateSince >= settleSeconds && now - lastPress >= betweenPresses && PressOneOf(names))
                    lastPress = now;
                return false;
            },
            120, what);
    }

    /// As the player would: the key of its slot, during the run.
    void FireSlowMotion() {
        using Scenes::numberedKeys;
        auto& slots = AllStats::Global().SaveBonusSlots;
        int slot = 0;
        while (slot < std::ssize(numberedKeys) && slots[slot].bonusType != BonusType::Slowmotion)
            ++slot;
        if (slot == std::ssize(numberedKeys))
            throw std::runtime_error("no slot holds the slow motion");
        // A press in a frame that the game spends otherwise may go unheeded, as it would for a player.
        constexpr double betweenPresses = 0.5;
        double lastPress = -INFINITY;
        const auto slowed = [&] {
            if (MusicPlayer::Player().Speed() <= halfSpeed)
                return true;
            if (Time::Realtime() - lastPress >= betweenPresses) {
                for (const bool down : {true, false}) {
                    Input::Post(Platform::KeyEvent{numberedKeys[slot].key, down});
                    Turn();
                }
                lastPress = Time::Realtime();
            }
            return false;
        };
        try {
            TurnUntil(slowed, 5, "the slow motion");
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}, the run being {}", error.what(), driver.State()["run"].dump()));
        }
        TurnUntil([] { return MusicPlayer::Player().Speed() >= 1; }, 30, "the slow motion's end");
    }

    std::vector<Track> tracks;
    Timeline timeline;
    std::function<void()> afterTurn;

private:
    void Turn() {
        if (!loop.Turn())
            throw std::runtime_error("the game quit");

        timeline.Observe();
        if (afterTurn)
            afterTurn();
        if (const std::string state = Drive::CurrentState(); state != lastState) {
            fmt::print(stderr, "{:.2f}: {}\n", Time::Realtime(), state);
            lastState = state;
            stateSince = Time::Realtime();
        }
    }

    static bool PressOneOf(std::initializer_list<const char*> names) {
        using enum Platform::PointerEvent::Kind;
        constexpr int finger = 1000;
        for (const char* name : names)
            for (Object* match : Inspection::Find(name))
                if (const auto point = Inspection::ClickPoint(*match)) {
                    const Vec2 place{point->x / Canvas::ScreenSize().x, 1 - point->y / Canvas::ScreenSize().y};
                    for (const auto kind : {Down, Up})
                        Input::Post(Platform::PointerEvent{kind, finger, place.x, place.y});
                    return true;
                }
        return false;
    }

    /// After each frame: where the source and the music clock stand in the current clip.
    void ObserveMusic(double seconds, double place) {
        const auto& player = MusicPlayer::Player();
        if (current && (!player.CurrentMusic() || current->startFrame != player.StartFrame()))
            current = nullptr;
        if (!player.CurrentMusic())
            return;
        if (!current) {
            const Presentation::MusicClip& music = *player.CurrentMusic();
            const std::string name = music.clip->Name();
            current = &tracks.emplace_back(
                Track{name, Assets::Locate("music/" + name + ".wav"), music.BeatDuration(), player.StartFrame(), {}});
            if (player.StartFrame() != Time::FrameCount())
                throw std::runtime_error("a clip began unseen");
            steps = 0;
            lastBeat = {player.Bar(), player.Beat()};
            fmt::print(stderr, "{:.2f}: {} begins\n", place, name);
        } else if (std::pair(player.Bar(), player.Beat()) != lastBeat) {
            lastBeat = {player.Bar(), player.Beat()};
            ++steps;
        }
        current->count.Add({place, seconds, player.source->PlaybackTime(),
                            steps * current->beatSeconds + player.TimeSinceLastBeat(), player.source->pitch});

        const double speed = player.Speed();
        if (speed != lastSpeed && (speed == 1 || lastSpeed == 1 || speed == halfSpeed))
            fmt::print(stderr, "{:.2f}: the music at {:.2f} of its speed\n", place, speed);
        lastSpeed = speed;
    }

    Driver& driver;
    App::MainLoop loop;
    Track* current = nullptr;
    int steps = 0;
    std::pair<int, int> lastBeat;
    double lastSpeed = 1;
    double lastPlace = 0;
    std::string lastState;
    double stateSince = 0;
};

/// The clip in one channel.
std::vector<float> Mono(const AudioClip& clip) {
    const auto frames = clip.ReadFrames(0, clip.FrameCount());
    const auto channels = static_cast<std::size_t>(clip.Channels());
    std::vector<float> mono(frames.size() / channels);
    for (std::size_t i = 0; i < mono.size() * channels; ++i)
        mono[i / channels] += static_cast<float>(frames[i]) / 32768.0f;
    return mono;
}

/// A track's beats as they were heard; each that was not found, or is left out, is named with the reason.
HeardTrack Hear(const Track& track, const Recording& recording, double origin) {
    const AudioClip file(track.file);
    if (file.SampleRate() != recording.rate)
        throw std::runtime_error("the recording and the music differ in rate");
    return Hear(Mono(file), track.count, track.beatSeconds, recording, origin, [&](int number, std::string_view why) {
        fmt::print(stderr, "  {}: beat {} left out: {}\n", track.name, number, why);
    });
}

} // namespace

void Beat() {
    const Drive::TemporaryFolder scratch;
    const auto heardFile = scratch.Path() / "heard.wav";
    std::ofstream(scratch.Path() / "openal.conf") << "[wave]\nfile = " << heardFile.string() << "\n";
    setenv("ALSOFT_DRIVERS", "wave", 1);
    setenv("ALSOFT_CONF", (scratch.Path() / "openal.conf").c_str(), 1);
    LibraryLog libraryLog(scratch.Path() / "openal.log");

    const auto dataFolder = scratch.Path() / "data";
    {
        Driver preparing({.dataFolder = dataFolder});
        preparing.Run("veteran\nequip\ndifficulty Normal\n"
                      "patch /globalStats/<Energy>k__BackingField/value 1000\n"
                      // The sound effects play on, unheard, so that nothing but the music is matched in the
                      // recording: the run's launch sound, over a track's first hit, looked like a cut of 6.8 ms.
                      "patch /globalStats/<SFXVolume>k__BackingField/value 0");
    }

    std::vector<Track> tracks;
    Timeline timeline;
    int corrections = 0;
    const Log::Listener echo([](const Platform::LogEntry& entry) { fmt::print(stderr, "{}\n", entry.message); });
    {
        Driver driver({.dataFolder = dataFolder, .realTime = true});
        Presentation::VFXOptions::SwitchTierTo(VFXTier::high);
        Platform::Desktop::Window window({.size = {1280, 720}, .offscreen = true});
        Journey journey(driver, window);
        journey.afterTurn = [&] { libraryLog.Echo(); };
        const auto stateIs = [](const char* name) { return [name] { return Drive::CurrentState() == name; }; };
        const auto flying = [] { return AllStats::Temporary().GameActive; };

        // A veteran's menu has its popups to show first, and its music plays under them.
        journey.PressUntil({"OK", "No", "Close"}, stateIs("MainMenu"), "the main menu");
        journey.TurnFor(settleSeconds);
        for (int run = 0; run < runs; ++run) {
            journey.PressUntil({"Ready", "Play", "Replay", "OK", "No", "Close"}, flying, "a run");
            const double takeOff = Time::Realtime();
            driver.Execute("autopilot on");
            journey.TurnFor(secondsBeforeSlowMotion);
            journey.FireSlowMotion();
            journey.TurnFor(std::max(secondsOfFlight - (Time::Realtime() - takeOff), settleSeconds));
            driver.Execute("autopilot off");
            journey.TurnUntil(stateIs("DeathState"), 60, "a crash");
            journey.PressUntil({"Close"}, stateIs("EndRunState"), "the run's end");
        }
        journey.TurnFor(settleSeconds);
        if (driver.ErrorCount() > 0)
            throw std::runtime_error("the game logged errors");
        tracks = std::move(journey.tracks);
        timeline = std::move(journey.timeline);
        corrections = AudioSystem::Instance().Corrections();
        fmt::print(stderr, "the sound card's latency: {:.1f} ms\n", timeline.latency * 1000);
    } // the device closes, and the recording with it
    libraryLog.Echo();

    const Recording recording = Recording::Read(heardFile);
    const double origin = timeline.Origin();
    double worstBeat = 0, worstLead = 0;
    int heardTracks = 0, jumps = 0;
    for (const Track& track : tracks) {
        const auto counted = static_cast<int>(track.count.Last().clock / track.beatSeconds) + 1;
        const HeardTrack heard = Hear(track, recording, origin);
        // The clock may move alone, when the game drops the time of a stall; the music then follows it in time.
        for (std::size_t i = 1; i < heard.beats.size(); ++i) {
            const HeardBeat& beat = heard.beats[i];
            const HeardBeat& previous = heard.beats[i - 1];
            const double moved = (beat.heard - beat.clock) - (previous.heard - previous.clock);
            if (std::abs(moved) > jumpSeconds)
                fmt::print(stderr, "  {}: {:+.1f} ms against the clock from beat {} to {}\n", track.name, moved * 1000,
                           previous.number, beat.number);
        }
        for (const Jump& jump : Jumps(heard.beats, jumpSeconds)) {
            ++jumps;
            const auto at = std::ranges::find(heard.beats, jump.to, &HeardBeat::number);
            fmt::print(stderr,
                       "  {}: the music jumped {:+.1f} ms between beats {} and {} ({:.2f}), at {:.2f} of its speed\n",
                       track.name, jump.seconds * 1000, jump.from, jump.to, at->heard, at->speed);
        }
        if (heard.beats.empty()) {
            fmt::print(stderr, "{}: {} beats counted, none heard\n", track.name, counted);
            if (counted > 2)
                throw std::runtime_error(track.name + " was not found in the recording");
            continue;
        }
        ++heardTracks;
        const auto worst = std::ranges::max_element(
            heard.beats, {}, [](const HeardBeat& beat) { return std::abs(beat.heard - beat.clock); });
        worstBeat = std::max(worstBeat, std::abs(worst->heard - worst->clock));
        worstLead = std::max(worstLead, *heard.unheardLead);
        fmt::print(stderr,
                   "{}: {} beats counted, {} heard, at worst {:+.2f} ms at beat {}; its first {:.1f} ms not heard\n",
                   track.name, counted, heard.beats.size(), (worst->heard - worst->clock) * 1000, worst->number,
                   *heard.unheardLead * 1000);
    }
    PrintRow("beat: heard kick against the music clock, worst beat", worstBeat * 1000, 5, "ms",
             fmt::format("{} tracks", heardTracks));
    PrintRow("beat: jumps in the music", jumps, 0, "", fmt::format("{} moved back", corrections), corrections > 0);
    PrintRow("beat: a track's beginning not heard, worst", worstLead * 1000, 1, "ms");
    libraryLog.Check();
}

} // namespace Morvale::Halcyn::Budgets
