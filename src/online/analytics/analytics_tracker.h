#pragma once

#include "framework/singleton.h"
#include "platform/analytics.h"

#include <optional>

namespace Morvale::Halcyn::Online {

using Platform::AnalyticsFields;
using Platform::AnalyticsValue;

/// Every analytics event of the game. Events may be asked for at any time; they wait in a queue that the tracker
/// empties at one a second.
class AnalyticsTracker final : public Singleton<AnalyticsTracker> {
public:
    bool devModeToogle = false;

    /// With one field, named like the event, or with none.
    static void SendCustomEvent(const std::string& eventName, std::optional<AnalyticsValue> eventData = {});
    static void SendCustomEvent(const std::string& eventName, AnalyticsFields eventData);
    /// Past the queue.
    static void DoSendCustomEvent(const std::string& eventName, const AnalyticsFields& eventData);
    static std::string UserPreffix();

    // `inGame` is true on the death screen and false in the shop. The placement is not sent.
    static void AdOffer();
    static void AdStart(const std::string& placementID, bool inGame);
    static void AdSkip(const std::string& placementID, bool inGame);
    static void AdComplete(const std::string& placementID, bool inGame);

    /// `state` is "Play_Game" or "Replay_Game".
    static void UseEnergy(const std::string& state, int energy);
    static void UnlockReward();

    static std::optional<Platform::UtcTime> firstLaunchDate();
    /// As "days.hours:minutes:seconds" with a fraction.
    static std::string ElapsedTimeBetwennFirstLaunch();
    static std::string ActiveSceneName();

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void OnInstanceDestroy() override;
    void OnProfileLoaded();

    void TimedRun();
    void CheckUnlockDifficultyEvent();
    static void GameQuitEvent();
    void FTUENextStep();

    int stageCount = 0;      ///< first-time-user steps reported since the application started
    float levelLoadTime = 0; ///< scaled seconds at which the scene was loaded
};

} // namespace Morvale::Halcyn::Online
