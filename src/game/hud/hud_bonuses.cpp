/*
 * Fills the bonus buttons from the save and slides the bonus icons between their places in answer
 * to bus events. The icon displays share one routine, which raises a flag for as long as an icon
 * travels. A new move waits for that flag to fall, so two routines never pull at the same icon.
 * The list of active types decides where each icon of the display belongs.
 */
#include "game/hud/hud_bonuses.h"

#include "data/all_stats.h"
#include "engine/animation/clip_player.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_rect.h"
#include "framework/events/halcyn_object_extensions.h"
#include "game/bonuses/bonus_activator.h"
#include "game/bonuses/bonus_data.h"

namespace Morvale::Halcyn::Game {

namespace {

constexpr float MOVE_TIME = 1;
constexpr float arrivalTolerance = 0.00001f;

Vec3 PositionOf(const LayoutRect& rect) {
    return rect.GetObject().LocalPosition();
}

/// `moving` belongs to the component that runs the routine.
Routine SlideCR(Ref<Object> icon, Vec3 place, bool* moving) {
    *moving = true;
    // Each step goes that share of the way that is left, so the icon eases out and lands once the time is up.
    for (float timer = 0; glm::distance(icon->LocalPosition(), place) > arrivalTolerance;) {
        // With four frames of 0.25 s the shares are 1/4, 1/2, 3/4 and 1, which leave 3/4, 3/8,
        // 3/32 and then nothing of the first distance. An icon already in place skips the loop and
        // never waits.
        timer += Time::Delta();
        icon->SetLocalPosition(Lerp(icon->LocalPosition(), place, timer / MOVE_TIME));
        co_await NextFrame{};
    }
    *moving = false;
}

} // namespace

void HUD_BonusCommon::OnWake() {
    Subscribe(*this, Event::OnCountdownStart, &HUD_BonusCommon::OnBeginCountdown);
}

void HUD_BonusCommon::SetBonus() {
    auto& bonusSlots = AllStats::Global().SaveBonusSlots;
    for (int slot = 0; const auto& activator : bonusActivators) {
        // Slots and activators are paired by position, so the save has to hold at least as many
        // slots as there are activators. The activator is asked for its type only after it has
        // been given one.
        activator->Activate(bonusSlots[slot++].bonusType);
        activator->GetObject().SetActive(IsRealBonus(activator->Type()));
    }
}

void HUD_BonusCommon::OnBeginCountdown(int seconds) {
    StartGameEvent(*this, &HUD_BonusCommon::DeployScorePanel, static_cast<float>(seconds));
}

void HUD_BonusCommon::DeployScorePanel() {
    bonusPanelAnimation->GetObject().SetActive(true);
    bonusPanelAnimation->Play();
}

void HUD_BonusDisplay::OnFirstFrame() {
    Subscribe(*this, Event::OnSoftCollected, [this](BonusType type, Object&) { OnBonusEvent(type, +1); });
    Subscribe(*this, Event::OnBonusExpired, [this](BonusType type) { OnBonusEvent(type, -1); });
}

BonusImage* HUD_BonusDisplay::GetBonusByType(BonusType type) {
    const auto found = std::ranges::find(bonusImage, type, &BonusImage::type);
    return found == bonusImage.end() ? nullptr : &*found;
}

void HUD_BonusDisplay::OnBonusEvent(BonusType type, int value) {
    if (WrongType(type))
        return;
    // The type is taken out even when it is about to be added, which keeps each type in the list
    // once. With A and B active, collecting A again gives B, A.
    RemoveAndUpdate(type);
    if (value > 0)
        activeTypes.push_back(type);
    OnUpdate();
}

LayoutRect* HUD_BonusDisplay::PlaceOf(BonusType type) const {
    const auto index = static_cast<std::size_t>(std::ranges::find(activeTypes, type) - activeTypes.begin());
    const std::size_t nbBonusActive = activeTypes.size();
    // A type that isn't active goes to the base position. This also covers the empty list, so the
    // subtractions below never start from zero. With two active, the second icon takes
    // `points[1].points[1]`.
    if (index == nbBonusActive)
        return basePosition.Get();
    if (nbBonusActive > points.size() || index >= points[nbBonusActive - 1].points.size())
        return nullptr;
    return points[nbBonusActive - 1].points[index].Get();
}

void HUD_BonusDisplay::OnUpdate() {
    for (BonusImage& icon : bonusImage) {
        const auto atRest = [&icon] { return !icon.IsMoving; };
        // The place is looked up when the move begins, not when it is requested, so an icon that
        // had to wait goes by the latest order. The reference to the icon is kept until then, so
        // `bonusImage` must not be resized while the HUD runs.
        PredicatedEvent(*this, atRest, [this, &icon] {
            if (const LayoutRect* place = PlaceOf(icon.type))
                MoveTo(icon, PositionOf(*place));
        });
    }
}

void HUD_BonusDisplay::MoveTo(BonusImage& icon, Vec3 place) {
    if (Running())
        StartRoutine(SlideCR(icon.rectTransform->GetObject(), place, &icon.IsMoving));
}

void HUD_Slowmotion::OnFirstFrame() {
    Subscribe(*this, Event::OnSoftCollected, [this](BonusType type, Object&) { OnBonusEvent(type, true); });
    Subscribe(*this, Event::OnBonusActivated, &HUD_Slowmotion::OnBonusActivated);
    Subscribe(*this, Event::OnBonusExpired, [this](BonusType type) { OnBonusEvent(type, false); });
}

void HUD_Slowmotion::OnBonusActivated(BonusType type) {
    // Only the stock is cleared here. The icon keeps its place until the bonus expires.
    if (type == BonusType::Slowmotion)
        hasStock = false;
}

void HUD_Slowmotion::OnBonusEvent(BonusType type, bool active) {
    if (type != BonusType::Slowmotion)
        return;
    const auto atRest = [this] { return !isMoving; };
    PredicatedEvent(*this, atRest, [this, type, active] {
        MoveTo(slowmotionImage->GetRect(), PositionOf(active ? *usableTransform : *notUsableTransform));
        // A slow motion collected while another is running sets the stock again. When the first
        // expires, the icon starts to slide out, and the repeated call brings it back once it is
        // at rest. Without that second pickup it stays out.
        if (active)
            hasStock = true;
        else if (hasStock)
            OnBonusEvent(type, true);
    });
}

void HUD_Slowmotion::MoveTo(LayoutRect& rect, Vec3 place) {
    if (Running())
        StartRoutine(SlideCR(rect.GetObject(), place, &isMoving));
}

} // namespace Morvale::Halcyn::Game
