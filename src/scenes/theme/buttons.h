#pragma once

#include "scenes/theme/layout.h"
#include "ui/widgets/better_button.h"
#include "ui/widgets/halcyn_button.h"

namespace Morvale::Halcyn::Scenes::Theme {

// `name` is the object's, `key` a localization key and `icon` a name for `IconSprite`. Every button has its hover,
// pressed and disabled looks, and vibrates. Resize one with `GetRect().Sized(...)`.

// These play the standard click.

/// Outlined; `SetColor` makes it red or green.
UI::HalcynButton& Button(Object& parent, std::string name, std::string key, std::string_view icon = {});
/// Filled with the accent colour: the one action that a screen leads to.
UI::HalcynButton& MainButton(Object& parent, std::string name, std::string key, std::string_view icon = {});
UI::HalcynButton& DangerButton(Object& parent, std::string name, std::string key, std::string_view icon = {});
UI::HalcynButton& SmallButton(Object& parent, std::string name, std::string key, std::string_view icon = {});
/// A currency's icon and a plain text.
UI::HalcynButton& PriceButton(Object& parent, std::string name, UI::HalcynButton::Icon currency,
                              std::string price = {});
/// Sets the icon right beside the label, as a price button has it, in place of at the button's left end.
void CentreContents(UI::HalcynButton& button);

// These are silent: their owner plays its own sound.

UI::ImageBetterButton& IconButton(Object& parent, std::string name, std::string_view icon, float size = Size::control,
                                  Color color = Palette::steel);
/// An icon over a word.
UI::ImageBetterButton& TileButton(Object& parent, std::string name, std::string key, std::string_view icon);
/// Makes a card or any other rectangle a button.
Engine::Button& Pressable(LayoutRect& rect, std::string_view shape = Shape::solid);

/// A tile without its button, for a `BetterButton` of another kind: give it `background` and these aspects.
struct Tile {
    LayoutRect& root;
    Image& background;
    Image& icon;
    RichText& label;
};
Tile TileFace(Object& parent, std::string name, std::string key, std::string_view icon);

struct ButtonAspects {
    UI::ImageAspect normal, pressed, disabled;
};
ButtonAspects AspectsIn(Color color = Palette::steel);

/// Gives the `Clickable` of that rectangle a light of that shape under the pointer, and vibration. The contents are
/// dimmed while it is not interactable.
void AddFeedback(LayoutRect& rect, std::string_view shape = Shape::solid, std::vector<Ref<Graphic>> contents = {});

/// The top left of a full screen: a button named "Back" and the screen's title. Gives the button.
UI::ImageBetterButton& Header(Object& screen, std::string titleKey);

} // namespace Morvale::Halcyn::Scenes::Theme
