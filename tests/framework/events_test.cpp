/*
 * Checks the event bus, the countdowns that advance with game updates, and the timed, predicated
 * and gated actions. Handlers mostly append a letter to a shared string, so one comparison shows
 * which ran, in what order and how often. Subscriptions and actions belong to an owner, and
 * destroying that owner in the middle of a test shows that its handlers no longer run. Countdowns
 * move only in Ticks, whereas timed and predicated actions need only frames.
 */
#include "data/all_stats.h"
#include "framework/events/events.h"
#include "framework/events/halcyn_object_extensions.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace Morvale::Halcyn::Testing {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

auto Refuses(const std::string& message) {
    return ThrowsMessage<std::logic_error>(HasSubstr(message));
}

void Fail() {
    throw std::runtime_error("on purpose");
}

class EventsTest : public EngineTest {
protected:
    EventsTest() {
        NewObject().Add<HalcynEvents>();
        Frames();
    }

    auto Note(char mark) {
        return [this, mark] { heard += mark; };
    }
    // Reading also empties the string, so a later check sees just the marks made since.
    std::string Heard() { return std::exchange(heard, {}); }

    void Ticks(int count) {
        for (int tick = 0; tick < count; ++tick) {
            Frames();
            HalcynEvents::InvokeGameUpdate();
        }
    }

    std::string heard;
    Tracked a, b, c;
    // On the heap, so that a test can end an owner's life with reset while its subscriptions
    // remain.
    std::unique_ptr<Tracked> mortal = std::make_unique<Tracked>();
};

using BusTest = EventsTest;
using GameTickTest = EventsTest;
using SchedulerTest = EventsTest;

TEST_F(BusTest, CallsEachLiveSubscriberOnceInSubscriptionOrder) {
    Subscribe(b, Event::OnCrash, Note('b'));
    Subscribe(*mortal, Event::OnCrash, Note('m'));
    Register(c, Event::OnCrash);
    Subscribe(a, Event::OnCrash, Note('a'));
    Subscribe(b, Event::OnCrash, Note('B'));
    mortal.reset();

    Invoke(c, Event::OnCrash);
    EXPECT_EQ(Heard(), "ba");
    // Left are b twice and a. Although b has two subscriptions it ran once, and one Unsubscribe
    // removes both.
    EXPECT_EQ(HalcynEvents::SubscriberCount(Event::OnCrash), 3);
    Unsubscribe(b, Event::OnCrash);
    EXPECT_EQ(HalcynEvents::SubscriberCount(Event::OnCrash), 1);
}

TEST_F(BusTest, OnlyTheLiveOwnerRaisesOrGivesUpAType) {
    Invoke(a, Event::OnCrash);
    Subscribe(b, Event::OnCrash, Note('b'));
    EXPECT_THAT([&] { Invoke(a, Event::OnCrash); }, Refuses("has not been registered"));

    Register(*mortal, Event::OnCrash);
    EXPECT_THAT([&] { Register(*mortal, Event::OnCrash); }, Refuses("already been set for the event OnCrash."));
    EXPECT_THAT([&] { Invoke(a, Event::OnCrash); }, Refuses("without the correct invocator"));
    EXPECT_THAT([&] { InvokeUnmanaged(Event::OnCrash); }, Refuses("Can't invoke unmanaged"));
    EXPECT_THAT([&] { Unregister(a, Event::OnCrash); }, Refuses("Only the class managing the event OnCrash"));
    EXPECT_EQ(Heard(), "");

    mortal.reset();
    Register(a, Event::OnCrash);
    Invoke(a, Event::OnCrash);
    EXPECT_EQ(Heard(), "b");
}

TEST_F(BusTest, AnEntryKeepsThePayloadKindOfItsFirstUseUntilItIsRemoved) {
    // The same event without a payload. As a uses this key first, the later raise with a bool
    // reaches nobody, not even b, who subscribed with the typed key.
    const EventKey<> untyped{HalcynEventType::OnPause};
    Subscribe(a, untyped, Note('a'));
    Register(c, Event::OnPause);
    Subscribe(b, Event::OnPause, Note('b'));
    Invoke(c, Event::OnPause, true);
    EXPECT_EQ(Heard(), "");

    Unsubscribe(a, untyped);
    Unregister(c, Event::OnPause);
    // Once a and c have withdrawn, the entry starts afresh, this time with a bool, and now the
    // raise without a payload is the one ignored.
    Subscribe(b, Event::OnPause, [&](bool begins) { heard += begins ? "on" : "off"; });
    InvokeUnmanaged(untyped);
    InvokeUnmanaged(Event::OnPause, false);
    EXPECT_EQ(Heard(), "off");
}

TEST_F(BusTest, PayloadsReachMethodsWhole) {
    struct Listener : Tracked {
        void OnSoft(BonusType type, Object& pickup) { seen = fmt::format("{} {}", ToString(type), pickup.name); }
        std::string seen;
    } listener;
    Subscribe(listener, Event::OnSoftCollected, &Listener::OnSoft);
    InvokeUnmanaged(Event::OnSoftCollected, BonusType::MultiplicatedSoft, NewObject("Gem"));
    EXPECT_EQ(listener.seen, "MultiplicatedSoft Gem");
}

TEST_F(BusTest, AHandlerMayChangeOrRemoveTheEntryBeingRaised) {
    Tracked late;
    // a runs first and changes what the raise still has ahead: b and mortal are skipped, and late,
    // added during the raise, waits for the next one. With c unregistered, that next raise may be
    // unmanaged.
    Subscribe(a, Event::OnRevive, [&] {
        Unsubscribe(a, Event::OnRevive);
        Unsubscribe(b, Event::OnRevive);
        mortal.reset();
        Unregister(c, Event::OnRevive);
        Subscribe(late, Event::OnRevive, Note('l'));
        heard += 'a';
    });
    Subscribe(b, Event::OnRevive, Note('b'));
    Subscribe(*mortal, Event::OnRevive, Note('m'));
    Register(c, Event::OnRevive);

    Invoke(c, Event::OnRevive);
    EXPECT_EQ(Heard(), "a");
    InvokeUnmanaged(Event::OnRevive);
    EXPECT_EQ(Heard(), "l");
}

TEST_F(GameTickTest, RunsSubscribersInOrderThenCountdownsNewestFirst) {
    StartGameEvent(a, Note('1'), 0);
    const GameEventHandle aborted = StartGameEvent(a, Note('x'), 0);
    const auto abortAndStart = [&] {
        heard += '2';
        aborted->Abort();
        // Started during a tick, this countdown first runs in the next one, even though -5 has
        // already run out.
        StartGameEvent(a, Note('3'), -5);
    };
    StartGameEvent(a, abortAndStart, 0);
    SubscribeToGameUpdate(b, Note('b'));
    SubscribeToGameUpdate(a, Note('a'));

    Frames(3);
    EXPECT_EQ(Heard(), "");
    Ticks(2);
    // Tick one runs b and a, then 2, which aborts x, then 1; tick two runs b, a and 3.
    EXPECT_EQ(Heard(), "ba21ba3");
}

TEST_F(GameTickTest, UnsubscribingRemovesTheLatestOccurrenceOfThatMethod) {
    struct Listener : Tracked {
        void First() { heard += '1'; }
        void Second() { heard += '2'; }
        std::string heard;
    } listener;
    for (const auto method : {&Listener::First, &Listener::Second, &Listener::First, &Listener::Second})
        SubscribeToGameUpdate(listener, method);
    // The list is First, Second, First, Second; dropping the third entry leaves 1, 2, 2, whereas
    // dropping the first would give 2, 1, 2.
    UnsubscribeFromGameUpdate(listener, &Listener::First);
    Ticks(1);
    EXPECT_EQ(listener.heard, "122");
}

TEST_F(GameTickTest, EachKindCountsItsOwnQuantityInScaledTime) {
    Time::SetScale(0.5f);
    AllStats::Temporary().GroundSpeed = ToWorldUnits(20);
    AllStats::Temporary().PlayerRelativeVelocity = 0.25f;
    const auto time = StartGameEvent(a, Fail, 100);
    const auto distance = StartDistanceEvent(a, Fail, 100);
    const auto braked = StartBrakableTimeEvent(a, Fail, 100);
    const auto paused = StartGameEvent(a, Fail, 100);
    paused->Pause();

    // At 60 frames a second and half speed, 120 ticks make one scaled second. That takes 1 from
    // the time, 20 from the distance at speed 20, and 0.25 from the braked time.
    Ticks(120);
    EXPECT_NEAR(time->Remaining(), 99, 0.01);
    EXPECT_NEAR(distance->Remaining(), 80, 0.01);
    EXPECT_NEAR(braked->Remaining(), 99.75, 0.01);
    EXPECT_EQ(paused->Remaining(), 100);
}

TEST_F(GameTickTest, ARepeatDropsTheOvershootAndEndsWithItsOwner) {
    int starts = 0;
    const auto frameAndAHalf = [&] {
        ++starts;
        return 1.5f / Time::framesPerSecond;
    };
    const auto event = StartGameEvent(*mortal, Note('r'), frameAndAHalf, true, true);
    Ticks(6);
    // One run at the start and one in ticks 2, 4 and 6, because 1.5 frames need two ticks.
    // Carrying the spare half frame over would squeeze in a fifth run.
    EXPECT_EQ(Heard(), "rrrr");

    mortal.reset();
    Ticks(6);
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(starts, 4) << "the getter may read its dead owner";
    EXPECT_EQ(event.use_count(), 1);
}

TEST_F(GameTickTest, AFailingCountdownIsFinishedOrRearmedAndStarvesNobody) {
    for (const bool repeatable : {false, true}) {
        StartGameEvent(a, Note('o'), 0);
        float amount = 0;
        // Newest first, the failing countdown comes before o. Its amount is 0 the first time and
        // 100 afterwards, so a rearmed one stays quiet in the second tick.
        const auto failing = StartGameEvent(
            a, Fail, [&] { return std::exchange(amount, 100); }, repeatable);
        EXPECT_THROW(Ticks(1), std::runtime_error);
        Ticks(1);
        EXPECT_EQ(Heard(), "o");
        EXPECT_EQ(failing->Finished(), !repeatable);
    }
}

TEST_F(GameTickTest, AnAbortedCountdownNeverRunsAndIsLetGoEvenWhilePaused) {
    const auto aborted = StartGameEvent(a, Note('x'), 0);
    aborted->Pause();
    aborted->Abort();
    Ticks(1);
    EXPECT_EQ(aborted.use_count(), 1) << "nothing can start it again, so the tick holds it no longer";
    aborted->Resume();
    Ticks(2);
    EXPECT_EQ(Heard(), "");
}

TEST_F(SchedulerTest, TimedActionsRunOnTheWallClockEachUnderItsOwnGuard) {
    Time::SetScale(0);
    TimeEvent(a, Note('2'), 0.503f);
    TimeEvent(a, Fail, 0.502f);
    TimeEvent(a, Note('1'), 0.501f);
    TimeEvent(*mortal, Note('m'), 0.1f);
    mortal.reset();

    // At 0.45 seconds nothing is due; the single step of 0.1 then passes all three times, and the
    // marks come in order of due time, not of starting. The failure between them is logged instead
    // of thrown.
    Seconds(0.45);
    EXPECT_EQ(Heard(), "");
    Step(0.1);
    EXPECT_EQ(Heard(), "12");
    EXPECT_EQ(log.Take("on purpose"), 1);
}

TEST_F(SchedulerTest, ATimedEventEitherRunsOrIsAbortedOnce) {
    const auto early = AbortableTimeEvent(a, Note('x'), 0.1f, Note('a'));
    const auto late = AbortableTimeEvent(a, Note('t'), 0.1f, Note('y'));
    early();
    early();
    Seconds(0.2);
    late();
    EXPECT_EQ(Heard(), "at");
}

TEST_F(SchedulerTest, AnAbortAfterItsOwnerIsGoneRunsNoAbortAction) {
    struct Waiter : Tracked {
        void GiveUp() { gaveUp = true; }
        bool gaveUp = false;
    };
    auto waiter = std::make_unique<Waiter>();
    // As in the game, the abort action works on its owner; run now, it would reach a destroyed object and throw.
    const auto giveUp = [held = Ref<Waiter>(*waiter)] { held->GiveUp(); };
    const auto timed = AbortableTimeEvent(*waiter, Note('t'), 0.5f, giveUp);
    const auto awaited = AbortablePredicatedEvent(
        *waiter, [] { return false; }, Note('p'), giveUp);
    waiter.reset();

    EXPECT_NO_THROW(timed());
    EXPECT_NO_THROW(awaited());
    Seconds(1);
    EXPECT_EQ(Heard(), "");
}

TEST_F(SchedulerTest, PredicatedEventsRunOnceNewestFirstAndMayChangeTheList) {
    bool open = false;
    const auto isOpen = [&] { return open; };
    PredicatedEvent(
        a, [] { return true; }, Note('0'));
    EXPECT_EQ(Heard(), "0");

    PredicatedEvent(a, isOpen, Note('1'));
    PredicatedEvent(*mortal, isOpen, Note('m'));
    const auto abort = AbortablePredicatedEvent(a, isOpen, Note('x'), Note('a'));
    PredicatedEvent(a, isOpen, [&] {
        abort();
        PredicatedEvent(
            a, [&] { return heard.ends_with('1'); }, Note('n'));
    });
    mortal.reset();
    open = true;

    Frames();
    // The newest action aborts x and adds the wait for a trailing 1; then the dead owner is
    // skipped and 1 runs. heard is read directly because Heard would clear it and that wait would
    // never be met.
    EXPECT_EQ(heard, "a1");
    Frames(3);
    EXPECT_EQ(heard, "a1n");
}

TEST_F(SchedulerTest, AFailingConditionOrActionIsLoggedOnceAndDropped) {
    int tests = 0;
    // The first test happens on subscribing and returns false, the second throws in the first
    // frame. The count then stays at 2, which shows that the wait was dropped. The other wait sees
    // that count and fails in its action.
    PredicatedEvent(
        a, [&] { return ++tests > 1 && (Fail(), true); }, Note('x'));
    PredicatedEvent(
        a, [&] { return tests > 1; }, Fail);
    Frames(5);
    EXPECT_EQ(tests, 2);
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(log.Take("on purpose"), 2);
}

TEST_F(SchedulerTest, AWaitAbortsItselfAfterItsDelayUnlessItWasMet) {
    const auto never = [] { return false; };
    // The sign of the delay is ignored, so -3 gives up after 3 seconds, while 0 sets no limit and
    // y never comes. The third wait is met after 1 second, before its limit of 2.
    AbortablePredicatedEvent(a, never, Note('x'), Note('a'), -3);
    AbortablePredicatedEvent(a, never, Note('x'), Note('y'), 0);
    AbortablePredicatedEvent(
        a, [] { return Time::UnscaledElapsed() > 1; }, Note('m'), Note('z'), 2);
    Seconds(2.9);
    EXPECT_EQ(Heard(), "m");
    Seconds(0.2);
    EXPECT_EQ(Heard(), "a");
}

TEST_F(SchedulerTest, AGateHoldsActionsUntilItOpens) {
    MorvaleTools::Events::AsynchronousEvent gate;
    gate.Do(Note('1'));
    gate.Do(Note('m'), *mortal);
    mortal.reset();
    EXPECT_EQ(Heard(), "");
    gate.SetEventReady(true);
    // An open gate runs an action at once, and opening it again doesn't repeat 1.
    gate.Do(Note('2'));
    gate.SetEventReady(true);
    EXPECT_EQ(Heard(), "12");
}

} // namespace
} // namespace Morvale::Halcyn::Testing
