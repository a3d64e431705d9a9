#pragma once

#include "ui/engine_types.h"

namespace Morvale::Halcyn::UI {

/// Slides between the menu screens and fades the whole picture. The static operations act on the one that woke last,
/// which `Theme::Transitions` builds. A follow-up is dropped with its scene.
class MenuTransitions final : public Component {
public:
    enum class Menu { Main, Garage, Bonus };
    using Action = std::function<void()>;

    struct MenuTransform {
        Menu menu;
        Ref<LayoutRect> rectTransform;
    };

    Ref<Animator> fadeAnimator;
    std::string fadeInTrigger = "FadeIn", fadeOutTrigger = "FadeOut";
    std::vector<MenuTransform> menus;
    Ref<Object> fadeImage; ///< active while the picture is faded out

    static bool Busy();
    static void ForceReset();
    /// Plays even while busy. `then` sees it ready.
    static void FadeIn(Action then = {});
    /// While busy it does nothing, and `then` never runs.
    static void FadeOut(Action then = {});
    /// While busy or already there it does nothing, and `then` never runs. `then` still sees it busy.
    static void TransitionTo(Menu menu, Action then = {}, bool reverse = false);

    static std::string_view NameOf(Menu menu);
    /// Such as "Main_Garage" or "Garage_Main_R".
    static std::string GetTriggerName(Menu from, Menu next, bool reverse);
    static std::string GetTriggerName(Menu next, bool reverse);

    /// For the last event of every transition and fade clip.
    void OnAnimationEnd();

    void OnWake() override;

private:
    void Fade(bool out, Action then);
    void CompleteTransition(Menu menu, const Action& then, bool reverse);

    bool ready = true;
    Action trigger; ///< what the end of the running animation starts
    Menu currentMenu = Menu::Main;
    Ref<Animator> animator;
};

} // namespace Morvale::Halcyn::UI
