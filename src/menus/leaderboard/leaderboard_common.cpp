/*
 * Fetches the leaderboard and shows three lines of it, or the objects of another state while there
 * are none to show. Activation and a change of difficulty both lead to GetLeaderboard, which asks
 * for an update and shows the rows already held. HandleRequest turns the outcome into a state and,
 * on success, has ShowLines fill the lines. Easy mode makes no request.
 */
#include "menus/leaderboard/leaderboard_common.h"

#include "engine/canvas/control.h"
#include "framework/events/halcyn_object_extensions.h"
#include "menus/leaderboard/leaderboard_item.h"
#include "online/network/halcyn_level/network_manager.h"

namespace Morvale::Halcyn::Menus {

namespace {

using Network = Online::NetworkManagerHalcynLevel;

void AskServer() {
    const auto send = [] { Network::MakeDefaultRequest(Online::eRequest::GetLeaderboard); };
    // Both callbacks are the same, so either outcome of the check sends the same request.
    if (Network::HasBeenAuthenticatedThisSession())
        Network::Instance().CheckMorvaleConnectionAndMakeAction(true, send, send);
    else
        send();
}

} // namespace

const Online::LeaderboardPlayer* LeaderboardCommon::Item(int row) {
    // PlayersLength is 0 while no data is held, so the range test also keeps a null RequestData
    // from being dereferenced.
    return row >= 0 && row < PlayersLength() ? RequestData()->Players()[static_cast<std::size_t>(row)] : nullptr;
}

int LeaderboardCommon::PlayersLength() {
    return RequestData() ? static_cast<int>(RequestData()->Players().size()) : 0;
}

int LeaderboardCommon::MyRank() {
    return RequestData() ? RequestData()->MyRank() : -1;
}

void LeaderboardCommon::OnWake() {
    instance() = *this;
    SetState(ConnectionState::Connecting);
}

void LeaderboardCommon::OnActivated() {
    ResponseHandler::OnActivated();
    Subscribe(*this, Event::OnDifficultyChanged, [this] { GetLeaderboard(false); });
    GetLeaderboard(false);
}

void LeaderboardCommon::OnDeactivate() {
    Unsubscribe(*this, Event::OnDifficultyChanged);
}

void LeaderboardCommon::GetLeaderboard(bool forceGet) {
    if (IsEasy()) {
        SetState(ConnectionState::EasyMode);
        return;
    }
    // Before the request, which may fail at once.
    if (!RequestData())
        SetState(ConnectionState::Connecting);
    // The flag starts as false and a failure clears it, so the first request and the one after a
    // failure are forced.
    RequestUpdate(AskServer, forceGet || !previousRequestSucceeded);
    if (RequestData())
        HandleRequest(true);
}

void LeaderboardCommon::HandleRequest(bool success) {
    previousRequestSucceeded = success;
    if (!success) {
        SetState(ConnectionState::Failure);
    } else if (IsEasy()) {
        // The difficulty may have become easy while the request was under way.
        SetState(ConnectionState::EasyMode);
    } else {
        SetState(ConnectionState::Success);
        ShowLines();
    }
}

void LeaderboardCommon::ShowLines() {
    // Shows three rows in sequence, with the player's in the middle where possible. Of 10 players,
    // row 4 gives rows 3, 4, 5; row 0 gives 0, 1, 2 and row 9 gives 7, 8, 9, with the player's
    // line moved to the top or bottom. Of two players, row 1 gives -1, 0, 1, and the line for -1
    // is hidden. An unranked player gets the top rows.
    const int myRow = std::max(MyRank(), 0);
    std::array lines{topItem, myItem, bottomItem};
    int firstRow = myRow - 1;
    if (myRow == 0) {
        lines = {myItem, topItem, bottomItem};
        firstRow = 0;
    } else if (myRow == PlayersLength() - 1) {
        lines = {topItem, bottomItem, myItem};
        firstRow = myRow - 2;
    }
    for (int place = 0; const auto& line : lines) {
        line->GetObject().SetSiblingIndex(place);
        line->UpdateContent(firstRow + place++);
    }
}

void LeaderboardCommon::SetState(ConnectionState state) {
    using Bottom = UI::HalcynFloatingPanel::BottomBarStyle;
    for (const ActiveStateObjects& entry : activeStateObjects)
        entry.gameObject->SetActive(entry.state == state);
    const bool listed = state == ConnectionState::Success;
    bigLeaderboardButton->SetInteractable(listed);
    halcynPanel->bottomBarStyle = listed ? Bottom::_1button : Bottom::none;
    halcynPanel->Refresh();
    currentState = state;
}

} // namespace Morvale::Halcyn::Menus
