/*
 * Sets up the objects that run challenges in a scene and builds the column that lists their
 * objectives. The menu and the run share one helper that links a maker to a checker on a single
 * object; each then sets its own flags on the checker and adds its own rewards giver beside it.
 * The list receives a function that builds one line, so lines are made when the list asks for
 * them.
 */
#include "scenes/challenges.h"

#include "engine/assets/assets.h"
#include "game/challenges/challenge_completion_checker.h"
#include "game/challenges/challenge_maker.h"
#include "game/challenges/challenge_objective_object.h"
#include "game/challenges/periodic_save.h"
#include "game/challenges/rewards_givers.h"
#include "game/challenges/ui_challenge_objective_list.h"
#include "scenes/theme/theme.h"

namespace Morvale::Halcyn::Scenes {

using namespace Game;
using namespace Theme;

namespace {

constexpr float barHeight = 5;
constexpr float sparkSize = 16;
constexpr Vec2 buyButtonSize{112, 40};

AssetNode Rules() {
    return Assets::Json("challenges/rules.json");
}

// Returns the checker so that callers can set its flags and reach the shared object through it.
ChallengeCompletionChecker& AddChecker(Scene& scene) {
    Object& object = scene.AddObject("Challenges");
    auto& maker = object.Add<ChallengeMaker>();
    auto& checker = object.Add<ChallengeCompletionChecker>();
    checker.challengeMaker = maker;
    return checker;
}

LayoutRect& AddProgressHandle(Object& bar) {
    auto& handle = AddRect(bar, "Handle");
    handle.Add<ChallengeObjectiveProgressHandle>();
    // The first pass gives a 16 by 16 glow, the second a 16 by 2 streak across it. The comparison
    // below is exact because it tests the same constant.
    for (const float thickness : {sparkSize, sparkSize / 8}) {
        auto& spark = Plate(handle, "Spark", thickness == sparkSize ? Shape::glow : Shape::streak);
        spark.GetRect().Sized({sparkSize, thickness});
    }
    return handle;
}

// The outer "Progress" rectangle keeps the height of 5 in the column, while the inner "Bar" stays
// free to be resized without moving the text above it.
void AddProgressBar(ChallengeObjectiveObject& line, Object& column) {
    auto& bar = AddRect(AddRect(column, "Progress").Sized({0, barHeight}), "Bar");
    line.barRectTransform = bar;
    line.barCanvasGroup = bar.Add<CanvasGroup>();
    line.decorBar = bar.Add<Image>().Decorative();
    line.barFill = AddRect(bar, "Fill").Add<Image>(Palette::accent).Filled(FillFrom::Left, 0).Decorative();
    line.progressHandle = AddProgressHandle(bar);
    line.normalBarColor = Palette::line;
    line.completedBarColor = Palette::positive;
    // Narrows the bar by xs and shifts it left by half of that. With a centred pivot the left edge
    // stays put and the right edge alone draws back, towards the side away from the buy button.
    line.enabledButtonBarSize = {.anchoredPosition = {-Space::xs / 2, 0, 0}, .sizeDelta = {-Space::xs, 0}};
}

// Turns an object supplied by the list into a line. The flexible column takes the width that the
// 112-unit button leaves.
void BuildObjectiveLine(Object& root) {
    root.name = "Objective";
    RectOf(root).Add<HorizontalLayout>(Space::s);
    auto& column = Column(root, "Description", Space::xs, Anchor::center).Flex();
    auto& line = root.Add<ChallengeObjectiveObject>();
    line.text = Text(column, "Text");
    line.completedMaterial = FontMaterial::Outline(Palette::text.WithAlpha(0.6f), 0.016f);
    AddProgressBar(line, column);
    line.buyButton = PriceButton(root, "BuyObjective", UI::HalcynButton::Icon::soft)
                         .OnClick(line, &ChallengeObjectiveObject::OnClickBuy);
    line.buyButton->GetRect().Sized(buyButtonSize);
}

} // namespace

void AddMenuChallenges(Scene& scene) {
    auto& checker = AddChecker(scene);
    checker.objectivesCanBeBought = true;
    checker.objectivesPriceFormula = Rules().Get<MathExpression>("objectivesPriceFormula");
    checker.GetObject().Add<ChallengeRewardsGiver>();
}

void AddRunChallenges(Scene& scene) {
    auto& checker = AddChecker(scene);
    checker.recordObjectives = true;
    checker.regenerateOnCompletion = true;
    checker.GetObject().Add<RunRewardsGiver>();
    // Rounding up keeps a fraction from becoming zero: 0.4 gives 1, and 2.5 gives 3.
    checker.GetObject().Add<PeriodicSave>().saveInterval = CeilToInt(Rules()["saveInterval"].Positive());
}

UIChallengeObjectiveList& AddObjectiveList(Object& parent, ObjectiveLook look) {
    const bool onHud = look == ObjectiveLook::Hud;
    auto& column = Column(parent, "Objectives", onHud ? Space::s : Space::m - Space::xs, Anchor::center);
    auto& list = column.Add<UIChallengeObjectiveList>();
    list.objectiveTemplate = BuildObjectiveLine;
    list.fontSize = onHud ? 17 : 18;
    // Both flags are true for the menu and the HUD and false for a recap, which shows a challenge
    // given to it.
    list.followsCurrentChallenge = list.completeAutomatically = look != ObjectiveLook::Recap;
    return list;
}

} // namespace Morvale::Halcyn::Scenes
