/*
 * Connects the click signals of the widget on the same object to one game event, and works out
 * hover light and dimming anew in each late frame.
 */
#include "ui/widgets/button_feedback.h"

#include "engine/canvas/control.h"
#include "framework/events/halcyn_object_extensions.h"
#include "ui/panels/halcyn_floating_panel.h"
#include "ui/panels/halcyn_fp_event_handler.h"
#include "ui/widgets/better_button.h"
#include "ui/widgets/halcyn_button.h"

namespace Morvale::Halcyn::UI {

namespace {

constexpr float highlightSeconds = 0.08f;
constexpr float dimmedAlpha = 0.35f;

} // namespace

void AddVibrationButton::OnWake() {
    const auto listenTo = [this](Signal<>& click) {
        click.Connect(*this, [] { InvokeUnmanaged(Event::OnButtonClicked); });
    };
    const Object& object = GetObject();
    // The first match wins: with a panel and a button on one object, only the panel's events are
    // connected.
    if (auto* panel = object.Find<HalcynFloatingPanel>())
        panel->ForEachEvent(listenTo);
    else if (auto* standard = object.Find<Button>())
        listenTo(standard->onClick);
    else if (auto* styled = object.Find<HalcynButton>())
        listenTo(styled->onClick);
    else if (auto* better = object.Find<BetterButton<>>())
        listenTo(better->onClick);
    else if (auto* barButton = object.Find<HalcynFPEventHandler>())
        listenTo(barButton->onClick);
}

void HoverFeedback::OnActivate() {
    // A hover left over from before the object was switched off would otherwise light up again.
    hovered = false;
    highlight->tint.a = 0;
}

void HoverFeedback::OnLateFrame() {
    const auto* button = GetObject().Find<Clickable>();
    // Without a `Clickable` the contents count as usable.
    const bool usable = !button || button->Interactable();
    // A full fade takes 0.08 seconds at any frame rate: a frame of 0.016 seconds moves the alpha
    // by 0.2.
    highlight->tint.a =
        MoveTowards(highlight->tint.a, hovered && usable ? 1 : 0, Time::UnscaledDelta() / highlightSeconds);
    for (const auto& content : contents)
        content->tint.a = usable ? 1 : dimmedAlpha;
}

} // namespace Morvale::Halcyn::UI
