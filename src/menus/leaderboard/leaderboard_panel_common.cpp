/*
 * Lays out the full list from the rows LeaderboardCommon holds, opens it at the player's row and
 * places a marker beside it. Nothing is fetched here. The jump to the player waits until the
 * scroll list reports that it is built, and from then on OnScroll sets the move buttons by what is
 * in view.
 */
#include "menus/leaderboard/leaderboard_panel_common.h"

#include "engine/canvas/rich_text.h"
#include "framework/localization/localization_manager.h"
#include "framework/utils/string_utils.h"
#include "menus/leaderboard/leaderboard_common.h"
#include "menus/leaderboard/leaderboard_item.h"

namespace Morvale::Halcyn::Menus {

void LeaderboardPanelCommon::OnActivate() {
    const std::string_view name = NameOf(Difficulty::Current());
    difficultyText->SetText(StringUtils::ToUpper(Localize("MAIN_MENU_" + StringUtils::ToUpper(name), name)));
    OpenList();
    PlaceMarker();
}

void LeaderboardPanelCommon::OpenList() {
    Clear();
    const auto onBuilt = [this] {
        // The jump comes first, so that the buttons are set for the position it leads to.
        TeleportToMe();
        OnScroll();
    };
    scrollRect->Init<LeaderboardPanelItem>(
        itemTemplate, itemHeight, LeaderboardCommon::PlayersLength(), onBuilt,
        [](LeaderboardPanelItem& line) { line.parent = LeaderboardCommon::instance(); });
}

void LeaderboardPanelCommon::PlaceMarker() {
    const int rank = LeaderboardCommon::MyRank(), count = LeaderboardCommon::PlayersLength();
    // Hidden at the first and last rows, and for a player without a rank, whose -1 fails the first
    // test.
    moveToMeButton->GetObject().SetActive(rank > 0 && rank < count - 1);
    // An empty list would make the share below a division by zero.
    if (count == 0)
        return;
    // Row 25 of 100 gives a share of 0.25, which the default range of 1 to 0 turns into an anchor
    // at 0.75, a quarter of the way down.
    const float share = static_cast<float>(rank) / static_cast<float>(count);
    const Vec2 anchor(0.5f, Lerp(moveToMeButtonPositionRange.x, moveToMeButtonPositionRange.y, share));
    moveToMeButton->SetAnchors(anchor, anchor);
}

void LeaderboardPanelCommon::MoveToMe() {
    scrollRect->MoveTo(LeaderboardCommon::MyRank(), timeToMove, moveCurve);
}

void LeaderboardPanelCommon::TeleportToMe() {
    scrollRect->TeleportTo(LeaderboardCommon::MyRank());
}

void LeaderboardPanelCommon::OnScroll(Vec2) {
    moveToTopLButton->SetInteractable(!scrollRect->IsVisible(0));
    moveToBottomLButton->SetInteractable(!scrollRect->IsVisible(LeaderboardCommon::PlayersLength() - 1));
    if (const int rank = LeaderboardCommon::MyRank(); rank >= 0)
        moveToMeLButton->SetInteractable(!scrollRect->IsVisible(rank));
}

} // namespace Morvale::Halcyn::Menus
