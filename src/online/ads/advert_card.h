#pragma once

#include "framework/prelude.h"
#include "platform/adverts.h"

namespace Engine {
class Image;
class RichText;
} // namespace Engine

namespace Morvale::Halcyn::Online {

/// Stands in for the adverts of a platform that has no provider: a card that covers the screen, and keeps the keys from
/// the game, for a few seconds. Going to the background skips it.
class AdvertCard final : public Component {
public:
    Ref<Object> card; ///< active while it plays
    Ref<RichText> secondsLeft;
    Ref<Image> timeLeft; ///< filled by the share that remains
    float duration = 5;  ///< real seconds

    /// The provider that shows this card.
    std::shared_ptr<Platform::Adverts> AsService();

    void OnWake() override { GetObject().SurviveSceneChanges(); }
    void OnFrame() override;
    void OnApplicationPause(bool paused) override;

private:
    class Service;

    void Play();
    void Finish(Platform::AdvertResult result);
    void ShowRemaining();
    void Tell(const std::function<void(Platform::AdvertListener&)>& report) const;

    Platform::AdvertListener* listener = nullptr;
    float remaining = 0;
    bool interrupted = false;
};

} // namespace Morvale::Halcyn::Online
