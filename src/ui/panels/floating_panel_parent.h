#pragma once

#include "ui/engine_types.h"

namespace Morvale::Halcyn::UI {

class FloatingPanel;
class NewDialogBox;
class QuickLoadingWindow;

/// Shows the floating panels of one scene over their shared background. On waking it hands the scene's dialog box and
/// waiting window to their services.
class FloatingPanelParent final : public Component {
public:
    Ref<NewDialogBox> newDialogBox;
    Ref<QuickLoadingWindow> quickLoadingWindow; ///< optional
    std::vector<Ref<FloatingPanel>> children;
    Ref<Object> fpBackground;
    Ref<Animator> glitchEffect; ///< optional
    std::vector<std::string> glitchTriggers;
    std::string closeTrigger = "Close";

    void Open(FloatingPanel& panel);
    /// A panel with an animator stays active: its closing animation hides it.
    void Close(FloatingPanel& panel);
    void SetEffectActive(bool active);
    void OnClickBackground();

    void OnWake() override;

private:
    Ref<FloatingPanel> current; ///< opened last; never cleared
};

} // namespace Morvale::Halcyn::UI
