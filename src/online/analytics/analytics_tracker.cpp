/*
 * Turns moments of the game into analytics events. The first frame hooks up the profile's loading,
 * the first-time-user stages and scene loads; the loaded profile then hooks up runs, challenges
 * and levels. Events enter a global queue, which OnFrame advances and which hands each one back to
 * DoSendCustomEvent for the service. Retention steps take a detour through FunnelChecker, which
 * decides what is still unsent and calls SendCustomEvent.
 */
#include "online/analytics/analytics_tracker.h"

#include "data/all_stats.h"
#include "data/difficulty/difficulty.h"
#include "engine/scene/scene.h"
#include "framework/events/halcyn_object_extensions.h"
#include "framework/utils/date_and_time.h"
#include "online/analytics/custom_event_queue.h"
#include "online/analytics/funnel_checker.h"

namespace Morvale::Halcyn::Online {
namespace {

constexpr const char* devPreffix = "DEV";
constexpr const char* releasePreffix = "RELEASE";

/// By first-time-user stage; an event is named after the stage that was left.
constexpr std::array stageEventNames{"Brand_New", "First_Challenge_Complete", "Waiting_For_Second_Run",
                                     "Second_Run_Complete"};

// Global, so that events can be added without a tracker instance; sending them does need one, for
// the prefix.
CustomEventQueue& Queue() {
    return Global<CustomEventQueue>();
}

void SendAdvertEvent(const std::string& name, bool inGame) {
    Queue().AddEvent(name, {{"inGame", inGame}});
}

} // namespace

void AnalyticsTracker::OnFirstFrame() {
    const auto onLoad = [this] { OnProfileLoaded(); };
    AllStats::AddActionOnLoad(*this, onLoad, true);
    FTUE::OnNextStage().Connect(*this, &AnalyticsTracker::FTUENextStep);
    // TimedRun measures from this moment.
    SceneManager::Instance().onSceneLoaded.Connect(*this,
                                                   [this](Scene&, LoadMode) { levelLoadTime = Time::Elapsed(); });
}

void AnalyticsTracker::OnProfileLoaded() {
    // Has to precede the first funnel event, since FunnelChecker compares this date with its
    // cut-offs and sends the time elapsed since it. A date already in the profile is kept.
    if (!firstLaunchDate())
        AllStats::UtilsStats().FirstLaunchDate = DateAndTime::GetNow(true);
    FunnelChecker::SendEvent(eRetentionStep::Loading);
    // Subscribed only now because the handlers read the profile.
    Subscribe(*this, Event::OnRunEnd, &AnalyticsTracker::TimedRun);
    Subscribe(*this, Event::OnClickChallengeCompleteOK, [] { FunnelChecker::SendEvent(eRetentionStep::challenge); });
    Subscribe(*this, Event::OnLevelEarned, &AnalyticsTracker::CheckUnlockDifficultyEvent);
}

void AnalyticsTracker::OnFrame() {
    Queue().Update(*this);
}

void AnalyticsTracker::OnInstanceDestroy() {
    GameQuitEvent();
}

void AnalyticsTracker::SendCustomEvent(const std::string& eventName, std::optional<AnalyticsValue> eventData) {
    // The event's name doubles as the field's key: UseEnergy with "Play_Game" and 5 queues
    // "Play_Game_UseEnergy" with a field "Play_Game_UseEnergy" of 5.
    Queue().AddEvent(eventName, eventData ? AnalyticsFields{{eventName, *eventData}} : AnalyticsFields());
}

void AnalyticsTracker::SendCustomEvent(const std::string& eventName, AnalyticsFields eventData) {
    Queue().AddEvent(eventName, std::move(eventData));
}

void AnalyticsTracker::DoSendCustomEvent(const std::string& eventName, const AnalyticsFields& eventData) {
    // The prefix is added only here, on the way out. Queued names, and those the profile records
    // as sent, go without it, so they compare equal in either mode.
    Services().analytics->CustomEvent(UserPreffix() + eventName, eventData);
}

std::string AnalyticsTracker::UserPreffix() {
    // "GameQuit" goes out as "DEV_GameQuit" or "RELEASE_GameQuit".
    return fmt::format("{}_", Instance().devModeToogle ? devPreffix : releasePreffix);
}

void AnalyticsTracker::AdOffer() {
    SendAdvertEvent("AdOffer_v2", true);
}

void AnalyticsTracker::AdStart(const std::string&, bool inGame) {
    SendAdvertEvent("AdStart_v2", inGame);
}

void AnalyticsTracker::AdSkip(const std::string&, bool inGame) {
    SendAdvertEvent("AdSkip_v2", inGame);
}

void AnalyticsTracker::AdComplete(const std::string&, bool inGame) {
    SendAdvertEvent("AdComplete_v2", inGame);
}

void AnalyticsTracker::UseEnergy(const std::string& state, int energy) {
    SendCustomEvent(state + "_UseEnergy", energy);
}

void AnalyticsTracker::UnlockReward() {
    FunnelChecker::SendEvent(eRetentionStep::reward);
}

void AnalyticsTracker::TimedRun() {
    // A run within the tutorial sends neither the timed event nor the funnel's Run step.
    if (!AllStats::Global().FTUE.tutorialOver)
        return;
    const std::string difficulty(NameOf(Difficulty::Current()));
    // The time counts from the latest scene load: loaded at 12 seconds and ended at 75, a run
    // reports 63. The difficulty is both in the name and in a field.
    Queue().AddEvent(fmt::format("{}_TimedRun", difficulty),
                     {{"TimeSinceLevelLoad", Time::Elapsed() - levelLoadTime}, {"Difficulty", difficulty}});
    FunnelChecker::SendEvent(eRetentionStep::Run);
}

void AnalyticsTracker::CheckUnlockDifficultyEvent() {
    // Indexed by tier less one: tier 1 sends unlockNormal, tier 3 unlockExtreme, and tier 0
    // nothing. A further tier needs an entry here, as `at` throws past the end.
    constexpr std::array steps{eRetentionStep::unlockNormal, eRetentionStep::unlockHard, eRetentionStep::unlockExtreme};
    if (const int tier = AllStats::Global().playerLevel.MaxLevelTier(); tier > 0)
        FunnelChecker::SendEvent(steps.at(static_cast<std::size_t>(tier - 1)));
}

void AnalyticsTracker::FTUENextStep() {
    const int stage = std::min(AllStats::Global().FTUE.stage(), static_cast<int>(eFTUEStep::Ended));
    // Reports only the stage directly after the last one counted. With a count of 0, reaching
    // stage 1 sends "Brand_New" and raises the count to 1; a repeated call for stage 1 then sends
    // nothing, and neither does a jump to stage 3.
    if (stage == stageCount + 1)
        SendCustomEvent(stageEventNames.at(static_cast<std::size_t>(stageCount++)), ElapsedTimeBetwennFirstLaunch());
}

void AnalyticsTracker::GameQuitEvent() {
    Queue().AddEvent("GameQuit",
                     {{"RealtimeSinceStartup", static_cast<float>(Time::Realtime())}, {"Scene", ActiveSceneName()}});
}

std::optional<Platform::UtcTime> AnalyticsTracker::firstLaunchDate() {
    return AllStats::UtilsStats().FirstLaunchDate;
}

std::string AnalyticsTracker::ElapsedTimeBetwennFirstLaunch() {
    const Platform::UtcTime now = *DateAndTime::GetNow(true);
    // Without a stored date the span is zero.
    const auto span = now - firstLaunchDate().value_or(now);
    // The parts come from the absolute span and the sign is written separately, because flooring a
    // negative span would round it to a day too many. A first launch 26 hours, 3 minutes and 4
    // seconds ago gives "1.02:03:04" and the fraction; one that lies ahead of the clock gets a
    // leading minus.
    const auto days = std::chrono::floor<std::chrono::days>(abs(span));
    const std::chrono::hh_mm_ss rest(abs(span) - days);
    return fmt::format("{}{}.{:02}:{:02}:{:02}.{:03}", span.count() < 0 ? "-" : "", days.count(), rest.hours().count(),
                       rest.minutes().count(), rest.seconds().count(), rest.subseconds().count());
}

std::string AnalyticsTracker::ActiveSceneName() {
    return SceneManager::Instance().Active().Name();
}

} // namespace Morvale::Halcyn::Online
