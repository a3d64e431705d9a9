/*
 * Sets the engine up, drives it frame by frame and takes it down. Frame fixes the order that the
 * other systems rely on: time first, then first frames before frames, late frames after routines
 * and animation, and destruction near the end. Log entries are gathered under a lock and handed to
 * onLog by the next Frame.
 */
#include "engine/scene/runtime.h"

#include "engine/assets/asset_node.h"
#include "engine/scene/full_class_name.h"
#include "engine/scene/global.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/scene/timer.h"

#include <mutex>

namespace Engine {
namespace {

Runtime* current = nullptr;

/// Carries the log from any thread over to the main one.
class LogInbox {
public:
    std::vector<Platform::LogEntry> Take() {
        // Held only for the swap, so handlers run without it; whatever is logged meanwhile waits
        // for the next Take.
        const std::scoped_lock guard(lock);
        return std::exchange(entries, {});
    }

private:
    std::mutex lock;
    std::vector<Platform::LogEntry> entries;
    // Declared last, so it is made after the lock and the list that it uses, and destroyed before
    // them.
    Log::Listener listener{[this](const Platform::LogEntry& entry) {
        const std::scoped_lock guard(lock);
        entries.push_back(entry);
    }};
};

} // namespace

Runtime::Runtime(Platform::Services services, IVec2 screenSize) : services(std::move(services)) {
    if (current)
        throw std::logic_error("Only one runtime can exist at a time");
    current = this;
    SetScreenSize(screenSize);
    Global<LogInbox>();
    SceneManager::Instance();
}

Runtime::~Runtime() {
    // Scenes go first, while Lifecycle and the other globals that farewell callbacks rely on still
    // exist.
    SceneManager::Instance().DestroyEverything();
    Detail::DestroyGlobals();
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current)
        throw std::logic_error("The engine is not running");
    return *current;
}

void Runtime::Frame(float seconds, std::optional<double> place) {
    Lifecycle& lifecycle = Lifecycle::Instance();
    Time::Advance(seconds, place ? *place : Time::Realtime());
    for (const Platform::LogEntry& entry : Global<LogInbox>().Take())
        Guarded([&] { onLog(entry); });
    SceneManager::Instance().ServeRequests();
    Timer::FireDue();

    RunSteps(Phase::Input);
    RunSteps(Phase::Pointers);
    lifecycle.RunFirstFrames();
    RunSteps(Phase::Physics);
    lifecycle.RunFrames();
    lifecycle.routines.StepAll();
    RunSteps(Phase::Animation);
    lifecycle.RunFirstFrames(); // what appeared during this frame is set up before it is drawn
    lifecycle.RunLateFrames();
    RunSteps(Phase::Layout);
    // Comes before DestroyDoomed, so an object whose delay runs out goes in this same frame.
    lifecycle.AgeDelayed();
    lifecycle.DestroyDoomed();
    RunSteps(Phase::EndOfFrame);
}

void Runtime::AddStep(Phase phase, std::function<void()> step) {
    // Each step has its own allocation, so it stays put when a running step adds another and the
    // list grows.
    steps.at(static_cast<std::size_t>(phase)).push_back(std::make_unique<std::function<void()>>(std::move(step)));
}

void Runtime::RunSteps(Phase phase) {
    const auto& list = steps.at(static_cast<std::size_t>(phase));
    for (std::size_t i = 0; i < list.size(); ++i) // a step may bring another system to life
        Guarded(*list[i]);
}

void Runtime::SetPaused(bool value) {
    if (std::exchange(paused, value) == value)
        return;
    Guarded([&] { onPause(value); });
    Lifecycle::Instance().Broadcast([value](Component& component) { component.OnApplicationPause(value); });
}

void Runtime::Quit() {
    if (!std::exchange(quit, true))
        Lifecycle::Instance().Broadcast(&Component::OnApplicationQuit);
}

void Runtime::SetScreenSize(IVec2 size) {
    // Keeps both sides at 1 or more: 800 by 0 becomes 800 by 1.
    screenSize = glm::max(size, IVec2(1));
}

// Call it only from within a catch block: the bare throw needs a current exception, and without
// one the program terminates. An AssetError is passed on to the caller, and its handler must stand
// before the general one, since the first match wins.
void LogCurrentException() {
    try {
        throw;
    } catch (const AssetError&) {
        throw;
    } catch (const std::exception& error) {
        Log::Write(Platform::LogType::Exception, fmt::format("{}: {}", ClassName(typeid(error)), error.what()));
    } catch (...) {
        Log::Write(Platform::LogType::Exception, "An unknown exception");
    }
}

std::string ClassName(const std::type_info& type) {
    const std::string name = FullClassName(type);
    // Searches backwards from the first angle bracket, so only the outer namespaces go:
    // A::Pool<B::Shot> gives Pool<B::Shot>. With no colon, rfind returns npos, adding 1 wraps to
    // 0, and the whole name stays.
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

} // namespace Engine
