/*
 * Draws the running score, swaps it for a notice when an objective is met, and spawns a popup for
 * points gained. The swap is a chain: one part's leaving clip ends, the other appears, and a timed
 * game event later runs the same exchange the other way. Popups live on their own clip, so the
 * score keeps references to them only to push older ones down when a new one arrives.
 */
#include "game/hud/hud_score.h"

#include "data/all_stats.h"
#include "data/profile/score_in_game.h"
#include "engine/animation/clip_player.h"
#include "engine/canvas/layout_rect.h"
#include "engine/canvas/rich_text.h"
#include "framework/events/halcyn_object_extensions.h"
#include "framework/utils/string_utils.h"

namespace Morvale::Halcyn::Game {

void HUD_AnimatedScore::SetText(std::string_view value) {
    text->SetText(value);
}

void HUD_AnimatedScore::SetColor(Color color) {
    text->color = color;
}

float HUD_AnimatedScore::Height() {
    return GetObject().LocalPosition().y + RectOf(text->GetObject()).AnchoredPosition().y;
}

void HUD_AnimatedScore::Lower(float distance) {
    Vec3 position = GetObject().LocalPosition();
    position.y -= distance;
    SetPosition(position);
}

void HUD_AnimatedScore::OnFirstFrame() {
    // The clip's length serves as the delay, so the popup lasts exactly as long as its animation.
    GetObject().Destroy(anim->State(animName).Length());
}

void HUD_Score::OnFirstFrame() {
    Subscribe(*this, Event::OnObjectiveCompleted, &HUD_Score::OnObjectiveCompleted);
    Subscribe(*this, Event::OnCountdownStart, [this](int seconds) {
        StartGameEvent(*this, &HUD_Score::DeployScorePanel, static_cast<float>(seconds));
    });
    Subscribe(*this, Event::OnSoftCollected, [this] { DisplayAnimatedScore(ScoreInGame::POINT_PER_SOFT, softColor); });
    Subscribe(*this, Event::OnNearEnemy,
              [this] { DisplayAnimatedScore(ScoreInGame::POINT_PER_ENEMY, enemyGrazedColor); });
}

void HUD_Score::OnFrame() {
    if (scoreAnimation->GetObject().ActiveSelf())
        scoreText->SetText(StringUtils::ToScore(AllStats::Temporary().compoundScore));
}

void HUD_Score::DeployScorePanel() {
    centerAnimation->GetObject().SetActive(true);
    centerAnimation->Play();
}

void HUD_Score::OnObjectiveCompleted() {
    // The exchange tests and sets the flag in one step. An objective met while the notice is up is
    // not queued and doesn't lengthen it.
    if (std::exchange(inAnimation, true))
        return;
    PlayAnimation(*objectifAnimation, *scoreAnimation);
    const auto swapBack = [this] {
        PlayAnimation(*scoreAnimation, *objectifAnimation);
        inAnimation = false;
    };
    StartGameEvent(*this, swapBack, completedDuration);
}

void HUD_Score::PlayAnimation(UI::AnimationPlayer& appearing, UI::AnimationPlayer& disappearing) {
    // The callback runs after this call has returned, so it holds its own references and a copy of
    // the name. One clip serves both directions: forwards to leave, backwards to appear.
    disappearing.PlayActionAtTheEnd(animationName,
                                    [next = Ref(appearing), gone = Ref(disappearing), name = animationName] {
                                        gone->GetObject().SetActive(false);
                                        next->GetObject().SetActive(true);
                                        next->PlayBackwards(name);
                                    });
}

void HUD_Score::DisplayAnimatedScore(int value, Color color) {
    if (AllStats::Global().FTUE.brandNew())
        return;
    auto& animatedScore = Instantiate(animatedScorePrefab, &GetObject()).Get<HUD_AnimatedScore>();
    animatedScore.SetText(fmt::format("+{}", value));
    // The position has to be set before room is made, because the spacing is measured from the
    // newest popup's height.
    animatedScore.SetPosition(animatedScorePos);
    animatedScore.SetColor(color);
    MakeRoomFor(animatedScore);
}

void HUD_Score::MakeRoomFor(HUD_AnimatedScore& newest) {
    // Popups that have destroyed themselves compare equal to null and must be gone before the
    // loop, which dereferences every entry it visits.
    std::erase(shownScores, nullptr);
    // With a spacing of 30 and the newest at 100, the next may be at most at 70. One at 95 is
    // lowered by 25, and the limit for the one before it becomes 40. One already at 10 ends the
    // walk.
    float lowestFree = newest.Height() - animatedScoreSpacing;
    for (auto older = shownScores.rbegin(); older != shownScores.rend(); ++older) {
        // They all drift alike: below one that already has room, the rest have it too.
        const float overlap = (*older)->Height() - lowestFree;
        if (overlap <= 0)
            break;
        (*older)->Lower(overlap);
        lowestFree -= animatedScoreSpacing;
    }
    shownScores.emplace_back(newest);
}

} // namespace Morvale::Halcyn::Game
