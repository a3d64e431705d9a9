/*
 * Builds the popups of the menu and the button that opens the help. A builder first composes its
 * opening clip, since the panel takes the clip among its options, then fills the body and stores
 * the changing widgets in the popup's state. Clips find widgets by object name, so a name given to
 * Reveal has to match a row, rect or label key in the body. Clips also raise named events, which
 * the builders connect to sounds and popup methods.
 */
#include "scenes/menu/menu_scene.h"

#include "menus/popups/challenge_complete.h"
#include "menus/popups/difficuly_unlocked_panel.h"
#include "menus/popups/ftue_info_panel.h"
#include "menus/popups/notification_prompt.h"
#include "menus/popups/welcome_popup.h"
#include "menus/states/menu_state.h"
#include "scenes/audio.h"
#include "scenes/menu/menu_widgets.h"

namespace Morvale::Halcyn::Scenes {

using namespace Theme;
using namespace Menus;
using Presentation::SoundEventType;

namespace {

// Takes the clip by value and moves it on, so a caller may pass a temporary or a clip of its own.
// With closable off, a popup is left through its own button.
PanelOptions PopupOptions(float width, AnimationClip intro) {
    return {.size = {width, 0}, .heading = Heading::Plate, .closable = false, .intro = std::move(intro)};
}

/// A currency's emblem over its amount and name. Gives the amount; the card is its parent.
RichText& GiftCard(Object& row, std::string name, std::string_view icon, std::string key) {
    auto& card = Card(row, std::move(name)).Sized({168, 0});
    Spacer(card, Space::xs);
    Emblem(card, "Emblem", icon, 72);
    auto& amount = Text(card, "Amount", {}, Type::title.Sized(32).In(IconColor(icon)));
    Label(card, std::move(key), Type::overline);
    return amount;
}

// The two gifts are counted one after the other. The soft card pops at 0.9 s and counts from 1 to
// 1.75 s; the hard card pops at 1.7 s and counts from 1.8 to 2.55 s. Both counts have 0.75 s, so
// moving a start means moving its end by the same amount.
AnimationClip WelcomeIntro() {
    AnimationClip intro;
    Reveal(intro, "Logo", 0.15f, Entrance::Pop).Event(0.15f, "Title");
    Reveal(intro, "WELCOME_TEXT", 0.55f).Event(0.55f, "Subtitle");
    Reveal(intro, "SoftGift", 0.9f, Entrance::Pop).Event(1, "CountSoft").Event(1.75f, "SoftCounted");
    Reveal(intro, "HardGift", 1.7f, Entrance::Pop).Event(1.8f, "CountHard").Event(2.55f, "HardCounted");
    return intro;
}

void BuildWelcomePopup(Scene& scene) {
    const auto panel =
        Notice<WelcomePopup>(scene, "WelcomePopup", "WELCOME_TITLE", "WELCOME_OK", PopupOptions(620, WelcomeIntro()));
    Logo(panel.body, 320);
    Label(panel.body, "WELCOME_TEXT");
    auto& gifts = Row(panel.body, "Gifts", Space::l);
    panel.state.softValueText = GiftCard(gifts, "SoftGift", "soft", "SHOP_SECTION_SOFT");
    panel.state.hardValueText = GiftCard(gifts, "HardGift", "hard", "SHOP_SECTION_HARD");

    using Hooks = WelcomePopupAnimationEventsTransmitter;
    auto& hooks = panel.root.Add<Hooks>();
    // The hooks pass the animator's events on to the popup, so they need it before the clip raises
    // the first count.
    hooks.welcomePopup = panel.state;
    Animator& animator = panel.animator;
    PlaySoundsOn(animator, {{"Title", SoundEventType::wp_title}, {"Subtitle", SoundEventType::wp_subtitle}});
    animator.OnEvent("CountSoft").Connect(hooks, &Hooks::OnIncrementSoftValue);
    animator.OnEvent("CountHard").Connect(hooks, &Hooks::OnIncrementHardValue);
    // A full run gets here at 1.75 s, just before the hard count starts, and calls the same method
    // again on "Done", so the method has to bear a second call.
    animator.OnEvent("SoftCounted").Connect(hooks, &Hooks::EnsureProperSoftDisplay);
    // A skip raises "Done" alone.
    for (const auto hook : {&Hooks::EnsureProperSoftDisplay, &Hooks::EnsureProperHardDisplay, &Hooks::SetDone})
        animator.OnEvent("Done").Connect(hooks, hook);
}

void AddLevelUp(Object& body, ChallengeComplete& popup) {
    constexpr float peak = 0.75f;
    const Badge badge = LevelBadge(body, 112);
    // The popup takes over the number below and raises it itself, so the badge's own component
    // must not write to the same text.
    badge.level.SetEnabled(false);
    popup.playerLevel = badge.number;
    popup.playerName = Text(body, "Name", {}, Type::heading).Literal();
    auto& animator = badge.root.Add<Animator>().AddState(AnimationClip("Idle"));
    // The badge grows from 1 at 0.55 s to 1.35 at 0.75 s and is back at 1 by 1.1 s. "Raise" shares
    // the peak constant, so the number changes while the badge is largest.
    animator.AddState(AnimationClip("LevelUp")
                          .Key("", Animated::Scale, {{0.55f, 1}, {peak, 1.35f, Ease::Out}, {1.1f, 1, Ease::Back}})
                          .Event(peak, "Raise"));
    // The trigger's name is read from the popup, so both sides agree on it without a second
    // literal.
    animator.OnTrigger(popup.animatorTrigger, "LevelUp")
        .OnEvent("Raise")
        .Connect(popup, &ChallengeComplete::ShowIncreasedLevel);
    popup.levelIncreaseAnimator = animator;
}

void BuildChallengeComplete(Scene& scene) {
    AnimationClip intro;
    Reveal(intro, "Rewards", 0.25f);
    const auto panel = Notice<ChallengeComplete>(scene, "ChallengeCompletePopup", "CHALLENGE_COMPLETE_TITLE",
                                                 "CHALLENGE_COMPLETE_OK", PopupOptions(660, intro));
    ChallengeComplete& popup = panel.state;
    AddLevelUp(panel.body, popup);
    auto& rewards = Row(panel.body, "Rewards");
    popup.softReward = GiftCard(rewards, "SoftReward", "soft", "SHOP_SECTION_SOFT");
    popup.hardReward = GiftCard(rewards, "HardReward", "hard", "SHOP_SECTION_HARD");
    popup.energyReward = GiftCard(rewards, "EnergyReward", "energy", "SHOP_SECTION_ENERGY");
    // GiftCard returns the amount, whose parent is the card. Storing the parent lets the popup
    // address the whole card, not just its figure.
    popup.hardRewardObject = popup.hardReward->GetObject().Parent();
    popup.energyRewardObject = popup.energyReward->GetObject().Parent();
    // Without IgnoreLayout the tag would take a place in the card's column instead of lying over
    // its top right corner.
    auto& doubled = Tag(*popup.softReward->GetObject().Parent(), "CHALLENGE_COMPLETE_DOUBLED").IgnoreLayout();
    popup.softMultObject = doubled.Pin(Anchor::topRight, {0, Space::l}, Vec2(-Space::s)).GetObject();
}

void BuildDifficultyUnlocked(Scene& scene) {
    // Over in 0.6 s, like the openings of the bonus popups that follow it.
    AnimationClip intro;
    Reveal(intro, "Badge", 0.1f, Entrance::Pop).Event(0.1f, "Fanfare");
    Reveal(intro, "Mode", 0.22f);
    Reveal(intro, "DIFFICULTY_UNLOCKED_TEXT", 0.32f);
    const auto panel = Notice<DifficulyUnlockedPanel>(scene, "DifficultyUnlockedPopup", "DIFFICULTY_UNLOCKED_TITLE",
                                                      "DIALOGBOX_FLOATINGPANEL_OK", PopupOptions(620, intro));
    DifficulyUnlockedPanel& popup = panel.state;
    auto& badge = AddRect(panel.body, "Badge").Sized(Vec2(160));
    auto& halo = Plate(badge, "Halo", Shape::glow);
    // Negative insets reach outwards: 60 on each side of the 160 badge make a halo 280 across.
    halo.GetRect().Stretch(-60);
    auto& picture = Plate(badge, "Picture", {});
    Icon(badge, "unlock", 52);
    // The badge's colour and picture depend on the difficulty, which is known only when the popup
    // is announced. The lambda holds references to two plates inside this popup's own panel, so
    // they must not be destroyed while the popup can still announce.
    popup.onAnnounced.Connect(popup, [&halo, &picture](DifficultyLevel level) {
        halo.color = Palette::Of(level).WithAlpha(0.7f);
        picture.sprite = BadgeSprite(level);
    });

    popup.modeLocalizedText = KeyedLabel(panel.body, "Mode", {}, Type::title);
    // The text behind the localized label, so the popup can reach the key and the look of the same
    // line separately.
    popup.modeText = popup.modeLocalizedText->textRef;
    // The first difficulty gets no entry. This relies on allDifficultyLevels starting with the one
    // that has no unlock message.
    for (const DifficultyLevel level : allDifficultyLevels | std::views::drop(1))
        popup.difficultiesUnlock.push_back({level, DifficultyKey(level) + "_UNLOCKED"});
    Label(panel.body, "DIFFICULTY_UNLOCKED_TEXT");
    PlaySoundsOn(panel.animator, {{"Fanfare", SoundEventType::difficulty_wave}});
}

void BuildNotificationPrompt(Scene& scene) {
    auto& prompt = AddRect(Panels(scene).GetObject(), "NotificationQuestion").Add<NotificationPrompt>();
    prompt.keyText = "NOTIFICATION_QUESTION";
    AddFloatingPanel(scene, prompt);
}

// Adds one page of tips and registers it under the screen it explains. The key is a prefix:
// HELP_MAIN gives the title HELP_MAIN_TITLE, and its three icons give the tips HELP_MAIN_1 to
// HELP_MAIN_3. A new icon therefore needs a new numbered text.
void AddHelpPage(Object& body, FTUEInfoPanel& popup, MenuContext screen, const std::string& key,
                 std::initializer_list<std::string_view> icons) {
    auto& page = Column(body, key, Space::s + Space::xs);
    for (int tip = 1; const std::string_view icon : icons)
        TipCard(page, fmt::format("{}_{}", key, tip++), icon);
    popup.menuData.push_back({key + "_TITLE", screen, {page.GetObject()}});
}

// Builds the same three pages for two popup types. T must convert to FTUEInfoPanel, because
// AddHelpPage fills its menuData, and must offer titleText.
template <class T>
void BuildHelp(Scene& scene, std::string name) {
    const auto panel =
        Notice<T>(scene, std::move(name), "HELP_MAIN_TITLE", "HELP_OK", PopupOptions(720, AnimationClip()));
    // The heading is built with a general title, but the pages bring title keys of their own, so
    // the popup needs the heading's localized text to change it.
    panel.state.titleText = panel.frame.titleProperties.text->GetObject().template Get<LocalizedText>();
    AddHelpPage(panel.body, panel.state, MenuContext::MainMenu, "HELP_MAIN", {"target", "unlock", "energy"});
    AddHelpPage(panel.body, panel.state, MenuContext::Garage, "HELP_GARAGE", {"garage", "upgrade", "soft"});
    AddHelpPage(panel.body, panel.state, MenuContext::Bonus, "HELP_BONUS", {"unlock", "bonuses", "hard"});
}

} // namespace

void AddHelpButton(Object& bar, MenuState& screen) {
    auto& button = IconButton(bar, "Help", "info").OnClick(screen, &MenuState::OnShowFTUEInfos);
    SoundOn(button.onClick, screen, SoundEventType::button_minor);
}

void BuildPopups(MenuScene& menu) {
    BuildWelcomePopup(menu.scene);
    BuildChallengeComplete(menu.scene);
    BuildDifficultyUnlocked(menu.scene);
    BuildNotificationPrompt(menu.scene);
    BuildHelp<FTUEInfoPanel>(menu.scene, "FirstVisitPopup");
    BuildHelp<HelpPanel>(menu.scene, "HelpPopup");
}

} // namespace Morvale::Halcyn::Scenes
