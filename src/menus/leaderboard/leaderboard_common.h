#pragma once

#include "engine/canvas/sprite.h"
#include "engine/canvas/text_format.h"
#include "online/network/halcyn_level/leaderboard_infos.h"
#include "online/network/halcyn_level/response_handler.h"
#include "ui/panels/halcyn_floating_panel.h"

namespace Morvale::Halcyn::Menus {

class LeaderboardItem;

/// The main menu's three lines around the player's rank in the current difficulty. Rows are counted from 0.
class LeaderboardCommon final : public Online::ResponseHandler<Online::LeaderboardInfos> {
public:
    enum class ConnectionState { Connecting, Success, Failure, NotYetRanked, EasyMode };

    struct LeaderboardDesign {
        Sprite medalImage;
        FontMaterial playerNameMaterial;
        Color backgroundColor;
    };

    struct ActiveStateObjects {
        ConnectionState state;
        Ref<Object> gameObject;
    };

    Ref<LeaderboardItem> myItem, topItem, bottomItem; ///< siblings in a column of their own
    Ref<Button> bigLeaderboardButton;
    Ref<UI::HalcynFloatingPanel> halcynPanel;
    LeaderboardDesign myDesign;
    std::vector<LeaderboardDesign> itemDesigns; ///< from the first rank; the last serves all the others
    std::vector<ActiveStateObjects> activeStateObjects;

    /// The one that woke last.
    static Ref<LeaderboardCommon>& instance() { return Global<Ref<LeaderboardCommon>>(); }

    /// Null outside the list.
    static const Online::LeaderboardPlayer* Item(int row);
    static int PlayersLength();
    /// -1 for a player who is not in the list.
    static int MyRank();
    static bool IsMe(int row) { return row == MyRank(); }
    static bool IsEasy() { return Difficulty::Current() == DifficultyLevel::Easy; }

    /// Asks for fresh rows unless the last ones are recent, and shows what is known meanwhile.
    void GetLeaderboard(bool forceGet);
    void SetState(ConnectionState state);
    ConnectionState CurrentState() const { return currentState; }

    void OnWake() override;
    void OnDeactivate() override;

private:
    void OnActivated() override;
    void HandleRequest(bool success) override;
    void ShowLines();

    ConnectionState currentState = ConnectionState::Connecting;
    bool previousRequestSucceeded = false;
};

} // namespace Morvale::Halcyn::Menus
