/*
 * Shows the collected currency and the ground speed. Both readouts compare the current number with
 * the last one shown and rebuild their text only when it differs, while the gauge's fill is
 * refreshed on every frame.
 */
#include "game/hud/hud_gauges.h"

#include "data/all_stats.h"
#include "data/difficulty/difficulty.h"
#include "engine/animation/clip_player.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rich_text.h"
#include "framework/events/halcyn_object_extensions.h"
#include "framework/global_constants.h"
#include "game/controls/control_values.h"
#include "game/world/world_blackboard.h"

namespace Morvale::Halcyn::Game {

namespace {

int CollectedSoft() {
    return AllStats::CurrentRun().compoundCollectedSoft.single;
}

} // namespace

void HUD_Soft::OnFirstFrame() {
    // The first amount is written directly, so the clip doesn't play for a number that hasn't
    // changed.
    coinTaken = CollectedSoft();
    softText->SetText(std::to_string(coinTaken));
    SubscribeToGameUpdate(*this, &HUD_Soft::UpdateSoft);
}

void HUD_Soft::UpdateSoft() {
    if (CollectedSoft() == coinTaken)
        return;
    coinTaken = CollectedSoft();
    softText->SetText(std::to_string(coinTaken));
    anim->Restart();
}

float HUD_SpeedGauge::DifficultySpeedMultiplier() {
    return Difficulty::GetData<WorldBlackboard>().playerSpeedMultiplier;
}

float HUD_SpeedGauge::MaxVirtualSpeed() {
    return ControlValues::acceleration().maxForwardVelocity * DifficultySpeedMultiplier() *
           GlobalConstants::MAX_STAGE_SPEED_MULTIPLIKATOR * GlobalConstants::GROUND_SPEED_MULTIPLIER;
}

void HUD_SpeedGauge::SetColor() {
    const auto last = static_cast<float>(NbImage() - 1);
    // Colours are spread evenly from the first image to the last: with five images they are taken
    // at 0, 0.25, 0.5, 0.75 and 1.
    for (float place = 0; const auto& image : fillImages)
        image->color = colorGradient.Evaluate(InverseLerp(0, last, place++));
}

void HUD_SpeedGauge::FillSpeedGauge() {
    // `left` counts the images still to be filled. At 37% of the top speed with ten images it
    // starts at 3.7: three are full, the fourth is at 0.7 and the clamp keeps the rest at 0.
    float left = AllStats::Temporary().GroundSpeed / MaxVirtualSpeed() * static_cast<float>(NbImage());
    for (const auto& image : fillImages)
        image->fillAmount = Clamp01(left--);
}

void HUD_SpeedGauge::OnFrame() {
    // The fraction is cut off, not rounded: a ground speed of 10.5 with a multiplier of 1 gives
    // 37.8 and shows 37.
    const int currentSpeed = TruncateToInt(AllStats::Temporary().GroundSpeed * CONVERT_TO_KMH * fakeSpeedMultiplier);
    if (std::exchange(oldSpeed, currentSpeed) != currentSpeed)
        speedText->SetText(std::to_string(currentSpeed));
    FillSpeedGauge();
}

} // namespace Morvale::Halcyn::Game
