#include "ui/widgets/shortcut.h"

#include "engine/canvas/inspection.h"
#include "engine/scene/runtime.h"

#include <algorithm>

namespace Morvale::Halcyn::UI {

namespace {

/// Aims every shortcut at the start of each frame, once the frame's keys are known and before anything reacts to them.
class Shortcuts {
public:
    Shortcuts() {
        Input::ControllerCount(); // its step, which reads the frame's keys, comes first
        Runtime::Current().AddStep(Phase::Input, [this] { AimAll(); });
    }

    void Add(Shortcut& shortcut) { all.emplace_back(shortcut); }

private:
    void AimAll() {
        std::erase_if(all, [](const Ref<Shortcut>& shortcut) { return !shortcut; });
        for (const auto& shortcut : all)
            shortcut->Aim();
    }

    std::vector<Ref<Shortcut>> all;
};

} // namespace

void Shortcut::OnWake() {
    Global<Shortcuts>().Add(*this);
}

bool Shortcut::KeyWentDown() const {
    return std::ranges::any_of(keys, [](Key key) { return Input::Pressed(key); }) ||
           std::ranges::any_of(padButtons, [](PadButton button) { return Input::Pressed(button); });
}

bool Shortcut::KeyHeld() const {
    return std::ranges::any_of(keys, [](Key key) { return Input::Held(key); }) ||
           std::ranges::any_of(padButtons, [](PadButton button) { return Input::Held(button); });
}

void Shortcut::OnActivate() {
    quietFor = 0;
    shownFrame = Time::FrameCount();
}

void Shortcut::Aim() {
    aimed = Running() && Time::FrameCount() > shownFrame && KeyWentDown() && Inspection::Reachable(GetObject());
}

void Shortcut::OnFrame() {
    if (!KeyWentDown()) {
        quietFor = KeyHeld() ? 0 : quietFor + Time::UnscaledDelta();
        return;
    }
    const bool quiet = std::exchange(quietFor, 0) >= quietTime;
    if (std::exchange(aimed, false) && quiet)
        onPressed();
}

} // namespace Morvale::Halcyn::UI
