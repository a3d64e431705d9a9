#pragma once

#include "scenes/theme/motion.h"
#include "ui/panels/floating_panel.h"
#include "ui/panels/floating_panel_parent.h"
#include "ui/panels/halcyn_floating_panel.h"

namespace Morvale::Halcyn::Scenes::Theme {

/// Where a frame carries its title.
enum class Heading {
    Tab,   ///< in a header: panels that the player works in
    Plate, ///< on a plate astride the top edge: popups and messages
    Band,  ///< in a plain header, never closable: frames that are part of a screen
};

/// A button in a frame's bottom edge.
struct PanelButton {
    std::string name;
    std::string key;
};

struct PanelOptions {
    Vec2 size{520, 0}; ///< a height of 0 follows the body
    Heading heading = Heading::Tab;
    /// A button named "Close", which raises `frame.onClickClose`. Left open, modal panels have one and others not.
    std::optional<bool> closable{};
    /// At most two: they raise `frame.onClickButton1` and `onClickButton2`. The first is the main one.
    std::vector<PanelButton> buttons{};
    /// Played with the opening; see `Reveal`. Its events come from `animator.OnEvent`.
    AnimationClip intro = AnimationClip();
};

struct FramedPanel {
    LayoutRect& root;
    LayoutRect& body; ///< a column
    UI::HalcynFloatingPanel& frame;
    /// It plays "Open" on each activation. The trigger "Skip" jumps to the end, where the event "Done" is raised either
    /// way; the trigger "Close" ends in the event "Closed".
    Animator& animator;
};

/// A centred frame; an empty title leaves the heading out.
FramedPanel Panel(Object& parent, std::string name, std::string titleKey, PanelOptions options = {});

/// The scene's container of floating panels, with their background, the glitch effect, the dialog box and the waiting
/// window. The first call builds it, and every scene that may show a dialog makes one.
UI::FloatingPanelParent& Panels(Scene& scene);

/// Makes a state one of the scene's floating panels, hidden until it is entered. Its object goes below `Panels(scene)`.
/// Use it directly for a panel that has no frame or an animator of its own.
void AddFloatingPanel(Scene& scene, UI::FloatingPanel& state);

template <class T>
struct ModalPanel : FramedPanel {
    T& state;
};

namespace Detail {
FramedPanel ModalFrame(Scene& scene, std::string name, std::string titleKey, PanelOptions options);
void WireModal(Scene& scene, const FramedPanel& panel, UI::FloatingPanel& state);
} // namespace Detail

/// A framed panel with its state. The close button, the back key and the background ask it to close; an
/// `AnimatedPopup` also gets its skip and its `SetDone`. The bottom buttons are the caller's to connect.
template <std::derived_from<UI::FloatingPanel> T>
ModalPanel<T> Modal(Scene& scene, std::string name, std::string titleKey, PanelOptions options = {}) {
    const FramedPanel panel = Detail::ModalFrame(scene, std::move(name), std::move(titleKey), std::move(options));
    T& state = panel.root.Add<T>();
    Detail::WireModal(scene, panel, state);
    return {panel, state};
}

} // namespace Morvale::Halcyn::Scenes::Theme
