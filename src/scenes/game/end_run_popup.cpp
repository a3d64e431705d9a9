/*
 * Builds the panel shown at the end of a run: a results card beside a challenge card, a progress
 * row below them and the buttons last. One `EndRunState` on the panel's root gets references to
 * the texts, tags and rows it fills or shows. A recap animator on the panel's body moves the parts
 * and reports to the state through a transmitter. Skip and Close both ask the state to close, and
 * the state is deactivated once the panel raises its "Closed" event.
 */
#include "scenes/game/game_scene.h"

#include "engine/audio/audio_source.h"
#include "game/challenges/end_run_panel_anim_event_transmitter.h"
#include "game/challenges/end_run_state.h"
#include "game/challenges/ui_challenge_objective_list.h"
#include "presentation/sound/ui_sound_manager.h"
#include "scenes/audio.h"
#include "scenes/challenges.h"
#include "scenes/shortcuts.h"
#include "scenes/theme/theme.h"

// The objects that assets/animations/end_run_recap.json moves are found by their names.

namespace Morvale::Halcyn::Scenes {

using namespace Game;
using namespace Theme;
using Presentation::SoundEventType;

namespace {

constexpr float panelWidth = 920;
constexpr float cardHeight = 300;
constexpr float resultsWidth = 330;
// Used twice: as the height of the rewards row and in the room that two of the pages leave above
// it.
constexpr float rewardsHeight = 48;
constexpr TextStyle cardTitle = Type::heading.Sized(22);

/// Plays as its object is shown.
class RecordFanfare final : public Component {
public:
    // The audio source is added here and not at build time, so a run without a record does not
    // create one.
    void OnFirstFrame() override { GetObject().Add<AudioSource>().PlayOneShot(clip); }

private:
    // Fetched when the component is created, so the clip is at hand before the tag appears.
    Ref<AudioClip> clip = AudioClip::Sound("new_record");
};

void AddScore(EndRunState& state, Object& card) {
    constexpr float headerHeight = 24;
    auto& header = Row(card, "ScoreHeader", Space::s).Sized({0, headerHeight});
    Label(header, "END_RUN_SCORE", Type::overline);
    state.newRecordObject = Tag(header, "END_RUN_NEW_RECORD").GetObject();
    state.newRecordObject->Add<RecordFanfare>();
    state.scoreText = Text(card, "Score", {}, Type::display.Sized(58));
    state.timeText = StatLine(card, "END_RUN_TIME", "clock");
}

void AddSoftBanner(EndRunState& state, Object& card) {
    state.collectedSoftText = StatLine(card, "END_RUN_COLLECTED", "soft");
    // The multipliers join the row that already holds the collected amount, so the canvas group on
    // that row fades the amount and both multipliers together. This relies on `StatLine` placing
    // its text directly under the row.
    Object& banner = *state.collectedSoftText->GetObject().Parent();
    state.softMultiplierCanvasGroup = banner.Add<CanvasGroup>();
    state.softMultiplierText = Text(banner, "DifficultyMultiplier", {}, Type::number);
    state.diffMultiplier = state.softMultiplierText->GetObject();
    state.itemMultiplier = Text(banner, "ItemMultiplier", "x2", Type::number.In(Palette::gold)).GetObject();
    // One style for each difficulty, in its palette colour, with a glow of the same colour at half
    // alpha.
    for (const DifficultyLevel level : allDifficultyLevels)
        state.softMultiplierStyles.push_back(
            {level, Palette::Of(level), FontMaterial::Glow(Palette::Of(level).WithAlpha(0.5f))});
}

void AddResults(EndRunState& state, Object& row) {
    auto& card = Card(row, "Results").Sized({resultsWidth, 0});
    AddScore(state, card);
    AddSoftBanner(state, card);
    Spacer(card);
    Divider(card);
    Label(card, "END_RUN_EARNED", Type::overline);
    // Both references point to the same text, so the gathered amount and the total share one
    // number on screen, and writing one replaces the other.
    state.softGatheredText = state.totalSoftRewards = Amount(card, "Earned", "soft", Type::title.In(Palette::gold));
    state.softMultObject = Tag(*state.totalSoftRewards->GetObject().Parent(), "END_RUN_DOUBLED").GetObject();
}

void AddRewards(EndRunState& state, Object& card) {
    auto& rewards = Row(card, "Rewards").Dock(Anchor::bottom, rewardsHeight, Space::s);
    state.rewardsLayout = rewards.GetObject().Get<HorizontalLayout>();
    // The gap is wider by `Space::l` when two rewards are shown than when three are, which makes
    // up for the missing one.
    state.spacingIfTwoRewards = Space::xl + Space::l;
    state.spacingIfThreeRewards = Space::xl;
    state.softRewardText = Amount(rewards, "SoftReward", "soft", Type::heading);
    state.hardRewardText = Amount(rewards, "HardReward", "hard", Type::heading);
    state.energyRewardText = Amount(rewards, "EnergyReward", "energy", Type::heading);
    // The parents are kept because they hold both icon and number, so hiding one removes the whole
    // reward. No such panel is kept for the soft reward.
    state.hardRewardPanel = state.hardRewardText->GetObject().Parent();
    state.energyRewardPanel = state.energyRewardText->GetObject().Parent();
}

/// One of the pages that share the challenge's card.
LayoutRect& AddPage(Object& card, std::string name, std::string titleKey, Color color, float bottom) {
    // The pages stretch over the same card and so lie on top of one another; they are meant to be
    // shown one at a time. `bottom` is the inset that keeps a page clear of the rewards row.
    auto& page = Column(card, std::move(name), Space::s).Stretch({Space::l, Space::l, Space::m, bottom});
    Label(page, std::move(titleKey), cardTitle.In(color));
    return page;
}

UIChallengeObjectiveList& AddList(Object& page, ObjectiveLook look) {
    auto& list = AddObjectiveList(page, look);
    RectOf(list.GetObject()).Flex();
    // Set after `AddObjectiveList`, so that this spacing and the font size below replace whatever
    // the list came with.
    list.GetObject().Get<VerticalLayout>().spacing = Space::l - Space::xs;
    list.fontSize = Type::body.size;
    return list;
}

void AddChallengeCard(EndRunState& state, Object& row) {
    // The rewards row is docked at the bottom of the card, outside the pages. The two completion
    // pages therefore end 48 plus `Space::s` above the card's edge, while the page for a challenge
    // in progress runs down to `Space::l`.
    constexpr float aboveRewards = rewardsHeight + Space::s;
    auto& card = AddRect(row, "Challenge").Flex();
    card.Add<Image>(Shape::card);

    AddList(AddPage(card, "InProgress", "END_RUN_CURRENT_CHALLENGE", Palette::accent, Space::l), ObjectiveLook::Menu);
    auto& completed = AddPage(card, "Completed", "END_RUN_CHALLENGE_COMPLETE", Palette::positive, aboveRewards);
    state.objectiveList = AddList(completed, ObjectiveLook::Recap);

    auto& tutorial = AddPage(card, "TutorialComplete", "END_RUN_TUTORIAL_COMPLETE", Palette::positive, aboveRewards);
    // Spacers on both sides of the trophy share the free height, which centres it between the
    // title and the last line.
    Spacer(tutorial);
    Emblem(tutorial, "Trophy", "trophy", 88, Palette::gold);
    Spacer(tutorial);
    Label(tutorial, "END_RUN_TUTORIAL_NEXT", Type::body.Sized(18));
    AddRewards(state, card);
}

void AddProgress(EndRunState& state, Object& body) {
    auto& row = Row(body, "LevelProgress");
    const Badge badge = LevelBadge(row, 64);
    // The badge's own level component is switched off, because the state takes over the badge and
    // its number below and sets them itself.
    badge.level.SetEnabled(false);
    state.levelBadge = badge.badge;
    state.levelText = badge.number;

    auto& column = Column(row, "NextDifficulty", Space::s, Anchor::center).Flex();
    state.progressText = Text(column, "Goal", {}, Type::body.Sized(18).Left());
    state.progressFillImage = ProgressBar(column, "LevelBar").fill;
    // Runs from 0 to 1 with a slow start and end, and passes 0.5 at the midpoint.
    state.progressCurve = Curve::EaseInOut(0, 0, 1, 1);
}

void AddButtons(EndRunState& state, Object& body) {
    constexpr float menuWidth = 200;
    auto& row = Row(body, "Buttons");
    auto& skip = SmallButton(row, "Skip", "END_RUN_SKIP").OnClick(state, &EndRunState::TryClose);
    // The same confirm keys are bound to Replay below, there behind a guard. The state gets both
    // buttons, so it can control which of them is on offer.
    AddShortcut(skip, confirmKeys);
    state.skipAnimButton = skip.GetObject();
    Spacer(row);
    auto& menu = Theme::Button(row, "Close", "END_RUN_MENU", "home").OnClick(state, &EndRunState::TryClose);
    menu.GetRect().Sized({menuWidth, Size::button.y});
    state.replayButton =
        MainButton(row, "Replay", "END_RUN_REPLAY", "energy").OnClick(state, &EndRunState::OnClickReplay);
    AddGuardedShortcut(*state.replayButton, confirmKeys);
}

void AddRecapAnimator(EndRunState& state, Object& body) {
    auto& animator = body.Add<Animator>("end_run_recap");
    // The recap and the panel share one animator here, so playing a clip through either reference
    // affects the other. The frame has its own, `panel.animator`.
    state.challengeRecapAnimator = state.panelAnimator = animator;
    body.Add<EndRunPanelAnimEventTransmitter>().popup = state;
    // The names on the left are events in the recap clips, so a renamed event would lose its
    // sound.
    PlaySoundsOn(animator, {{"StrikeSound", SoundEventType::wp_subtitle},
                            {"RewardSound", SoundEventType::challenge_complete},
                            {"CountSound", SoundEventType::wp_increm_soft},
                            {"UnlockSound", SoundEventType::difficulty_unlocked}});
}

} // namespace

void BuildEndRunPopup(GameScene& game) {
    // Not a `Modal`: that would be done when its frame has opened, and this one is when its recap has played.
    const auto panel = Panel(Panels(game.scene).GetObject(), "EndRunPanel", "END_RUN_TITLE",
                             {.size = {panelWidth, 0}, .heading = Heading::Plate});
    // Centres the panel between the top bar and a margin of `Space::l` at the bottom. With a bar
    // of 80 and a margin of 20, for example, the offset would be (20 - 80) / 2 = -30, which is 30
    // below the middle of the screen.
    panel.root.SetAnchoredPosition({0, (Space::l - Size::topBar) / 2});
    auto& state = panel.root.Add<EndRunState>();
    state.discardBackgroundClicks = true;

    auto& cards = Row(panel.body, "Cards").Sized({0, cardHeight});
    AddResults(state, cards);
    AddChallengeCard(state, cards);
    AddProgress(state, panel.body);
    AddButtons(state, panel.body);
    // Comes after the other parts, when the objects that the recap moves by name exist.
    AddRecapAnimator(state, panel.body);

    AddFloatingPanel(game.scene, state);
    // Closing takes two steps: `TryClose` asks for it, and the state is deactivated when the
    // frame's animation reports its end.
    panel.animator.OnEvent("Closed").Connect(state, &EndRunState::Deactivate);
}

} // namespace Morvale::Halcyn::Scenes
