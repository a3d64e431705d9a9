/*
 * Builds a card of tools that starts inactive, and toggles it with a key.
 */
#include "scenes/tool_card.h"

#include "scenes/theme/layout.h"

namespace Morvale::Halcyn::Scenes {

namespace {

class ShownByKey final : public Component {
public:
    ShownByKey(Key key, Object& panel) : key(key), panel(panel) {}

    void OnFrame() override {
        if (Input::Pressed(key))
            panel->SetActive(!panel->ActiveSelf());
    }

private:
    Key key;
    Ref<Object> panel;
};

} // namespace

Object& HiddenCard(Object& screen, Vec2 side, float width) {
    LayoutRect& card = Theme::Card(Theme::SafeArea(screen), "Panel", Theme::Shape::glass).Pin(side, {width, 0});
    Theme::Hug(card, FitSides::Height).GetObject().SetActive(false);
    return card;
}

void ShowByKey(Object& card, Key key) {
    // The listener sits on the parent, since it must keep getting frames while the card itself is
    // inactive; on the card it could hide it but not bring it back.
    card.Parent()->Add<ShownByKey>(key, card);
}

} // namespace Morvale::Halcyn::Scenes
