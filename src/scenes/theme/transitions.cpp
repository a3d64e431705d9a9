/*
 * Builds the menu screens with the slides between them, the fade over the picture, and the loading
 * screen. `Transitions` makes the first two once per scene for a single `MenuTransitions`, whose
 * `OnAnimationEnd` hears the "End" event of both animators. Clips are triggered by their own names
 * and find their targets by object name, so a renamed object or trigger has to change on both
 * sides. `LoadingScreen` is independent of these and builds a new canvas at each call.
 */
#include "scenes/theme/transitions.h"

#include "scenes/theme/displays.h"
#include "scenes/theme/labels.h"
#include "scenes/theme/motion.h"
#include "ui/dialogs/loading_canvas.h"

namespace Morvale::Halcyn::Scenes::Theme {

namespace {

using UI::MenuTransitions;
using Menu = MenuTransitions::Menu;

// Must follow the enum's values from 0 up, since `MenuScreen` uses the value as an index into the
// list built from this.
constexpr std::array allMenus{Menu::Main, Menu::Garage, Menu::Bonus};
constexpr float fadeSeconds = 0.3f;
constexpr float slideSeconds = 0.4f;
constexpr float slideShare = 0.08f; ///< of the screen's width

std::string ScreenName(Menu menu) {
    return fmt::format("{}Screen", MenuTransitions::NameOf(menu));
}

AnimationClip FadeClip(std::string name, bool out) {
    // The same hue at alpha 0, so only the opacity changes during the fade.
    const Color clear = Palette::night.WithAlpha(0);
    // Fading out leaves the image active to keep the picture covered; fading in deactivates it at
    // 0.3 s, once it is clear.
    return AnimationClip(std::move(name))
        .Key("FadeImage", Animated::Color,
             {{0, out ? clear : Palette::night}, {fadeSeconds, out ? Palette::night : clear}})
        .Key("FadeImage", Animated::Active, {{0, 1}, {fadeSeconds, out ? 1.0f : 0.0f}})
        .Event(fadeSeconds, "End");
}

void AddFade(MenuTransitions& transitions, Scene& scene, bool startCovered) {
    auto& canvas = Screen(scene, "Fade", Layer::Fade);
    transitions.fadeImage = AddRect(canvas, "FadeImage").Add<Image>(Palette::night).GetObject();
    transitions.fadeImage->SetActive(startCovered);

    auto& animator = canvas.Add<Animator>().AddState(AnimationClip("Idle"));
    // "In" and "out" refer to the picture: fading in removes the cover, fading out lays it.
    for (const auto& [trigger, out] : {std::pair{transitions.fadeInTrigger, false}, {transitions.fadeOutTrigger, true}})
        animator.AddState(FadeClip(trigger, out)).OnTrigger(trigger, trigger);
    animator.OnEvent("End").Connect(transitions, &MenuTransitions::OnAnimationEnd);
    transitions.fadeAnimator = animator;
}

/// Moves a screen sideways, between two shares of the screen's width, as it fades in or out.
void Slide(AnimationClip& clip, Menu menu, float start, float end, float shift, bool entering) {
    // The anchors are shares of the parent. Adding 1 to both axes keeps them a full screen apart:
    // a shift of 0.08 spans 0.08 to 1.08 across and stays at 0 to 1 in height.
    const Vec2 from(entering ? shift : 0, 0), to(entering ? 0 : shift, 0);
    const Ease ease = entering ? Ease::Out : Ease::In;
    clip.Key(ScreenName(menu), Animated::AnchorMin, {{start, from}, {end, to, ease}})
        .Key(ScreenName(menu), Animated::AnchorMax, {{start, from + 1.0f}, {end, to + 1.0f, ease}})
        .Key(ScreenName(menu), Animated::Alpha, {{start, entering ? 0.0f : 1.0f}, {end, entering ? 1.0f : 0.0f, ease}});
}

AnimationClip SlideClip(Menu from, Menu to, bool reverse) {
    // Further screens lie to the right, unless the move is reversed.
    const float side = (from < to) != reverse ? slideShare : -slideShare;
    // The old screen is gone at 0.16 s, and the new one fades in from there to 0.4 s, so the two
    // don't show through each other.
    const float handover = slideSeconds * 0.4f;
    AnimationClip clip(MenuTransitions::GetTriggerName(from, to, reverse));
    // Both travel the same way: with a side of 0.08 the old screen leaves towards -0.08 while the
    // new one comes from 0.08 to 0.
    Slide(clip, from, 0, handover, -side, false);
    Slide(clip, to, handover, slideSeconds, side, true);
    return clip.Event(slideSeconds, "End");
}

void AddScreens(MenuTransitions& transitions) {
    auto& animator = transitions.GetObject().Add<Animator>().AddState(AnimationClip("Idle"));
    animator.OnEvent("End").Connect(transitions, &MenuTransitions::OnAnimationEnd);
    for (const Menu menu : allMenus) {
        auto& screen = AddRect(transitions.GetObject(), ScreenName(menu));
        // The group holds the alpha that the slides animate. `Main` is the one that shows at the
        // start.
        screen.Add<CanvasGroup>(menu == Menu::Main ? 1.0f : 0.0f);
        transitions.menus.push_back({menu, screen});
        for (const Menu next : allMenus) {
            // Three menus with two targets each, in two directions, make 12 states.
            for (const bool reverse : {false, true}) {
                if (next == menu)
                    continue;
                const AnimationClip clip = SlideClip(menu, next, reverse);
                animator.AddState(clip).OnTrigger(clip.name, clip.name);
            }
        }
    }
}

} // namespace

// `startCovered` counts only in the call that builds the screens. `MenuScreen` may be that call,
// so to choose the cover, call this first.
MenuTransitions& Transitions(Scene& scene, bool startCovered) {
    if (auto* existing = scene.Root().FindInChildren<MenuTransitions>(Search::IncludeInactive))
        return *existing;
    auto& transitions = Screen(scene, "MenuScreens").Add<MenuTransitions>();
    AddScreens(transitions);
    AddFade(transitions, scene, startCovered);
    return transitions;
}

LayoutRect& MenuScreen(Scene& scene, Menu menu) {
    return *Transitions(scene).menus.at(static_cast<std::size_t>(menu)).rectTransform;
}

LayoutRect& LoadingScreen(Scene& scene) {
    constexpr Vec2 trackSize{320, 3};
    auto& canvas = Screen(scene, "LoadingCanvas", Layer::Loading);
    canvas.Add<UI::LoadingCanvas>();
    canvas.Add<Image>(Palette::night);
    Plate(canvas, "Horizon", Shape::glow, Color::Hex(0x1c4f9c, 0.7f))
        .GetRect()
        .Pin(Anchor::center, {1280, 640}, {0, 40});
    Logo(canvas, 560).SetAnchoredPosition({0, 50});

    auto& track = AddRect(canvas, "Track").Pin(Anchor::center, trackSize, {0, -90});
    track.Add<RectClip>();
    Plate(track, "Rail", Shape::streak, Palette::line);
    auto& runner =
        Plate(track, "Runner", Shape::streak, Palette::accent).GetRect().Sized({trackSize.x / 2, trackSize.y});
    // Half the track plus half the runner, 160 + 80 = 240, puts the runner just outside at either
    // end. The clip on the track hides it there, so the jump back of the loop isn't seen.
    const Vec2 reach(trackSize.x * 0.75f, 0);
    runner.Add<ClipPlayer>(
        AnimationClip("Run").Key("", Animated::AnchoredPosition, {{0, -reach}, {1.1f, reach}}).Loop(), true);

    auto& title = KeyedLabel(canvas, "Title", "LOADING_TITLE", Type::overline.Sized(18));
    RectOf(title.GetObject()).Pin(Anchor::center, {trackSize.x, Size::control}, {0, -124});
    title.UpdateText({""});
    canvas.Add<UI::UI_LoadingTitle>().localizedText = title;
    return canvas;
}

} // namespace Morvale::Halcyn::Scenes::Theme
