/*
 * Builds the panel that asks which of two saves to keep, the local one or the server's. AddEntry
 * makes a card for either side, giving it the localization keys and the text styles for both
 * selection states. A press on a card calls PlaceSelectedImage with that card's side, and the
 * outline made here is the image it places.
 */
#include "scenes/menu/menu_scene.h"

#include "menus/panels/save_conflict.h"
#include "scenes/menu/menu_widgets.h"
#include "scenes/menu/shared_panels.h"

namespace Morvale::Halcyn::Scenes {

using namespace Theme;
using namespace Menus;

namespace {

// Shared by the cards and the selection outline, so that the outline fits whichever card it is
// placed on.
constexpr Vec2 entrySize{340, 290};

UI_SaveOption& AddEntry(Object& row, SaveConflict& state, bool local) {
    auto& card = Card(row, local ? "LocalSave" : "ServerSave").Sized(entrySize);
    card.GetObject().Get<VerticalLayout>().align = Anchor::center;
    Emblem(card, "Emblem", local ? "device" : "cloud", 68);
    auto& entry = card.Add<UI_SaveOption>();
    entry.titleText = KeyedLabel(card, "Title", {}, Type::button);
    entry.levelText = KeyedLabel(card, "Level", {}, Type::heading.In(Palette::gold));
    entry.playTimeText = KeyedLabel(card, "PlayTime", {}, Type::body.Sized(18));
    entry.saveText = KeyedLabel(card, "Date", {}, Type::caption);
    Divider(card);
    entry.selectText = KeyedLabel(card, "Select", "CONFLICT_SELECT", Type::button.Sized(17));
    entry.normalTextStyle = {{}, Palette::disabled};
    entry.selectedTextStyle = {FontMaterial::Glow(Palette::accent.WithAlpha(0.6f)), Palette::accent};

    entry.saveTitleKey = local ? "CONFLICT_LOCAL" : "CONFLICT_SERVER";
    entry.saveKey = "CONFLICT_DATE";
    entry.levelKey = "CONFLICT_LEVEL";
    entry.playTimeKey = "CONFLICT_PLAY_TIME";
    entry.daysSeparatorKey = "TIME_DAYS";
    entry.hoursSeparatorKey = "TIME_HOURS";
    entry.minutesSeparatorKey = "TIME_MINUTES";

    // The side is captured by value because it is a parameter, gone by the time of a press. The
    // state is captured by reference and belongs to the panel that holds the button.
    auto& button = Pressable(card).OnClick(state, [&state, local] { state.PlaceSelectedImage(local); });
    SoundOn(button.onClick, state, Presentation::SoundEventType::button_minor);
    return entry;
}

} // namespace

void AddSaveConflictPanel(Scene& scene) {
    const auto panel = Modal<SaveConflict>(scene, "SaveConflictPanel", "CONFLICT_TITLE",
                                           {.size = {780, 0}, .heading = Heading::Plate, .closable = false});
    SaveConflict& state = panel.state;
    Label(panel.body, "CONFLICT_TEXT");
    auto& row = Row(panel.body, "Saves", Space::l);
    // A braced list is evaluated from left to right, so the local card is created first and is
    // first in the row as well as in saveOptions.
    state.saveOptions = {AddEntry(row, state, true), AddEntry(row, state, false)};
    // Created after the cards and sized like them, since its default size would follow neither.
    state.selectedImage = Plate(row, "Selection", Shape::boldOutline, Palette::accent);
    state.selectedImage->GetRect().Sized(entrySize);
    Label(panel.body, "CONFLICT_HINT", Type::caption);
}

} // namespace Morvale::Halcyn::Scenes
