#pragma once

#include "framework/prelude.h"
#include "framework/shared_types.h"

namespace Engine {
class ClipPlayer;
class Image;
class RichText;
} // namespace Engine

namespace Morvale::Halcyn::Game {

struct BonusObject;

/// The face of a bonus button: it drains while the bonus lasts, then counts the cooldown.
class BonusTimer final : public Component {
public:
    enum class eState { Waiting, Active, Cooldown };

    Ref<Image> bonusBackgroundImage;
    Ref<Image> bonusFillImage;
    std::vector<Ref<Image>> accents; ///< take the bonus's colour
    Ref<RichText> cooldownText;
    Ref<ClipPlayer> myAnim; ///< its object is active during a use
    Ref<ClipPlayer> anim;   ///< when a use starts and when the cooldown ends

    eState State() const { return state; }
    int BonusLevel() const;
    const BonusObject& Bonus() const;
    float Duration() const;
    float Cooldown() const;
    /// What this frame takes off the use.
    float DeltaTime() const;

    /// Ignores the kinds that are no bonus.
    void SetBonus(BonusType type);
    void Reset();
    void Begin();
    void Restart();

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void OnBonusEvent(BonusType type, bool on);
    void CountCooldown();

    eState state = eState::Waiting;
    BonusType bonusType = BonusType::Soft;
    float durationTimer = 0;
    float cooldownTimer = 0;
};

} // namespace Morvale::Halcyn::Game
