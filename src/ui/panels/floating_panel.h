#pragma once

#include "framework/states/state.h"
#include "ui/engine_types.h"

namespace Morvale::Halcyn::UI {

class FloatingPanelParent;
class Shortcut;

/// A state shown as a modal panel. It leaves by its trigger "Close"; `Theme::Modal` builds and wires one.
class FloatingPanel : public State {
public:
    FloatingPanel() { DeclareTriggers({"Close"}); }

    bool discardBackgroundClicks = false;
    /// Its back key, Escape or a controller's Back (see `Shortcut`): on only while the panel is open, it reaches the
    /// panel only when nothing covers it, such as a dialog, and never a panel that is closing.
    Ref<Shortcut> backKey;

    void RegisterParent(FloatingPanelParent& container);
    void Deactivate() { GetObject().SetActive(false); }
    void SetEffectActive();
    void SetEffectInactive();

    virtual void Close() { DoTrigger("Close"); }
    /// The polite form, for the back key, the background and the confirmation buttons.
    virtual void TryClose() { Close(); }

    void OnBackKey();

protected:
    void OnStateEnter() override;
    void OnStateExit() override;

    Ref<FloatingPanelParent> parent;
};

/// A panel that closes at once, unseen, unless it has a reason to open.
class Popup : public FloatingPanel {
protected:
    virtual void Enter() = 0;
    /// Also runs for a popup that did not open.
    virtual void Exit() = 0;
    virtual bool ShouldOpen() = 0;

    void OnStateEnter() override;
    void OnStateExit() override;
};

/// A popup with an opening animation: a first request to close skips it, and one made after `SetDone` closes.
class AnimatedPopup : public Popup {
public:
    Ref<Animator> panelAnimator;
    std::string skipTrigger = "Skip";
    float skipCoolDownTime = 0.3f; ///< wall-clock seconds after entering, and after each skip

    void TryClose() override;
    void OnClickOK() { TryClose(); }
    virtual void SetDone() { done = true; }
    bool IsDone() const { return done; }

    void OnActivate() final { OnActivated(); }

protected:
    virtual void OnActivated();
    void Enter() override { StartSkipCoolDown(); }
    void Exit() override {}

    bool canSkip = false;
    bool done = false;

private:
    void StartSkipCoolDown();
};

} // namespace Morvale::Halcyn::UI
