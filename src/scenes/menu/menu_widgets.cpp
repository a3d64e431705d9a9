/*
 * Provides the menu's shared widgets and the small mechanism that keeps them up to date.
 * KeepShowing attaches a component that runs a callback, so a widget can mirror a value without a
 * signal for its changes; TintByDifficulty is built on it. The other functions wire sounds, name
 * text keys and compose panels and cards from the theme's parts.
 */
#include "scenes/menu/menu_widgets.h"

#include "data/difficulty/difficulty.h"
#include "framework/utils/string_utils.h"

namespace Morvale::Halcyn::Scenes {

using namespace Theme;

namespace {

class Mirror final : public Component {
public:
    explicit Mirror(std::function<void()> show) : show(std::move(show)) {}

    // Runs at once on activation, so old contents are not left standing until the first late
    // frame.
    void OnActivate() override { show(); }
    void OnLateFrame() override { show(); }

private:
    std::function<void()> show;
};

} // namespace

std::string DifficultyKey(DifficultyLevel difficulty) {
    // If NameOf gives "Easy", the key is "MAIN_MENU_EASY".
    return "MAIN_MENU_" + StringUtils::ToUpper(NameOf(difficulty));
}

// The callback lives as long as the rectangle, so what it captures by reference must live as long
// too. It stops while the rectangle is inactive, and it runs every frame, so it should stay cheap.
void KeepShowing(LayoutRect& rect, std::function<void()> show) {
    rect.Add<Mirror>(std::move(show));
}

void TintByDifficulty(Graphic& graphic, float alpha) {
    // Writes the whole colour, so a hue or alpha set elsewhere is overwritten in the next frame.
    KeepShowing(graphic.GetRect(), [&graphic, alpha] { graphic.color = Difficulty::Color().WithAlpha(alpha); });
}

void SoundOn(Signal<>& signal, Component& owner, Presentation::SoundEventType sound) {
    // A new player is added per call, so one owner can serve several signals with different
    // sounds.
    auto& player = owner.GetObject().Add<Presentation::UI_SoundPlay>();
    player.eventType = sound;
    signal.Connect(player, [&player] { player.PlaySFX(); });
}

FramedPanel SidePanel(Object& column, std::string name, std::string titleKey, std::vector<PanelButton> buttons) {
    const FramedPanel panel = Panel(column, std::move(name), std::move(titleKey),
                                    {.size = {0, 0}, .heading = Heading::Band, .buttons = std::move(buttons)});
    // Replaces the padding that the panel came with. The larger third value makes room for the
    // heading's band.
    panel.root.GetObject().Get<VerticalLayout>().padding = {Space::m + Space::xs, Space::m + Space::xs,
                                                            frameUnit + Space::m, Space::m + Space::xs};
    panel.body.GetObject().Get<VerticalLayout>().spacing = Space::s + Space::xs;
    return panel;
}

LocalizedText& TipCard(Object& parent, const std::string& key, std::string_view icon, TextArguments arguments) {
    auto& card = CardRow(parent, key);
    Emblem(card, "Emblem", icon, 60);
    auto& texts = Column(card, "Texts", Space::xs / 2, Anchor::left).Flex();
    Label(texts, key + "_TITLE", Type::button.Sized(18).In(Palette::accent).Left());
    auto& text = KeyedLabel(texts, "Text", key + "_TEXT", Type::body.Sized(18).Left());
    // Has to be read before the move on the next line, which may leave `arguments` empty.
    text.overrideForcedArgs = !arguments.empty();
    text.defaultForcedArgs = std::move(arguments);
    return text;
}

} // namespace Morvale::Halcyn::Scenes
