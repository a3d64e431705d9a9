/*
 * Drives one bonus button through Waiting, Active and Cooldown. The activation event starts the
 * drain through Begin, the expiry event switches to the cooldown, and CountCooldown returns to
 * Waiting through Restart. The drain's own count only sets the fill and never ends a use.
 * Durations and cooldowns are looked up at the bonus's saved level.
 */
#include "game/bonuses/bonus_timer.h"

#include "data/all_stats.h"
#include "engine/animation/clip_player.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rich_text.h"
#include "framework/events/halcyn_object_extensions.h"
#include "game/bonuses/bonus_values.h"

namespace Morvale::Halcyn::Game {

namespace {

std::string SecondsText(float seconds) {
    // Rounds up, so 0.2 seconds left still reads "1s".
    return fmt::format("{}s", CeilToInt(seconds));
}

} // namespace

const BonusObject& BonusTimer::Bonus() const {
    return BonusValues::Data()[bonusType];
}

int BonusTimer::BonusLevel() const {
    return Bonus().SavedLevel();
}

float BonusTimer::Duration() const {
    return Bonus().Duration(BonusLevel());
}

float BonusTimer::Cooldown() const {
    return Bonus().Cooldown(BonusLevel());
}

float BonusTimer::DeltaTime() const {
    // Freezes the drain while no game is active.
    if (!AllStats::Temporary().GameActive)
        return 0;
    // The slow-motion bonus drains by unscaled time, so a change of the time scale does not alter
    // its pace.
    return bonusType == BonusType::Slowmotion ? Time::UnscaledDelta() : Time::Delta();
}

void BonusTimer::SetBonus(BonusType type) {
    if (!IsRealBonus(type))
        return;
    bonusType = type;
    const BonusUI& look = BonusValues::UIData()[type];
    bonusBackgroundImage->GetObject().SetActive(true);
    bonusBackgroundImage->sprite = bonusFillImage->sprite = look.sprite;
    // Each accent keeps its own alpha and takes only the hue.
    for (const auto& accent : accents)
        accent->color = look.fontColor.WithAlpha(accent->color.a);
}

void BonusTimer::OnFirstFrame() {
    Subscribe(*this, Event::OnBonusActivated, [this](BonusType type) { OnBonusEvent(type, true); });
    Subscribe(*this, Event::OnBonusExpired, [this](BonusType type) { OnBonusEvent(type, false); });
    // SetBonus must have named a real bonus by now. The initial Soft is a kind that ReadBonusType
    // refuses, and the lookup throws for a type that is not listed.
    durationTimer = Duration();
    cooldownTimer = Cooldown();
}

void BonusTimer::OnBonusEvent(BonusType type, bool on) {
    if (type != bonusType)
        return;
    myAnim->GetObject().SetActive(on);
    if (on) {
        Begin();
        myAnim->Play();
    } else if (state == eState::Active) {
        // Only an active use gets here, so an expiry that comes while waiting or cooling down
        // starts no new cooldown.
        state = eState::Cooldown;
        cooldownText->GetObject().SetActive(true);
        // The timer still holds the full cooldown, which Reset stored when the use began.
        cooldownText->SetText(SecondsText(cooldownTimer));
        bonusFillImage->fillAmount = 0;
    }
}

void BonusTimer::OnFrame() {
    if (state == eState::Cooldown) {
        CountCooldown();
    } else if (state == eState::Active) {
        durationTimer -= DeltaTime();
        // The share that is left: 3 of 12 seconds gives 0.25. The clamp holds it at 0 if the count
        // runs out before the expiry event comes.
        bonusFillImage->fillAmount = Clamp01(durationTimer / Duration());
    }
}

void BonusTimer::CountCooldown() {
    cooldownTimer -= Time::Delta();
    cooldownText->SetText(SecondsText(cooldownTimer));
    if (cooldownTimer <= 0)
        Restart();
}

// Shared by both ends of the cycle: Begin calls it for a full face to drain, Restart to hide the
// cooldown text and refill.
void BonusTimer::Reset() {
    durationTimer = Duration();
    cooldownTimer = Cooldown();
    bonusFillImage->fillAmount = 1;
    cooldownText->GetObject().SetActive(false);
    anim->Restart();
}

void BonusTimer::Begin() {
    if (state != eState::Waiting)
        return;
    Reset();
    state = eState::Active;
}

void BonusTimer::Restart() {
    state = eState::Waiting;
    Reset();
}

} // namespace Morvale::Halcyn::Game
