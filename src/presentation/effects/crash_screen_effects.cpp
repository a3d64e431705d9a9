/*
 * On either losing event a routine adds the listed effects to the stack, waits in unscaled time,
 * so that a slowed run does not stretch the wait, and then removes them.
 */
#include "presentation/effects/crash_screen_effects.h"

#include "framework/events/halcyn_object_extensions.h"
#include "presentation/effects/vfx.h"
#include "presentation/effects/vfx_stack.h"

namespace Morvale::Halcyn::Presentation {

void CrashScreenEffects::OnFirstFrame() {
    for (const auto event : {Event::OnCrash, Event::OnDeadZone})
        Subscribe(*this, event, [this] { StartRoutine(Show()); });
}

Routine CrashScreenEffects::Show() {
    for (const auto& effect : effects)
        stack->Add(effect.Get());
    co_await WaitUnscaledSeconds{duration};
    for (const auto& effect : effects)
        stack->Remove(effect.Get());
}

} // namespace Morvale::Halcyn::Presentation
