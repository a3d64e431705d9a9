/*
 * Builds the in-run display: score, coins, pause button, speed gauge, countdown and prompts, under
 * one rect. The parts get a component that holds references to the texts, images and clips it
 * drives. The order matters at the start: `game.hud` and the `HUD` component must exist before the
 * helpers that read them. At the end the rect is turned off, while the canvas above it stays
 * active with the `HUDActivator`.
 */
#include "scenes/game/game_scene.h"

#include "game/hud/hud.h"
#include "game/hud/hud_gauges.h"
#include "game/hud/hud_prompts.h"
#include "game/hud/hud_score.h"
#include "scenes/shortcuts.h"
#include "scenes/theme/theme.h"

namespace Morvale::Halcyn::Scenes {

using namespace Game;
using namespace Theme;

namespace {

constexpr Vec2 scorePlateSize{300, 64};
constexpr Vec2 popupSize{90, 32};
constexpr float objectiveSeconds = 2;

/// Plays on scaled time, in step with the game tick that waits for its end.
UI::AnimationPlayer& AddAnimationPlayer(LayoutRect& rect, const std::string& clip) {
    auto& player = rect.Add<UI::AnimationPlayer>();
    player.animation = rect.Add<ClipPlayer>(AnimationClip::Load(clip));
    player.animation->updateMode = UpdateMode::Scaled;
    return player;
}

/// A dark band that fades out to both sides, ruled along one edge or both.
void AddBand(Object& parent, Color rule, std::initializer_list<Vec2> ruledEdges) {
    constexpr float ruleThickness = 2;
    Plate(parent, "Band", Shape::streak, Palette::night.WithAlpha(0.72f));
    // The anchor names the edge that gets a rule: the score passes the bottom one, the prompter
    // top and bottom.
    for (const Vec2& edge : ruledEdges)
        Plate(parent, "Rule", Shape::streak, rule).GetRect().Dock(edge, ruleThickness);
}

// Serves as the prefab for points popups: it is given a bare object and must set up everything
// itself, from the name and rect to the clip.
void BuildScorePopup(Object& object) {
    object.name = "ScorePopup";
    RectOf(object).Pin(Anchor::center, popupSize);
    auto& popup = object.Add<HUD_AnimatedScore>();
    popup.text = Text(object, "Points", {}, Type::number.Sized(24).Left().Outlined());
    popup.animName = "hud_score_popup";
    popup.anim = object.Add<ClipPlayer>(AnimationClip::Load(popup.animName), true);
    popup.anim->updateMode = UpdateMode::Scaled;
}

void AddScore(GameScene& game) {
    auto& root = AddRect(*game.hud, "Score").Pin(Anchor::top, scorePlateSize, {0, -Space::m});
    auto& score = root.Add<HUD_Score>();
    score.completedDuration = objectiveSeconds;
    score.animationName = "hud_score_swap";
    score.animatedScorePrefab = BuildScorePopup;
    // Half of the plate's width of 300 plus `Space::l` moves the popup past the right edge of the
    // plate, level with its lower part.
    score.animatedScorePos = {scorePlateSize.x / 2 + Space::l, -Space::l, 0};
    // Equal to a popup's height, so stacked popups sit 32 apart and touch without overlapping.
    score.animatedScoreSpacing = popupSize.y;
    score.softColor = Palette::gold;
    score.enemyGrazedColor = Palette::accent;

    auto& panel = AddRect(root, "ScorePanel");
    score.centerAnimation = Appear(panel, Entrance::FromAbove);

    auto& points = AddRect(panel, "Points");
    AddBand(points, Palette::accent, {Anchor::bottom});
    score.scoreText = Text(points, "Number", "0", Type::title.Sized(42));
    score.scoreText->letterSpacing = Type::display.letterSpacing;
    score.scoreAnimation = AddAnimationPlayer(points, score.animationName);

    // Shares the panel with the points instead of standing beside them. The negative inset makes
    // it wider than the panel by `Space::xl` on either side, to fit the longer text.
    auto& objective = Row(panel, "Objective", Space::s).Stretch({-Space::xl, 0});
    AddBand(objective, Palette::positive, {Anchor::bottom});
    Icon(objective, "check", Size::icon, Palette::positive);
    Label(objective, "HUD_OBJECTIVE_COMPLETE", Type::button.In(Palette::positive));
    score.objectifAnimation = AddAnimationPlayer(objective, score.animationName);
    game.hudObjective = objective;

    // Both are turned off, so that showing the panel brings up the points alone; the objective has
    // to be shown separately.
    objective.GetObject().SetActive(false);
    panel.GetObject().SetActive(false);
}

void AddCoinsAndPause(Object& hud) {
    constexpr float counterWidth = 124;
    auto& corner = Row(hud, "TopRight", Space::s, Anchor::right);
    // The width is the sum of the two children and the gap between them: counter, `Space::s`, and
    // the square pause button.
    corner.Pin(Anchor::topRight, {counterWidth + Space::s + Size::control, Size::control}, {-Space::screen, -Space::m});

    auto& coins = Row(corner, "Coins", Space::s, Anchor::left, {Space::m - Space::xs, 0});
    coins.Sized({counterWidth, Size::control}).Add<Image>(Shape::glass).Decorative();
    auto& counter = coins.Add<HUD_Soft>();
    // The bump clip sits on the icon, so the number beside it keeps still while coins come in.
    counter.anim = Icon(coins, "soft").GetObject().Add<ClipPlayer>(AnimationClip::Load("hud_bump"));
    counter.softText = Text(coins, "Number", "0", Type::heading.Right());
    counter.softText->GetRect().Flex();

    // Looks up the `HUD` component on the rect, so that must have been added before this call.
    auto& pause = IconButton(corner, "Pause", "pause").OnClick(hud.Get<HUD>(), &HUD::OnClickPause);
    auto& keys = AddBackKey(pause.GetObject());
    keys.keys.push_back(Key::KeypadEnter);
    keys.padButtons.push_back(PadButton::Start);
    // The keys raise their own event, apart from the button's click, so the same handler is
    // connected a second time.
    keys.onPressed.Connect(hud.Get<HUD>(), &HUD::OnClickPause);
}

/// The bars narrow towards speeds that are seldom reached, which leaves most of the gauge to those that are.
void AddSpeedBars(HUD_SpeedGauge& gauge, Object& parent) {
    constexpr int count = 12;
    constexpr float firstWidth = 58, narrowing = 0.66f, leastWidth = 3, height = 10, gap = 3;
    auto& bars = Row(parent, "Bars", gap, Anchor::left).Dock(Anchor::bottom, height);
    float width = firstWidth;
    for (int index = 0; index < count; ++index, width *= narrowing) {
        // Rounding affects the drawn size alone; `width` keeps its fraction, so the error does not
        // build up. The bars come out at 58, 38, 25, 17, 11, 7 and 5, then 3 for the last five, as
        // the ninth would otherwise round to 2. With eleven gaps of 3 the row takes 209.
        auto& bar = AddRect(bars, "Bar").Sized({std::max(std::round(width), leastWidth), height});
        bar.Add<Image>(Palette::line.WithAlpha(0.7f)).Decorative();
        // The fill lies inside its dim bar and starts empty. The list runs from left to right, so
        // the first entry is the widest bar, for the lowest speeds.
        gauge.fillImages.emplace_back(AddRect(bar, "Fill").Add<Image>().Filled(FillFrom::Left, 0).Decorative());
    }
}

void AddSpeedGauge(Object& hud, const AssetNode& tuning) {
    auto& root = AddRect(hud, "Speed").Pin(Anchor::bottomLeft, {244, 84}, Vec2(Space::screen));
    root.Add<Image>(Shape::glass).Decorative();
    auto& gauge = root.Add<HUD_SpeedGauge>();
    gauge.fakeSpeedMultiplier = tuning["fakeSpeedMultiplier"].Positive();
    gauge.colorGradient = tuning.Get<Gradient>("speedColors");

    auto& inside = AddRect(root, "Inside").Stretch({Space::m, Space::m, Space::xs, Space::m - Space::xs});
    auto& readout = Row(inside, "Readout", Space::s, Anchor::left).Dock(Anchor::top, 54);
    Icon(readout, "speed", Size::icon, Palette::steel);
    gauge.speedText = Text(readout, "Number", "0", Type::display.Sized(42).Right());
    // The number takes the width that the icon and unit leave, so its right-aligned digits stay
    // next to the unit as they grow.
    gauge.speedText->GetRect().Flex();
    Label(readout, "HUD_SPEED_UNIT", Type::overline).GetRect().SetAnchoredPosition({0, -Space::s});
    AddSpeedBars(gauge, inside);
}

void AddCountdown(Object& hud) {
    auto& root = AddRect(hud, "Countdown").Pin(Anchor::top, {240, 170}, {0, -110});
    auto& countdown = root.Add<HUD_Countdown>();
    countdown.countdownText = Text(root, "Number", {}, Type::display.Sized(128).Glowing());
    // The clip goes on the number, and the number is what gets hidden. The root with
    // `HUD_Countdown` stays active and can bring it back.
    Object& number = countdown.countdownText->GetObject();
    countdown.animation = number.Add<ClipPlayer>(AnimationClip::Load("hud_countdown"));
    countdown.animation->updateMode = UpdateMode::Scaled;
    number.SetActive(false);
}

void AddPrompter(Object& hud) {
    auto& root = AddRect(hud, "Prompter").Pin(Anchor::top, {760, 96}, {0, -140});
    auto& prompter = root.Add<HUD_TextPrompter>();
    prompter.challengeCompleteKeyTexts = {"HUD_CHALLENGE_COMPLETE", "HUD_CHALLENGE_REWARD"};
    prompter.animName = "hud_prompt";

    // Hidden and animated as a whole, band and both lines together, while the prompter stays
    // active on the root above.
    auto& prompt = Column(root, "Prompt", 0, Anchor::center);
    AddBand(prompt, Palette::accent, {Anchor::top, Anchor::bottom});
    prompter.texts = {Text(prompt, "Line1", {}, Type::title.Outlined()),
                      Text(prompt, "Line2", {}, Type::body.In(Palette::accent).Bold().Outlined().Wrapped(false))};
    prompter.animationPlayer = AddAnimationPlayer(prompt, prompter.animName);
    prompt.GetObject().SetActive(false);
}

// Borrows the fade image and animator of the scene's transitions instead of creating a second
// full-screen cover.
void AddScreenClearer(Object& canvas, const UI::MenuTransitions& transitions) {
    auto& clearer = canvas.Add<SecurityScreenClearer>();
    clearer.fadeAnimator = transitions.fadeAnimator;
    clearer.fadeImage = transitions.fadeImage->Get<Image>();
}

} // namespace

void BuildHud(GameScene& game) {
    auto& canvas = Screen(game.scene, "HudCanvas", Layer::Hud);
    AddScreenClearer(canvas, Transitions(game.scene));

    auto& hud = AddRect(canvas, "Hud");
    hud.Add<HUD>();
    game.hud = hud;
    game.hudActivator = canvas.Add<HUDActivator>();
    // The activator sits on the canvas and the group on the rect below it, so the activator is
    // still active while the display is off.
    game.hudActivator->hud = hud.Add<CanvasGroup>();

    BuildHudBonuses(game);
    AddScore(game);
    AddCoinsAndPause(hud);
    AddSpeedGauge(hud, game.tuning["hud"]);
    AddCountdown(hud);
    AddPrompter(hud);
    hud.GetObject().SetActive(false);
}

} // namespace Morvale::Halcyn::Scenes
