#pragma once

// Small parts that several of the menu's screens and panels share.

#include "presentation/sound/ui_sound_manager.h"
#include "scenes/shortcuts.h"
#include "scenes/theme/frame.h"
#include "scenes/theme/theme.h"

namespace Morvale::Halcyn::Scenes {

/// The key of a difficulty's name, in capitals.
std::string DifficultyKey(DifficultyLevel difficulty);

/// Runs `show` whenever the rectangle is activated and in each of its frames, for what only mirrors the profile.
void KeepShowing(LayoutRect& rect, std::function<void()> show);
/// Keeps the graphic in the current difficulty's hue, at that alpha.
void TintByDifficulty(Graphic& graphic, float alpha = 1);

/// Has a silent control sound whenever it raises that signal.
void SoundOn(Signal<>& signal, Component& owner, Presentation::SoundEventType sound);

/// A frame that is part of the main screen, as high as its body.
Theme::FramedPanel SidePanel(Object& column, std::string name, std::string titleKey,
                             std::vector<Theme::PanelButton> buttons = {});

/// A card with an emblem, a heading and a few lines: the texts of `key` + "_TITLE" and `key` + "_TEXT".
LocalizedText& TipCard(Object& parent, const std::string& key, std::string_view icon, TextArguments arguments = {});

/// A modal panel with one button, "OK", that asks it to close; Return and a controller's A press it too.
template <class T>
Theme::ModalPanel<T> Notice(Scene& scene, std::string name, std::string titleKey, std::string buttonKey,
                            Theme::PanelOptions options) {
    options.buttons = {{"OK", std::move(buttonKey)}};
    auto panel = Theme::Modal<T>(scene, std::move(name), std::move(titleKey), std::move(options));
    panel.frame.onClickButton1.Connect(panel.state, &UI::FloatingPanel::TryClose);
    AddShortcut(panel.frame);
    return panel;
}

} // namespace Morvale::Halcyn::Scenes
