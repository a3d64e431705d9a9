/*
 * Builds the player's modal: a summary row with the editable name and three totals, then a table
 * of records with one column per difficulty. BuildPlayerPanel makes the modal and hands its state
 * down. The helpers create the value texts empty and store them in that state, which is how the
 * figures are filled in later. The order of the table's lines is part of this contract, because a
 * line's position is also its index in the state.
 */
#include "scenes/menu/menu_scene.h"

#include "menus/panels/player_panel.h"
#include "menus/widgets/ui_rename_player.h"
#include "scenes/menu/menu_widgets.h"

namespace Morvale::Halcyn::Scenes {

using namespace Theme;
using namespace Menus;

namespace {

constexpr float rowHeight = 38;
constexpr float captionWidth = 250;

void AddIdentity(Object& row) {
    LevelBadge(row, 92);
    constexpr Vec2 fieldSize{Size::field.x + Space::l,
                             Size::field.y}; ///< room for the widest name at the smallest size
    auto& column = Column(row, "Identity", Space::xs, Anchor::left).Sized({fieldSize.x, 0});
    Label(column, "PLAYER_NAME", Type::overline.Left());
    auto& field = Theme::TextField(column, "Nickname", "PLAYER_NAME_HINT");
    field.GetRect().Sized(fieldSize);
    constexpr float iconSize = 18, iconInset = Space::s + Space::xs;
    Icon(field.GetObject(), "edit", iconSize, Palette::steel)
        .GetRect()
        .Pin(Anchor::right, Vec2(iconSize), {-iconInset, 0});
    // The longest name shrinks to fit, short of the pencil.
    field.label->AutoSize(Type::smallest);
    // The right inset is the pencil's own inset, its width and a small gap, so a long name ends
    // before the pencil rather than under it.
    RectOf(*field.label->GetObject().Parent()).Stretch({iconInset, iconInset + iconSize + Space::xs, 0, 0});

    auto& rename = column.Add<UI_RenamePlayer>();
    rename.inputField = field;
    // Edits go to OnEdit as they are typed, while Rename waits for the end of editing. The
    // component needs its inputField before either signal can arrive.
    field.onValueChanged.Connect(rename, &UI_RenamePlayer::OnEdit);
    field.onEndEdit.Connect(rename, &UI_RenamePlayer::Rename);
}

RichText& AddTotal(Object& row, std::string key) {
    // The key is copied into the card's name here and moved into the label below, so nothing after
    // that label may read it.
    auto& card = Card(row, key + "_Total").Flex();
    card.GetObject().Get<VerticalLayout>().align = Anchor::center;
    Label(card, std::move(key), Type::overline);
    return Text(card, "Value", {}, Type::number.Sized(24));
}

LayoutRect& TableRow(Object& table, std::string name) {
    return Row(table, std::move(name), Space::s, Anchor::left, {Space::m, 0}).Sized({0, rowHeight});
}

void AddRecords(Object& body, PlayerPanel& state) {
    constexpr std::pair<const char*, const char*> lines[]{
        {"PLAYER_RUNS", "flag"},        {"PLAYER_COINS", "soft"},       {"PLAYER_TIME", "clock"},
        {"PLAYER_LONGEST", "distance"}, {"PLAYER_RANK", "leaderboard"}, {"PLAYER_SCORE", "trophy"},
        {"PLAYER_SHIP", "garage"}};
    auto& table = Column(body, "Records", Space::xs / 2);
    auto& header = TableRow(table, "Difficulties");
    // As wide as the caption of the rows below, so that the flexible cells of header and rows
    // share out the same width and their columns line up.
    Spacer(header, captionWidth);
    for (const DifficultyLevel level : allDifficultyLevels)
        Label(header, DifficultyKey(level), Type::button.Sized(18).In(Palette::Of(level))).GetRect().Flex();

    // The counter is the slot of this line in TextsOf. Reordering the lines or adding one has to
    // go together with the code that fills those slots.
    for (std::size_t stat = 0; const auto& [key, icon] : lines) {
        auto& row = TableRow(table, key);
        if (stat % 2 == 0)
            Plate(row, "Band", Shape::chip, Palette::surface.WithAlpha(0.7f));
        auto& caption = Row(row, "Caption", Space::s + Space::xs, Anchor::left).Sized({captionWidth, 0});
        Icon(caption, icon, 22, Palette::steel);
        Label(caption, key, Type::body.Sized(18).In(Palette::muted).Left().Wrapped(false)).GetRect().Flex();
        for (const DifficultyLevel level : allDifficultyLevels) {
            auto& value = Text(row, std::string(NameOf(level)) + "Record", {}, Type::number.Sized(19)).Literal();
            value.GetRect().Flex();
            state.TextsOf(level).at(stat) = value;
        }
        ++stat;
    }
}

} // namespace

void BuildPlayerPanel(MenuScene& menu) {
    const auto panel = Modal<PlayerPanel>(menu.scene, "PlayerPanel", "PLAYER_TITLE", {.size = {1040, 0}});
    PlayerPanel& state = panel.state;
    state.localizedKey = "TIME_DAYS";
    auto& top = Row(panel.body, "Summary");
    AddIdentity(top);
    state.totalDistanceText = AddTotal(top, "PLAYER_TOTAL_DISTANCE");
    state.totalPlayTimeText = AddTotal(top, "PLAYER_TOTAL_TIME");
    state.coinsCollectedText = AddTotal(top, "SHOP_SECTION_SOFT");
    AddRecords(panel.body, state);
}

} // namespace Morvale::Halcyn::Scenes
