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

#include <fstream>

namespace Morvale::Halcyn::Budgets {
namespace {

using Drive::Driver;
using Presentation::MusicPlayer;

constexpr int runs = 3;
constexpr double secondsOfFlight = 20;
/// A state that has stood this long has had its say, and its music has been heard for some beats.
constexpr double settleSeconds = 3;
/// The offset at a start is that of its first few beats.
constexpr int beatsOfAStart = 4;
/// Between two beats in a row, a wider change in their distance is a jump in what is heard.
constexpr double jumpSeconds = 0.002;

/// The beats that the music clock counted for one clip, each at its place on the game's clock.
struct Track {
    std::string name;
    std::filesystem::path file; ///< the clip's, read again once the game has ended
    double beatSeconds;
    std::int64_t startFrame;
    std::vector<std::pair<int, double>> beats; ///< the beat's number since the start, its place
    double end = INFINITY;                     ///< where another clip, or none, took over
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

class Journey {
public:
    Journey(Driver& driver, Platform::Desktop::Window& window)
        : driver(driver), loop(window, driver.GetRuntime(), [this](float seconds, double place) {
              if (place - lastPlace > 1.5 * seconds)
                  fmt::print(stderr, "{:.2f}: a stall, {:.1f} ms dropped\n", place,
                             (place - lastPlace - seconds) * 1000);
              lastPlace = place;
              this->driver.Step(seconds, place);
              ObserveMusic(place);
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

    std::vector<Track> tracks;
    Timeline timeline;

private:
    void Turn() {
        if (!loop.Turn())
            throw std::runtime_error("the game quit");

        timeline.Observe();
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

    /// After each frame: the beats that the clock steps, at the moments that it passed them.
    void ObserveMusic(double place) {
        const auto& player = MusicPlayer::Player();
        const bool steady = player.TimeScale() == 1 && lastScale == 1;
        lastScale = player.TimeScale();
        if (current && (!player.CurrentMusic() || current->startFrame != player.StartFrame())) {
            current->end = place;
            current = nullptr;
        }
        if (!player.CurrentMusic())
            return;
        if (!current) {
            const Presentation::MusicClip& music = *player.CurrentMusic();
            const std::string name = music.clip->Name();
            current = &tracks.emplace_back(Track{name,
                                                 Assets::Locate("music/" + name + ".wav"),
                                                 music.BeatDuration(),
                                                 player.StartFrame(),
                                                 {{0, place}}});
            if (player.StartFrame() != Time::FrameCount())
                throw std::runtime_error("a clip began unseen");
            steps = 0;
            lastBeat = {player.Bar(), player.Beat()};
            return;
        }
        if (std::pair(player.Bar(), player.Beat()) == lastBeat)
            return;
        lastBeat = {player.Bar(), player.Beat()};
        ++steps;
        if (steady)
            current->beats.emplace_back(steps, place - player.TimeSinceLastBeat());
    }

    Driver& driver;
    App::MainLoop loop;
    Track* current = nullptr;
    int steps = 0;
    std::pair<int, int> lastBeat;
    double lastScale = 1;
    double lastPlace = 0;
    std::string lastState;
    double stateSince = 0;
};

struct HeardBeat {
    int number;
    double place;  ///< where it was heard, on the game's clock
    double offset; ///< from the music clock's beat
};

/// A track's beats as they were heard: each that could be found in the recording.
std::vector<HeardBeat> HeardBeats(const Track& track, const Recording& recording, const Timeline& timeline) {
    constexpr double before = 0.005, length = 0.15, reach = 0.12; // seconds
    const int rate = recording.rate;
    const AudioClip clip(track.file);
    if (clip.SampleRate() != rate)
        throw std::runtime_error("the recording and the music differ in rate");
    std::vector<HeardBeat> heard;
    for (const auto& [number, place] : track.beats) {
        // A clip whose start waited for the game to catch up was never heard from its very first sample; one that
        // stopped was not heard to the end of the stretch.
        if (number == 0 || place + length > track.end)
            continue;
        const auto first = std::max<std::int64_t>(std::llround((number * track.beatSeconds - before) * rate), 0);
        const auto frames = clip.ReadFrames(first, std::llround(length * rate));
        std::vector<float> stretch(frames.size() / static_cast<std::size_t>(clip.Channels()));
        for (std::size_t i = 0; i < frames.size(); ++i)
            stretch[i / static_cast<std::size_t>(clip.Channels())] += static_cast<float>(frames[i]) / 32768.0f;
        if (std::ssize(stretch) < std::llround(length * rate))
            continue; // the clip's end
        const double origin = timeline.Origin();
        const double lead = number * track.beatSeconds - static_cast<double>(first) / rate;
        const double expected = (place - origin - lead) * rate;
        const auto match = Find(recording, stretch, expected, reach * rate);
        if (match) {
            const double heardAt = origin + match->at / rate + lead;
            heard.push_back({number, heardAt, heardAt - place});
        }
    }
    // A stretch matched where an interface sound covered it may land a little off, alone among its neighbours, which
    // agree with each other; a jump moves all the beats that follow.
    const auto agree = [](const HeardBeat& one, const HeardBeat& other) {
        return std::abs(one.offset - other.offset) <= jumpSeconds;
    };
    std::vector<HeardBeat> trusted;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        const bool misplaced =
            i + 1 < heard.size() && !agree(heard[i], heard[i + 1]) &&
            (i > 0 ? agree(heard[i - 1], heard[i + 1]) : i + 2 < heard.size() && agree(heard[i + 1], heard[i + 2]));
        if (misplaced)
            fmt::print(stderr, "  {}: beat {} was found {:+.1f} ms off its neighbours, and is left out\n", track.name,
                       heard[i].number, (heard[i].offset - heard[i + 1].offset) * 1000);
        else
            trusted.push_back(heard[i]);
    }
    return trusted;
}

} // namespace

void Beat() {
    const Drive::TemporaryFolder scratch;
    const auto heardFile = scratch.Path() / "heard.wav";
    std::ofstream(scratch.Path() / "openal.conf") << "[wave]\nfile = " << heardFile.string() << "\n";
    setenv("ALSOFT_DRIVERS", "wave", 1);
    setenv("ALSOFT_CONF", (scratch.Path() / "openal.conf").c_str(), 1);

    const auto dataFolder = scratch.Path() / "data";
    {
        Driver preparing({.dataFolder = dataFolder});
        preparing.Run("veteran\nequip\ndifficulty Normal\n"
                      "patch /globalStats/<Energy>k__BackingField/value 1000");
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
        const auto stateIs = [](const char* name) { return [name] { return Drive::CurrentState() == name; }; };
        const auto flying = [] { return AllStats::Temporary().GameActive; };

        // A veteran's menu has its popups to show first, and its music plays under them.
        journey.PressUntil({"OK", "No", "Close"}, stateIs("MainMenu"), "the main menu");
        journey.TurnFor(settleSeconds);
        for (int run = 0; run < runs; ++run) {
            journey.PressUntil({"Ready", "Play", "Replay", "OK", "No", "Close"}, flying, "a run");
            driver.Execute("autopilot on");
            journey.TurnFor(secondsOfFlight);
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

    const Recording recording = Recording::Read(heardFile);
    double worstStart = 0;
    int starts = 0, jumps = 0;
    for (const Track& track : tracks) {
        const auto heard = HeardBeats(track, recording, timeline);
        std::vector<double> atStart;
        for (const HeardBeat& beat : heard)
            if (beat.number < 2 * beatsOfAStart && std::ssize(atStart) < beatsOfAStart)
                atStart.push_back(beat.offset);
        // Two beats in a row at the clip's own speed lie one beat apart in what is heard, unless the music jumped. The
        // clock may jump alone, when the game drops the time of a stall; the music then follows it later.
        for (std::size_t i = 1; i < heard.size(); ++i) {
            const HeardBeat& beat = heard[i];
            const HeardBeat& previous = heard[i - 1];
            const double jump = beat.place - previous.place - track.beatSeconds;
            if (beat.number == previous.number + 1 && std::abs(jump) > jumpSeconds) {
                ++jumps;
                fmt::print(stderr, "  {}: the music jumped {:+.1f} ms between beats {} and {}\n", track.name,
                           jump * 1000, previous.number, beat.number);
            }
            if (std::abs(beat.offset - previous.offset) > jumpSeconds)
                fmt::print(stderr, "  {}: {:+.1f} ms against the clock from beat {} to {}\n", track.name,
                           (beat.offset - previous.offset) * 1000, previous.number, beat.number);
        }
        if (atStart.empty()) {
            fmt::print(stderr, "{}: {} beats counted, its start not heard\n", track.name, track.beats.size());
            if (track.beats.size() > static_cast<std::size_t>(2 * beatsOfAStart))
                throw std::runtime_error(track.name + " was not found in the recording at its start");
            continue;
        }
        const double start = std::accumulate(atStart.begin(), atStart.end(), 0.0) / static_cast<double>(atStart.size());
        ++starts;
        worstStart = std::max(worstStart, std::abs(start));
        fmt::print(stderr, "{}: {} beats counted, {} heard; at its start {:+.2f} ms\n", track.name, track.beats.size(),
                   heard.size(), start * 1000);
    }
    PrintRow("beat: heard kick against the music clock, worst track start", worstStart * 1000, 10, "ms",
             fmt::format("{} tracks", starts));
    PrintRow("beat: jumps in the music", jumps, 0, "", fmt::format("{} moved back", corrections));
}

} // namespace Morvale::Halcyn::Budgets
