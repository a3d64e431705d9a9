#include "ui/panels/menu_transitions.h"

#include "engine/animation/animator.h"
#include "framework/events/halcyn_object_extensions.h"

namespace Morvale::Halcyn::UI {

namespace {

Ref<MenuTransitions>& Instance() {
    return Global<Ref<MenuTransitions>>();
}

} // namespace

void MenuTransitions::OnWake() {
    Instance() = *this;
    animator = GetObject().Find<Animator>();
}

bool MenuTransitions::Busy() {
    return Instance() && !Instance()->ready;
}

void MenuTransitions::ForceReset() {
    if (Instance())
        Instance()->ready = true;
}

void MenuTransitions::FadeIn(Action then) {
    Instance()->Fade(false, std::move(then));
}

void MenuTransitions::FadeOut(Action then) {
    if (!Busy())
        Instance()->Fade(true, std::move(then));
}

void MenuTransitions::Fade(bool out, Action then) {
    ready = false;
    fadeAnimator->SetEnabled(true);
    fadeAnimator->ResetTrigger(out ? fadeInTrigger : fadeOutTrigger);
    fadeAnimator->SetTrigger(out ? fadeOutTrigger : fadeInTrigger);
    const auto faded = [this, out] { return fadeImage->ActiveSelf() == out; };
    const auto finish = [this, then = std::move(then)] {
        ready = true;
        if (then)
            then();
    };
    trigger = [this, faded, finish] { PredicatedEvent(*this, faded, finish); };
}

void MenuTransitions::TransitionTo(Menu menu, Action then, bool reverse) {
    MenuTransitions& self = *Instance();
    if (Busy() || menu == self.currentMenu)
        return;
    self.animator->SetEnabled(true);
    self.ready = false;
    self.trigger = [&self, menu, then = std::move(then), reverse] { self.CompleteTransition(menu, then, reverse); };
    self.animator->SetTrigger(GetTriggerName(menu, reverse));
}

void MenuTransitions::CompleteTransition(Menu menu, const Action& then, bool reverse) {
    const auto entry = std::ranges::find(menus, menu, &MenuTransform::menu);
    if (entry == menus.end())
        throw std::logic_error(fmt::format("The menu screen {} has no rectangle.", NameOf(menu)));

    const auto inPlace = [target = entry->rectTransform] {
        return target->AnchorMin() == Vec2(0) && target->AnchorMax() == Vec2(1);
    };
    PredicatedEvent(*this, inPlace, [this, menu, then, name = GetTriggerName(currentMenu, menu, reverse)] {
        animator->ResetTrigger(name);
        currentMenu = menu;
        animator->SetEnabled(false);
        if (then)
            then();
        ready = true;
    });
}

void MenuTransitions::OnAnimationEnd() {
    if (const Action pending = std::exchange(trigger, {}))
        pending();
}

std::string_view MenuTransitions::NameOf(Menu menu) {
    constexpr std::array<std::string_view, 3> names{"Main", "Garage", "Bonus"};
    return names.at(static_cast<std::size_t>(menu));
}

std::string MenuTransitions::GetTriggerName(Menu from, Menu next, bool reverse) {
    return fmt::format("{}_{}{}", NameOf(from), NameOf(next), reverse ? "_R" : "");
}

std::string MenuTransitions::GetTriggerName(Menu next, bool reverse) {
    return GetTriggerName(Instance()->currentMenu, next, reverse);
}

} // namespace Morvale::Halcyn::UI
