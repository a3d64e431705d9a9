/*
 * Drives objects, components, routines, timers and signals through frames and checks the order in
 * which their callbacks run. Probes append to a trace that is a base of the fixture itself, so
 * tests can push their own entries beside them, and Taken returns the trace and clears it. Much of
 * the work concerns things destroyed, switched off or replaced while callbacks are still running.
 */
#include "engine/scene/timer.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace Morvale::Halcyn::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

/// Writes down its callbacks as "name.callback", and lets a test act inside one.
class Probe : public Component {
public:
    explicit Probe(Trace& trace) : trace(trace) {}

    void OnWake() override { Note("wake"); }
    void OnActivate() override { Note("on"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDeactivate() override { Note("off"); }
    void OnDestroy() override { Note("destroy"); }

    std::map<std::string, std::function<void()>> during;

private:
    // The entry is written before the action runs, so it stays in the trace even when the action
    // throws or destroys the object.
    void Note(const std::string& callback) {
        trace.push_back(GetObject().name + "." + callback);
        if (during.contains(callback))
            during[callback]();
    }

    Trace& trace;
};

struct Steps : Component {
    // The first increment comes before the first wait, so n counts need n - 1 further frames, and
    // one more frame to finish.
    Routine CountCR(int frames) {
        for (int i = 0; i < frames; ++i) {
            ++count;
            co_await NextFrame{};
        }
    }
    Routine WaitsCR() {
        co_await WaitUnscaledSeconds{0.5f};
        count = 10;
        co_await WaitSeconds{0.5f};
        count = 20;
        co_await CountCR(2);
        co_await WaitUntil([this] { return count > 30; });
        throw std::runtime_error("routine failed");
    }
    int count = 0;
};

struct SceneTest : Trace, EngineTest { // the trace first: it must outlive the scene
    Probe& NewProbe(const std::string& name) { return NewObject(name).Add<Probe>(*this); }
    // The explicit template argument picks out the vector base, so only the trace is exchanged and
    // not the fixture.
    Trace Taken() { return std::exchange<Trace>(*this, {}); }
};

TEST_F(SceneTest, ComponentsWakeAfterTheWiringAndRunInCreationOrder) {
    Build([&] {
        // The parent object is made first but its component last. The expected order follows the
        // components, so a comes before b.
        Object& parent = NewObject("b");
        parent.AddChild("a").Add<Probe>(*this);
        parent.Add<Probe>(*this);
        EXPECT_THAT(Taken(), IsEmpty());
    });
    // Waking and activation go together for one component, while the frame callbacks finish one
    // stage for both before the next begins.
    EXPECT_THAT(Taken(), ElementsAre("a.wake", "a.on", "b.wake", "b.on"));
    Frames();
    EXPECT_THAT(Taken(), ElementsAre("a.first", "b.first", "a.frame", "b.frame", "a.late", "b.late"));
}

TEST_F(SceneTest, WakingWaitsForTheObjectAndTheFirstFrameForTheComponent) {
    Object& parent = NewObject();
    parent.SetActive(false);
    Probe& probe = parent.AddChild("a").Add<Probe>(*this);
    probe.SetEnabled(false);
    Frames();
    EXPECT_THAT(Taken(), IsEmpty());

    parent.SetActive(true);
    Frames();
    // The object is active but the component is still disabled, which allows waking and nothing
    // more.
    EXPECT_THAT(Taken(), ElementsAre("a.wake"));

    probe.SetEnabled(true);
    Frames();
    // The off entry must come at once, since no frame runs after this.
    parent.SetActive(false);
    EXPECT_THAT(Taken(), ElementsAre("a.on", "a.first", "a.frame", "a.late", "a.off"));
}

TEST_F(SceneTest, DestructionCompletesAtTheEndOfTheFrameAndMaySpread) {
    const Ref<Probe> a = NewProbe("a");
    const Ref<Probe> b = NewProbe("b");
    Frames();
    a->during["frame"] = [&] { a->GetObject().Destroy(); };
    a->during["destroy"] = [&] {
        // Destroying b both by component and by object must still give one off and one destroy,
        // within the same frame.
        b->DestroyComponent();
        b->GetObject().Destroy();
    };
    Taken();
    Frames();
    EXPECT_THAT(Taken(),
                ElementsAre("a.frame", "b.frame", "a.late", "b.late", "a.off", "a.destroy", "b.off", "b.destroy"));
    EXPECT_FALSE(b);
    // A reference to something destroyed equals an empty one, and using it throws instead of
    // touching dead memory.
    EXPECT_EQ(a, Ref<Probe>());
    EXPECT_THROW(a->Enabled(), NullReferenceError);
}

TEST_F(SceneTest, AThrowingComponentIsLoggedAndTheFrameGoesOn) {
    // The empty reference throws inside the callback of a; b must still get its frame.
    NewProbe("a").during["frame"] = [] { Ref<Object>()->Destroy(); };
    NewProbe("b");
    Frames();
    EXPECT_THAT(Taken(), testing::Contains("b.frame"));
    EXPECT_EQ(log.Take("NullReferenceError"), 1);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndRefusesCycles) {
    Object& parent = NewObject();
    parent.SetPosition({1, 2, 3});
    parent.SetEuler({0, 90, 0});
    parent.SetLocalScale(Vec3(2));
    Object& child = NewObject();
    child.SetPosition({5, 2, 3});
    child.SetParent(&parent);

    // The world offset is (4, 0, 0). Undoing the 90 degree turn gives (0, 0, 4), and dividing by
    // the scale 2 gives (0, 0, 2). The local yaw is 0 - 90, read as 270.
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(0, 0, 2)), 1e-5f);
    EXPECT_NEAR(child.LocalEuler().y, 270, 1e-3f);
    EXPECT_EQ(child.WorldScale(), Vec3(1));
    parent.Translate({0, 1, 0});
    EXPECT_LT(glm::distance(child.Position(), Vec3(5, 3, 3)), 1e-5f);
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST_F(SceneTest, ALoadReplacesEverythingButSurvivorsBeforeTheNewSceneWakes) {
    auto& scenes = SceneManager::Instance();
    scenes.Register("Next", [&](Scene& scene) { scene.AddObject("new").Add<Probe>(*this).SetEnabled(false); });
    // Disabled after it woke, so its end brings a destroy entry without an off.
    NewProbe("old").SetEnabled(false);
    const Ref<Object> survivor = NewObject();
    survivor->SurviveSceneChanges();
    Taken();

    const auto load = scenes.LoadAsync("Next");
    Frames();
    EXPECT_FALSE(load->done);
    Frames();
    EXPECT_TRUE(load->done);
    // The old scene is gone before the new one wakes. Being disabled, the new probe wakes without
    // an on entry.
    EXPECT_THAT(Taken(), ElementsAre("old.destroy", "new.wake"));
    EXPECT_TRUE(survivor);
    EXPECT_EQ(scenes.Active().Name(), "Next");
}

TEST_F(SceneTest, RoutinesStepAtOnceAndEndWithTheirObjectsActivity) {
    auto& steps = NewObject().Add<Steps>();
    const RoutineHandle handle = steps.StartRoutine(steps.CountCR(100));
    EXPECT_EQ(steps.count, 1);
    // Disabling the component leaves the routine running: two frames take the count from 1 to 3.
    // Deactivating the object ends it for good, and activating it again does not resume it.
    steps.SetEnabled(false);
    Frames(2);
    EXPECT_EQ(steps.count, 3);

    steps.GetObject().SetActive(false);
    steps.GetObject().SetActive(true);
    Frames(2);
    EXPECT_EQ(steps.count, 3);
    EXPECT_FALSE(handle.Running());
}

TEST_F(SceneTest, RoutinesWaitOnTheRightClocks) {
    auto& steps = NewObject().Add<Steps>();
    Time::SetScale(0);
    const RoutineHandle handle = steps.StartRoutine(steps.WaitsCR());
    // Two seconds satisfy the unscaled wait but not the scaled one, so the count stops at 10.
    Seconds(2);
    EXPECT_EQ(steps.count, 10);
    Time::SetScale(1);
    Seconds(1);
    // Half a second of scaled time sets 20, the nested routine adds 2, and the condition then
    // holds the routine until the test raises the count to 31.
    EXPECT_EQ(steps.count, 22);
    steps.count = 31;
    Frames();
    EXPECT_EQ(log.Take("routine failed"), 1);
    EXPECT_FALSE(handle.Running());
}

TEST_F(SceneTest, AStallIsCappedInScaledTimeOnly) {
    // The stall must be longer than maximumDelta for the cap to show.
    Step(0.3);
    EXPECT_FLOAT_EQ(Time::Delta(), Time::maximumDelta);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 0.3f);
}

TEST_F(SceneTest, TimersFireInOrderWhileTimeStandsUnlessCancelledOrOrphaned) {
    Object& owner = NewObject();
    Object& doomed = NewObject();
    Time::SetScale(0);
    // Started first but due second, so the order of firing must follow the due time. Delays are in
    // milliseconds of unscaled time.
    Timer::Start(owner, 200, [&] { push_back("late"); });
    Timer::Start(owner, 100, [&] { push_back("early"); });
    Timer::Start(owner, 100, [&] { push_back("cancelled"); }).Cancel();
    Timer::Start(doomed, 100, [&] { push_back("orphan"); });
    doomed.Destroy();
    // Five frames of a sixtieth of a second come to about 83 ms, short of the first 100. The
    // one-second step then makes both timers due in a single frame.
    Frames(5);
    EXPECT_THAT(Taken(), IsEmpty());
    Step(1);
    EXPECT_THAT(Taken(), ElementsAre("early", "late"));
}

TEST_F(SceneTest, ASignalSurvivesWhatItsCallbacksDo) {
    Tracked first, second, third;
    auto signal = std::make_unique<Signal<int>>();
    int sum = 0;
    // While the signal is being sent, this callback removes the second listener, adds a new one
    // and destroys the signal. The removed and the added one must stay silent, yet the third still
    // gets its 7; otherwise the sum would gain 100 or 1000.
    signal->Connect(first, [&](int) {
        signal->Disconnect(second);
        signal->Connect(first, [&](int) { sum += 1000; });
        signal.reset();
    });
    signal->Connect(second, [&](int) { sum += 100; });
    signal->Connect(third, [&](int value) { sum += value; });
    (*signal)(7);
    EXPECT_EQ(sum, 7);
}

TEST_F(SceneTest, GlobalsEndWithTheRuntime) {
    struct Counter {
        int value = 0;
    };
    Global<Counter>().value = 5;
    // The value 5 must not carry over: after the restart, the global is built afresh with its
    // default 0.
    Restart();
    EXPECT_EQ(Global<Counter>().value, 0);
}

} // namespace
} // namespace Morvale::Halcyn::Testing
