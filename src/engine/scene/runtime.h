#pragma once

#include "engine/math/vector.h"
#include "engine/scene/signal.h"
#include "platform/log.h"
#include "platform/services.h"

#include <array>
#include <optional>
#include <typeinfo>

namespace Engine {

namespace Log = Platform::Log;

/// The places in a frame where the engine's systems run; see `Runtime::Frame` for what lies between them.
enum class Phase { Input, Pointers, Physics, Animation, Layout, EndOfFrame, Count };

/// The running engine: the frame loop, and the home of every `Global`. At most one exists at a time.
/// It never draws: whoever has a display draws after `Frame`.
class Runtime {
public:
    explicit Runtime(Platform::Services services, IVec2 screenSize = {1280, 720});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();

    /// Runs one frame that covers that many real seconds, up to `place` on the line of `Time::Realtime`; without
    /// one, up to the moment at which it runs.
    void Frame(float seconds, std::optional<double> place = std::nullopt);

    /// Has a system stepped in every frame from now on. A system is a `Global` that calls this in its constructor.
    void AddStep(Phase phase, std::function<void()> step);

    /// The application goes to the background or comes back. The caller runs no frames in between.
    void SetPaused(bool value);
    bool Paused() const { return paused; }

    /// Asks whoever runs the frames to stop after this one.
    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }
    /// Tells the components that the application ends; only the first call does.
    void Quit();

    /// In pixels.
    IVec2 ScreenSize() const { return screenSize; }
    void SetScreenSize(IVec2 size);

    Platform::Services& Services() { return services; }

    Signal<bool> onPause;
    /// Every log entry of any thread, on the main thread at the start of the next frame.
    Signal<const Platform::LogEntry&> onLog;

private:
    void RunSteps(Phase phase);

    Platform::Services services;
    IVec2 screenSize;
    std::array<std::vector<std::unique_ptr<std::function<void()>>>, static_cast<std::size_t>(Phase::Count)> steps;
    bool paused = false;
    bool quitRequested = false;
    bool quit = false;
};

inline Platform::Services& Services() {
    return Runtime::Current().Services();
}

/// Logs the exception being handled.
void LogCurrentException();

/// Runs `action`; what it throws is logged and goes no further.
template <class Action>
void Guarded(Action&& action) {
    try {
        action();
    } catch (...) {
        LogCurrentException();
    }
}

/// The class's name without its namespaces.
std::string ClassName(const std::type_info& type);

} // namespace Engine
