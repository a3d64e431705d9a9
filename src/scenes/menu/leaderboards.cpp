/*
 * Builds the two views of the ranking: a small panel in a column of the main screen and a modal
 * panel with the full list. The builders create the objects and leave references to them in the
 * fields of a board or list component. In the small panel one object stands for one connection
 * state, entered with it in activeStateObjects: the short list for Success, a status row for
 * Connecting, Failure and EasyMode. Both views make their lines with the same helper, and values
 * that change later are polled through KeepShowing.
 */
#include "scenes/menu/menu_scene.h"

#include "data/all_stats.h"
#include "framework/utils/string_utils.h"
#include "menus/leaderboard/leaderboard.h"
#include "menus/leaderboard/leaderboard_common.h"
#include "menus/leaderboard/leaderboard_item.h"
#include "menus/leaderboard/leaderboard_panel_common.h"
#include "menus/states/main_menu.h"
#include "online/network/halcyn_level/network_manager.h"
#include "scenes/menu/main_screen.h"
#include "scenes/menu/menu_widgets.h"

namespace Morvale::Halcyn::Scenes {

using namespace Theme;
using namespace Menus;
using ConnectionState = LeaderboardCommon::ConnectionState;

namespace {

constexpr float shortLineHeight = 32, longLineHeight = 44;
constexpr Color silver = Color::Hex(0xd5e2f2), bronze = Color::Hex(0xe8985a);

// Lays out what both kinds of line share. `Line` is the component that takes the references, so it
// needs fields of these names. The children run from left to right in the order in which they are
// added, so a caller that wants a score adds it afterwards.
template <class Line>
Line& MakeLine(LayoutRect& root, float fontSize) {
    root.Add<HorizontalLayout>(Space::s + Space::xs, Margins(Space::s + Space::xs, 0), Anchor::left);
    Line& line = root.Add<Line>();
    line.backgroundImage = Plate(root, "Background", Shape::chip);
    line.backgroundImage->tint.a = 0.14f;
    line.medalImage = Icon(root, "medal", fontSize + 2);
    line.rankText = Text(root, "Rank", {}, Type::number.Sized(fontSize).Right());
    // The width follows the font: 46.8 at size 18. As it is fixed and the text is aligned right,
    // the ranks of lines of one font size end at the same place and their names start at the same
    // place.
    line.rankText->GetRect().Sized({2.6f * fontSize, 0});
    line.playerNameText = Text(root, "Name", {}, Type::body.Sized(fontSize).Left().Wrapped(false)).Literal();
    line.playerNameText->ellipsis = true;
    // The name takes the width that is left. It doesn't wrap, so a long one ends in an ellipsis
    // instead of pushing a score off the line.
    line.playerNameText->GetRect().Flex();
    // The medal copies the rank's colour, so code that recolours a line sets rankText, and a
    // colour set on the medal itself doesn't last.
    KeepShowing(root, [&line] { line.medalImage->color = line.rankText->color; });
    return line;
}

// Serves the full list as its itemTemplate, so it has to turn a bare object into a complete line.
void FullListLine(Object& object) {
    object.name = "Line";
    auto& line = MakeLine<LeaderboardPanelItem>(RectOf(object), Type::number.size);
    line.scoreText = Text(object, "Score", {}, Type::number.Right());
}

// Adds a row with an icon and a text and ties it to `state`. An empty icon name gives a spinner
// instead, for a state that is still in progress.
void AddStatus(Object& body, LeaderboardCommon& board, ConnectionState state, std::string key, std::string_view icon) {
    auto& row = Row(body, key + "_Status", Space::s + Space::xs, Anchor::left).Sized({0, Size::control});
    if (icon.empty())
        Spinner(row, Space::l);
    else
        Icon(row, icon, Space::l, Palette::steel);
    // The key is moved away here, so the row's name, which is made from it, has to be built first.
    Label(row, std::move(key), Type::caption.Left()).GetRect().Flex();
    board.activeStateObjects.push_back({state, row.GetObject()});
}

void AddStatuses(Object& body, LeaderboardCommon& board) {
    AddStatus(body, board, ConnectionState::Connecting, "LEADERBOARD_CONNECTING", {});
    // Asked once, while the scene is being built. Without the network, Failure and EasyMode share
    // one text but still need a row each, because an entry in activeStateObjects pairs one state
    // with one object.
    if (Online::NetworkManagerHalcynLevel::NetworkIsActivated()) {
        AddStatus(body, board, ConnectionState::Failure, "LEADERBOARD_FAILURE", "offline");
        AddStatus(body, board, ConnectionState::EasyMode, "LEADERBOARD_EASY", "info");
    } else {
        for (const ConnectionState state : {ConnectionState::Failure, ConnectionState::EasyMode})
            AddStatus(body, board, state, "LEADERBOARD_OFFLINE", "offline");
    }
}

void AddBestScore(Object& body) {
    auto& best = StatLine(body, "LEADERBOARD_MY_BEST", "trophy");
    best.color = Palette::gold;
    KeepShowing(best.GetRect(), [&best] {
        // The current difficulty is looked up at each run, so a switch of difficulty changes the
        // figure without a signal. A score of 0 counts as no score and shows as a dash.
        const int score = AllStats::RecordStats().highestScore[Difficulty::Current()];
        best.SetText(score > 0 ? StringUtils::ToScore(score) : "-");
    });
}

void AddShortList(Object& body, LeaderboardCommon& board, MainMenu& state) {
    auto& list = Column(body, "ShortList", 0);
    auto& lines = Column(list, "Lines", Space::xs);
    // These are pointers to the board's own fields, so the loop fills in the board and not copies.
    // Their order is the order of the lines from top to bottom.
    for (Ref<LeaderboardItem>* line : {&board.topItem, &board.myItem, &board.bottomItem}) {
        *line = MakeLine<LeaderboardItem>(AddRect(lines, "Line").Sized({0, shortLineHeight}), 18);
        (*line)->parent = board;
    }
    board.bigLeaderboardButton = Pressable(list, Shape::chip).OnClick(state, &MainMenu::OnClickLeaderBoard);
    board.activeStateObjects.push_back({ConnectionState::Success, list.GetObject()});
}

void AddMoveButtons(Object& row, LeaderboardPanelCommon& list) {
    const auto add = [&](Object& parent, std::string name, std::string_view icon, auto move) -> LeaderboardMoveButton& {
        auto& button = IconButton(parent, std::move(name), icon);
        // The sound players go on the list's object, one for each of the three buttons.
        SoundOn(button.OnClick(list, move).onClick, list, Presentation::SoundEventType::button_minor);
        return button;
    };
    auto& side = Column(row, "Moves", Space::s).Sized({Size::control, 0});
    list.moveToTopLButton = add(side, "ToTop", "to_top", &LeaderboardPanelCommon::MoveToTop);
    auto& rail = AddRect(side, "Rail").Flex();
    Plate(rail, "Line", {}, Palette::line).GetRect().Span({0.5f, 0}, {0.5f, 1}, {-1, 0});
    // Inset by half a button at its top and bottom, so that a button centred on either end of it
    // still lies within the rail.
    auto& travel = AddRect(rail, "Travel").Stretch({0, Size::control / 2});
    list.moveToMeLButton = add(travel, "ToMe", "player", &LeaderboardPanelCommon::MoveToMe);
    // The list gets this button twice: as a button above and as a rectangle here, which is what it
    // takes to place it along the rail.
    list.moveToMeButton = list.moveToMeLButton->GetRect();
    list.moveToBottomLButton = add(side, "ToBottom", "to_bottom", &LeaderboardPanelCommon::MoveToBottom);
}

} // namespace

void AddSmallLeaderboard(Object& column, MainMenu& state) {
    const FramedPanel panel =
        SidePanel(column, "SmallLeaderboard", "LEADERBOARD_TITLE", {{"Leaderboard", "LEADERBOARD_SEE_ALL"}});
    auto& board = panel.root.Add<LeaderboardCommon>();
    board.halcynPanel = panel.frame;
    board.myDesign.playerNameMaterial = FontMaterial::Glow(Palette::positive, 0.4f);
    board.itemDesigns = {{IconSprite("crown"), {}, Palette::gold},
                         {IconSprite("medal"), {}, silver},
                         {IconSprite("medal"), {}, bronze},
                         {IconSprite("player"), {}, Palette::steel}};
    AddBestScore(panel.body);
    AddShortList(panel.body, board, state);
    AddStatuses(panel.body, board);
    panel.frame.onClickButton1.Connect(state, &MainMenu::OnClickLeaderBoard);

    auto& padding = panel.root.GetObject().Get<VerticalLayout>().padding;
    // `plain` is a copy of the padding taken at build time, so the panel can return to it when the
    // state is no longer Success. The layout is held by reference and belongs to the same object
    // as the panel's root, which also carries this callback.
    KeepShowing(panel.root, [&board, &padding, plain = padding.bottom] {
        padding.bottom = board.CurrentState() == ConnectionState::Success ? frameUnit + Space::s : plain;
    });
}

void BuildLeaderboardPanel(MenuScene& menu) {
    const auto panel =
        Modal<Leaderboard>(menu.scene, "LeaderboardPanel", "LEADERBOARD_TITLE", {.size = {720, Size::tallestPanel}});
    auto& list = panel.root.Add<LeaderboardPanelCommon>();
    list.difficultyText = Text(panel.body, "Difficulty", {}, Type::button);
    TintByDifficulty(*list.difficultyText);

    auto& row = Row(panel.body, "List", Space::s).Flex();
    list.scrollRect = RecyclingList(row, "Players");
    list.scrollRect->onValueChanged.Connect(list, &LeaderboardPanelCommon::OnScroll);
    list.itemTemplate = FullListLine;
    list.itemHeight = longLineHeight;
    AddMoveButtons(row, list);

    auto& empty = Label(row, "LEADERBOARD_EMPTY", Type::body.In(Palette::muted));
    // Out of the layout, the text lies across the row and takes no width from the list and the
    // move buttons.
    empty.GetRect().IgnoreLayout().Stretch(Margins(Space::l, 0));
    // Runs on the row and not on the label: an inactive label would get no more frames and could
    // not switch itself on again once the list is empty.
    KeepShowing(row, [&empty] { empty.GetObject().SetActive(LeaderboardCommon::PlayersLength() == 0); });
}

} // namespace Morvale::Halcyn::Scenes
