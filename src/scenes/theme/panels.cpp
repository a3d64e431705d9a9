/*
 * Builds framed panels, and once per scene the container that holds them along with the glitch
 * effect, the loading window and the dialog box. A modal panel is made in two steps: `ModalFrame`
 * builds the frame below that container, then `WireModal` ties it to the state that was added to
 * its root. From then on the animator's events carry control: "Opening" and "Settled" bound the
 * glitch, "Done" reports the end of the opening and "Closed" deactivates the state.
 */
#include "scenes/theme/panels.h"

#include "engine/math/random.h"
#include "scenes/shortcuts.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/displays.h"
#include "scenes/theme/frame.h"
#include "scenes/theme/labels.h"
#include "ui/dialogs/new_dialog_box.h"
#include "ui/dialogs/quick_loading_handler.h"
#include "ui/panels/halcyn_fp_bars.h"
#include "ui/panels/halcyn_fp_event_handler.h"
#include "ui/widgets/animation_widgets.h"
#include "ui/widgets/fitters.h"

namespace Morvale::Halcyn::Scenes::Theme {

namespace {

using TitleStyle = UI::HalcynFloatingPanel::TitleBarStyle;
using BottomStyle = UI::HalcynFloatingPanel::BottomBarStyle;

constexpr float sidePadding = 32;
constexpr float openSeconds = 0.22f;
constexpr float closeSeconds = 0.12f;
constexpr float glitchSeconds = 0.2f;

// The title is tested first, so without one the heading has no say. `Band` has a single style,
// whatever `closable` is.
TitleStyle TitleStyleFor(bool titled, Heading heading, bool closable) {
    if (!titled)
        return closable ? TitleStyle::style0withCloseButton : TitleStyle::style0;
    if (heading == Heading::Band)
        return TitleStyle::style3;
    if (heading == Heading::Plate)
        return closable ? TitleStyle::style2withCloseButton : TitleStyle::style2;
    return closable ? TitleStyle::style1withCloseButton : TitleStyle::style1;
}

// Names the button's object and sets its text. With no buttons the bottom style stays as it was,
// which `Panel` relies on for its plate heading; entries after the second are not read.
void SetButtons(UI::HalcynFloatingPanel& frame, const std::vector<PanelButton>& buttons) {
    const auto set = [](const PanelButton& button, LayoutRect& area, UI::HalcynFloatingPanel::TextProperties& label) {
        area.GetObject().name = button.name;
        label.SetText(button.key);
    };
    if (buttons.size() == 1) {
        frame.bottomBarStyle = BottomStyle::_1button;
        set(buttons[0], *frame.bottomBar->singleButton, frame.singleButtonProperties);
    } else if (!buttons.empty()) {
        frame.bottomBarStyle = BottomStyle::_2buttons;
        set(buttons[0], *frame.bottomBar->button1, frame.leftButtontitleProperties);
        set(buttons[1], *frame.bottomBar->button2, frame.rightButtontitleProperties);
    }
}

/// The last pose of a clip, without its events.
AnimationClip EndOf(const AnimationClip& clip, std::string name) {
    AnimationClip end(std::move(name));
    for (const auto& track : clip.tracks) {
        // Each track needs at least one key for `back()`. Moved to time 0, the last key applies as
        // soon as the state starts: a scale going from 0.92 at 0 s to 1 at 0.22 s becomes a single
        // key of 1.
        Keyframe last = track.keys.back();
        last.time = 0;
        end.Key(track.path, track.property, {last});
    }
    return end;
}

// Takes the caller's intro as the start of the "Open" clip and adds the panel's own tracks to it,
// so both run on one clock.
Animator& AddPanelAnimator(LayoutRect& root, AnimationClip open) {
    open.name = "Open";
    // Never from an alpha of 0, at which a quick click would reach the background.
    open.Key("", Animated::Alpha, {{0, 0.2f}, {openSeconds / 2, 1, Ease::Out}})
        .Key("", Animated::Scale, {{0, 0.92f}, {openSeconds, 1, Ease::Back}})
        .Event(0, "Opening")
        .Event(glitchSeconds, "Settled");
    // Placed after the other keys and events, so that the length already counts them and the
    // intro. "Settled" comes earlier, at 0.2 s.
    open.Event(open.length, "Done");

    auto& animator = root.Add<Animator>();
    // "Skipped" is derived from the finished "Open", so it also holds the last pose of the intro's
    // tracks. `EndOf` drops the events, hence its own "Done" at 0 s: whoever waits for the end
    // hears it either way.
    animator.AddState(open)
        .AddState(EndOf(open, "Skipped").Event(0, "Done"))
        .AddState(AnimationClip("Close")
                      .Key("", Animated::Alpha, {{0, 1}, {closeSeconds, 0, Ease::In}})
                      .Key("", Animated::Scale, {{0, 1}, {closeSeconds, 0.95f, Ease::In}})
                      .Event(0, "Closing")
                      .Event(closeSeconds, "Closed"))
        .OnTrigger("Close", "Close")
        .OnTrigger("Skip", "Skipped", "Open");

    auto& group = root.Add<CanvasGroup>();
    // A closing panel lets go of the pointer at the start of its 0.12 s fade, not at the end.
    // Nothing in the clips restores the flag, so each activation sets it again; otherwise a
    // reopened panel would let clicks through.
    root.Add<UI::EnableEvent>().onActivated.Connect(group, [&group] { group.blocksPointer = true; });
    animator.OnEvent("Closing").Connect(group, [&group] { group.blocksPointer = false; });
    return animator;
}

/// Streaks of light that jump about the screen for a moment, in a few arrangements.
void AddGlitch(UI::FloatingPanelParent& panels, Object& canvas) {
    constexpr int streakCount = 6, jumpCount = 4, variantCount = 3;
    RandomGenerator scatter(variantCount);
    auto& root = AddRect(canvas, "Glitch");
    for (int i = 0; i < streakCount; ++i) {
        auto& streak = Plate(root, fmt::format("Streak{}", i), Shape::streak,
                             (i % 3 == 0 ? Palette::Of(DifficultyLevel::Extreme) : Palette::accent).WithAlpha(0.4f));
        streak.GetRect().Sized({scatter.Range(300.0f, 900.0f), scatter.Range(2.0f, 9.0f)});
        streak.material.additive = 1;
    }

    // "Idle" keeps the whole group at alpha 0; each variant starts it at 1 and fades it out over
    // `glitchSeconds`.
    auto& animator = root.Add<Animator>().AddState(AnimationClip("Idle").Key("", Animated::Alpha, {{0, 0}}));
    for (int variant = 0; variant < variantCount; ++variant) {
        AnimationClip clip(fmt::format("Glitch{}", variant));
        clip.Key("", Animated::Alpha, {{0, 1}, {glitchSeconds, 0, Ease::In}});
        // The tracks find their streaks by object name, which is why the streaks are numbered: two
        // of the same name could not be told apart.
        for (const Object& streak : root.GetObject().Children()) {
            std::vector<Keyframe> jumps;
            for (int jump = 0; jump < jumpCount; ++jump) {
                // A place is a share of the reference size, up to a quarter of the width and 0.35
                // of the height from the centre. The jumps fall at 0, 0.05, 0.1 and 0.15 s, and
                // the step easing makes them sudden.
                const Vec2 place{scatter.Range(-0.25f, 0.25f), scatter.Range(-0.35f, 0.35f)};
                jumps.emplace_back(glitchSeconds * static_cast<float>(jump) / jumpCount, place * Canvas::referenceSize,
                                   Ease::Step);
            }
            clip.Key(streak.name, Animated::AnchoredPosition, std::move(jumps));
        }
        // State and trigger share the clip's name, and the container gets the same name in
        // `glitchTriggers`, so the three must stay equal.
        animator.AddState(clip).OnTrigger(clip.name, clip.name);
        panels.glitchTriggers.push_back(clip.name);
    }
    root.GetObject().SetActive(false);
    panels.glitchEffect = animator;
}

/// Lifts a small window off the dimmed picture. It must be added first, to lie behind the window.
UI::ContentSizeFitterFollower& AddHalo(Object& overlay) {
    // The size of 0 is a placeholder: the follower derives it from the window, so one 600 wide
    // gets a halo 1020 wide. As the halo is made before its window, the caller sets `toFollow`
    // afterwards.
    auto& halo = Plate(overlay, "Halo", Shape::glow, Palette::steel.WithAlpha(0.3f)).GetRect().Sized({0, 0});
    auto& follower = halo.Add<UI::ContentSizeFitterMultFollower>();
    follower.multipliers = {1.7f, 2.4f};
    return follower;
}

/// The room above and below the message opens out with the panel.
void Unfold(const FramedPanel& panel) {
    // Needs a clip with a value track called "Room", which the dialog's intro supplies: it grows
    // from 16 to 28 during the opening. The sides stay at 8.
    auto& margins = panel.body.Add<UI::LayoutPaddingAnimator>();
    margins.layout = panel.body.GetObject().Get<VerticalLayout>();
    margins.left = margins.right = RoundToInt(Space::s);
    panel.animator.OnValue("Room").Connect(margins,
                                           [&margins](float room) { margins.top = margins.bottom = RoundToInt(room); });
}

UI::NewDialogBox& AddDialogBox(Object& canvas) {
    constexpr float spinnerSize = 40;
    auto& overlay = Overlay(canvas, "Dialog");
    overlay.GetObject().SetActive(false);
    auto& halo = AddHalo(overlay);
    // The height of 0 makes the frame follow the message. With neither title nor close button it
    // also takes the smaller top padding.
    const FramedPanel panel =
        Panel(overlay, "DialogPanel", {},
              {.size = {600, 0},
               .buttons = {{"OK", "DIALOGBOX_FLOATINGPANEL_OK"}},
               .intro = AnimationClip().Key("Room", Animated::Value,
                                            {{0, Space::m}, {openSeconds, Space::l + Space::xs, Ease::Out}})});
    halo.toFollow = panel.root;
    Unfold(panel);

    auto& box = overlay.Add<UI::NewDialogBox>();
    box.halcynPanel = panel.frame;
    box.localizedMessageText = KeyedLabel(panel.body, "Message", {}, Type::body.Sized(22));
    // The root lays out its children in a column; without `IgnoreLayout` the spinner would take a
    // line below the body instead of its pinned place.
    box.waitingSign = Spinner(panel.root, spinnerSize)
                          .IgnoreLayout()
                          .Pin(Anchor::bottom, Vec2(spinnerSize), {0, Space::l})
                          .GetObject();
    // Both buttons are connected although the frame starts with one, so a question can show the
    // second without further wiring.
    panel.frame.onClickButton1.Connect(box, &UI::NewDialogBox::OnClickOk);
    panel.frame.onClickButton2.Connect(box, &UI::NewDialogBox::OnClickCancel);
    // Return and A dismiss a message; the back key answers a question with "No". Over everything, they take the key
    // from all that the box covers.
    AddShortcut(panel.frame);
    UI::HalcynFPEventHandler& no = *panel.frame.bottomBar->button2Handler;
    AddBackKey(*panel.frame.bottomBar->button2).onPressed.Connect(no, [&no] { no.onClick(); });
    return box;
}

UI::QuickLoadingWindow& AddQuickLoadingWindow(Object& canvas) {
    auto& overlay = Overlay(canvas, "QuickLoading");
    overlay.GetObject().SetActive(false);
    auto& halo = AddHalo(overlay);
    auto& card = Hug(Row(overlay, "Window", Space::m, Anchor::center, {sidePadding, Space::l}).Sized({0, 0}));
    halo.toFollow = card;
    // Fill and border come before the spinner and the label, so that they lie behind them.
    card.Add<Image>(Shape::solid, Palette::ink);
    Plate(card, "Border", Shape::outline, Palette::steel);
    Spinner(card, Size::control);
    Label(card, "COMMON_PLEASE_WAIT", Type::button);
    return overlay.Add<UI::QuickLoadingWindow>();
}

// Relays two moments of the opening to the state. The effect is switched off at 0.2 s, just when
// the streaks have faded out, as both times come from `glitchSeconds`.
void GlitchWhileOpening(const FramedPanel& panel, UI::FloatingPanel& state) {
    auto& start = panel.root.Add<UI::AnimationEventTransmitter>();
    panel.animator.OnEvent("Opening").Connect(start, &UI::AnimationEventTransmitter::OnAnimEvent);
    start.onAnimevent.Connect(state, &UI::FloatingPanel::SetEffectActive);

    auto& end = panel.root.Add<UI::AnimationEventTransmitter2>();
    panel.animator.OnEvent("Settled").Connect(end, &UI::AnimationEventTransmitter2::OnAnimEvent2);
    end.onAnimevent.Connect(state, &UI::FloatingPanel::SetEffectInactive);
}

} // namespace

FramedPanel Panel(Object& parent, std::string name, std::string titleKey, PanelOptions options) {
    auto& root = AddRect(parent, std::move(name)).Sized(options.size);
    auto& frame = Frame(root);
    frame.titleBarStyle = TitleStyleFor(!titleKey.empty(), options.heading, options.closable.value_or(false));
    frame.titleProperties.SetText(std::move(titleKey));
    // Must precede `SetButtons`, which replaces this style when there are buttons.
    if (options.heading == Heading::Plate)
        frame.bottomBarStyle = BottomStyle::overlay;
    SetButtons(frame, options.buttons);

    // Room for the bars: a frame with neither title nor close button gets 24 above, others
    // `frameUnit` + 20. Below, it is 28 without buttons, else `frameUnit` + 24.
    const float top = frame.titleBarStyle == TitleStyle::style0 ? Space::l : frameUnit + Space::m + Space::xs;
    const float bottom = options.buttons.empty() ? Space::l + Space::xs : frameUnit + Space::l;
    root.Add<VerticalLayout>(0.0f, Margins(sidePadding, sidePadding, top, bottom));
    if (options.size.y == 0)
        Hug(root, FitSides::Height);
    auto& body = Column(root, "Body").Flex();
    return {root, body, frame, AddPanelAnimator(root, std::move(options.intro))};
}

UI::FloatingPanelParent& Panels(Scene& scene) {
    // Inactive objects are searched too, or a hidden container would be built a second time.
    if (auto* existing = scene.Root().FindInChildren<UI::FloatingPanelParent>(Search::IncludeInactive))
        return *existing;

    auto& canvas = Screen(scene, "FloatingPanels", Layer::Panels);
    auto& panels = canvas.Add<UI::FloatingPanelParent>();
    // Made before any panel, so it lies behind those that are added to this canvas later.
    auto& background = Overlay(canvas, "PanelBackground");
    background.Add<Engine::Button>().OnClick(panels, &UI::FloatingPanelParent::OnClickBackground);
    background.GetObject().SetActive(false);
    panels.fpBackground = background.GetObject();

    // A canvas of its own, at order 80, puts these above the panels (30), the fade (60) and the
    // loading screen (70). Within it the dialog box is added last and so covers the other two.
    auto& above = Screen(scene, "Dialogs", Layer::Dialogs);
    AddGlitch(panels, above);
    panels.quickLoadingWindow = AddQuickLoadingWindow(above);
    panels.newDialogBox = AddDialogBox(above);
    return panels;
}

// Call it once for each state: it adds a back key and an entry in `children` without looking for
// earlier ones. `Modal` already does so through `WireModal`.
void AddFloatingPanel(Scene& scene, UI::FloatingPanel& state) {
    auto& panels = Panels(scene);
    state.backKey = AddBackKey(state.GetObject());
    state.backKey->onPressed.Connect(state, &UI::FloatingPanel::OnBackKey);
    state.Deactivate();
    // Frames from `ModalFrame` are already in the container; other objects move there and keep
    // their local pose.
    if (!state.GetObject().IsWithin(panels.GetObject()))
        state.GetObject().SetParent(&panels.GetObject(), Keep::LocalPose);
    panels.children.push_back(state);
}

FramedPanel Detail::ModalFrame(Scene& scene, std::string name, std::string titleKey, PanelOptions options) {
    // Settled here, because `Panel` takes an open choice as no close button.
    options.closable = options.closable.value_or(true);
    const FramedPanel panel =
        Panel(Panels(scene).GetObject(), std::move(name), std::move(titleKey), std::move(options));
    // Centres the panel in the room between the top bar and the margin below: (24 - 76) / 2 moves
    // it 26 units down. On a height of 720, a panel of 620 then runs from 76 to 696.
    panel.root.SetAnchoredPosition({0, (Space::l - Size::topBar) / 2});
    return panel;
}

void Detail::WireModal(Scene& scene, const FramedPanel& panel, UI::FloatingPanel& state) {
    AddFloatingPanel(scene, state);
    panel.frame.onClickClose.Connect(state, &UI::FloatingPanel::TryClose);
    panel.animator.OnEvent("Closed").Connect(state, &UI::FloatingPanel::Deactivate);
    // `Modal` passes the state as its base class, so the casts look at the actual type. The two
    // tests are independent, and a state may pass both.
    if (dynamic_cast<UI::Popup*>(&state))
        GlitchWhileOpening(panel, state);
    if (auto* popup = dynamic_cast<UI::AnimatedPopup*>(&state)) {
        popup->panelAnimator = panel.animator;
        panel.animator.OnEvent("Done").Connect(*popup, &UI::AnimatedPopup::SetDone);
    }
}

} // namespace Morvale::Halcyn::Scenes::Theme
