/*
 * Builds the in-game challenge display and lets the tutorial reuse it. `BuildHudChallenges` makes
 * the plate with its objective list, drives text size and sounds from one animator, and shows the
 * objectives when the HUD activator asks for them. `AddTutorialHints` then puts `HUD_Tutorial` on
 * the same object, so both components share the animator, the tutorial and the plate. The steps
 * depend on each other: the animator and `challenges.tutorial` must be set before the hints are
 * added.
 */
#include "scenes/game/game_scene.h"

#include "game/challenges/hud_challenges.h"
#include "game/challenges/ui_challenge_objective_list.h"
#include "game/hud/hud.h"
#include "game/hud/hud_prompts.h"
#include "game/tutorial/hud_tutorial.h"
#include "presentation/sound/ui_sound_manager.h"
#include "scenes/audio.h"
#include "scenes/challenges.h"
#include "scenes/game/tutorial_demos.h"
#include "scenes/theme/theme.h"

namespace Morvale::Halcyn::Scenes {

using namespace Game;
using namespace Theme;
using Presentation::SoundEventType;

namespace {

// The tutorial's column: the objective, and below it the demonstration or else the praise.
constexpr float lessonWidth = 620;
constexpr float demonstrationDepth = 124;
constexpr float praiseDepth = 156;

// Swaps the prompter's praise texts for the tutorial's and undoes it when the tutorial ends.
// Outside an active tutorial it changes nothing and connects nothing.
void PraiseInTutorial(HUD_TextPrompter& prompter, Tutorial& tutorial) {
    if (!Tutorial::Active())
        return;
    LayoutRect& rect = RectOf(prompter.GetObject());
    const auto keys = std::exchange(prompter.challengeCompleteKeyTexts, {"TUTORIAL_WELL_DONE", "TUTORIAL_STEP_DONE"});
    // The old keys and the position are captured by value while building, before the tutorial can
    // move the prompter; reading them when the event fires would give the tutorial's own values
    // back.
    tutorial.OnTutorialEnd.Connect(prompter, [&prompter, &rect, keys, position = rect.AnchoredPosition()] {
        prompter.challengeCompleteKeyTexts = keys;
        rect.SetAnchoredPosition(position);
    });
}

// Needs `hints.challengeAnimator` to be set already, since the animation event that reveals the
// demonstration is connected here. The holder starts with its group at 0 and the demo object
// inactive.
void AddDemonstrations(HUD_Tutorial& hints, Object& hud) {
    auto& holder = AddRect(hud, "Demonstration");
    holder.Pin(Anchor::top, {lessonWidth, demonstrationHeight}, {0, -demonstrationDepth});
    hints.tutoAnimParentCanvasGroup = holder.Add<CanvasGroup>(0.0f);
    hints.tutoAnimator = AddTutorialDemos(holder);
    hints.tutoAnimator->GetObject().SetActive(false);
    hints.challengeAnimator->OnEvent("ShowDemonstration").Connect(hints, [&hints] { hints.SetTutoAnimVisible(true); });
}

HUD_Tutorial& AddTutorialHints(Object& hud, HUDChallenges& challenges) {
    auto& hints = challenges.GetObject().Add<HUD_Tutorial>();
    hints.tutorial = challenges.tutorial;
    hints.hudChallenges = challenges;
    hints.challengeAnimator = challenges.GetObject().Get<Animator>();
    hints.refreshChallengeTrigger = "Refresh";
    // Only the width is given, because the plate takes its height from its content.
    hints.objectivesBackgroundSizeDelta = {lessonWidth, 0};
    hints.objectivesBackgroundAnchoredPosition = {0, -Space::m};
    hints.HUDTutorialAnimator = hud.Add<Animator>("hud_tutorial");
    hints.HUDTutorialAnimator->SetEnabled(false);
    hints.showSoftTrigger = "ShowSoft";
    AddDemonstrations(hints, challenges.GetObject());

    // The prompter must already be somewhere under the HUD, as the result is dereferenced at once.
    // The search includes inactive objects, so a prompter that is still hidden is found too.
    auto& prompter = *Ref(hud.FindInChildren<HUD_TextPrompter>(Search::IncludeInactive));
    hints.missionFeedbackRectTransform = RectOf(prompter.GetObject());
    hints.tutorialAnchoredPosition = {0, -praiseDepth, 0};
    PraiseInTutorial(prompter, *hints.tutorial);
    return hints;
}

} // namespace

void BuildHudChallenges(GameScene& game) {
    auto& root = AddRect(*game.hud, "ChallengeDisplay");
    // Keeps the display from catching pointer input meant for what lies beneath it.
    root.Add<CanvasGroup>().blocksPointer = false;
    auto& plate = Hug(Card(root, "Plate", Shape::glass).Sized({0, 0}), FitSides::Height);
    KeyedLabel(plate, "Title", "CHALLENGE_HUD_TITLE", Type::overline.In(Palette::accent));
    auto& list = AddObjectiveList(plate, ObjectiveLook::Hud);

    auto& animator = root.Add<Animator>("hud_challenges");
    animator.OnValue("FontSize").Connect(list, [&list](float size) { list.fontSize = size; });
    PlaySoundsOn(animator, {{"AppearSound", SoundEventType::challenge_ingame_appear},
                            {"DisappearSound", SoundEventType::challenge_ingame_disappear},
                            {"MoveSound", SoundEventType::challenge_ingame_move}});

    auto& challenges = root.Add<HUDChallenges>();
    challenges.tutorial = Tutorial::Shipped();
    challenges.appearBoolParam = "Shown";
    challenges.appearBoolTutoParam = "TutorialShown";
    game.hudActivator->onShowChallenges.Connect(challenges,
                                                [&challenges] { challenges.SetObjectivesVisible(true, true, true); });

    auto& hints = AddTutorialHints(*game.hud, challenges);
    // The plate and the list are local to this function, so the hints get them here and not in
    // `AddTutorialHints`.
    hints.objectivesBackground = plate;
    hints.objectivesList = list;
}

} // namespace Morvale::Halcyn::Scenes
