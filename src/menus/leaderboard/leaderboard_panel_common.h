#pragma once

#include "ui/widgets/better_button.h"
#include "ui/widgets/dynamic_scroll_rect.h"

namespace Morvale::Halcyn::Menus {

using LeaderboardMoveButton = UI::ImageBetterButton;

/// The list of every ranked player, rebuilt at each activation from the rows that are held then.
class LeaderboardPanelCommon final : public Component {
public:
    Template itemTemplate; ///< has a `LeaderboardPanelItem`
    Ref<LeaderboardMoveButton> moveToTopLButton, moveToMeLButton, moveToBottomLButton;
    Ref<UI::DynamicScrollRect> scrollRect;
    Ref<RichText> difficultyText;
    Curve moveCurve = Curve::EaseInOut(0, 0, 1, 1);
    float itemHeight = 0;
    float timeToMove = 0.5f;                ///< seconds
    Ref<LayoutRect> moveToMeButton;         ///< marks the player's place beside the list
    Vec2 moveToMeButtonPositionRange{1, 0}; ///< its vertical anchor at the first rank and at the last

    void MoveToTop() { scrollRect->MoveToStart(timeToMove, moveCurve); }
    void MoveToMe();
    void MoveToBottom() { scrollRect->MoveToEnd(timeToMove, moveCurve); }
    void TeleportToMe();
    void Clear() { scrollRect->Clear(); }
    /// Switches off the buttons whose row is in view.
    void OnScroll(Vec2 position = {});

    void OnActivate() override;

private:
    void OpenList();
    void PlaceMarker();
};

} // namespace Morvale::Halcyn::Menus
