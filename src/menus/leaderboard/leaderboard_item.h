#pragma once

#include "ui/widgets/dynamic_scroll_rect.h"

namespace Morvale::Halcyn::Menus {

class LeaderboardCommon;

/// One line of a leaderboard.
class LeaderboardItem : public Component, public UI::IDynamicScrollable {
public:
    Ref<Image> medalImage, backgroundImage;
    Ref<RichText> rankText;
    Ref<RichText> playerNameText; ///< must be literal: the names come from the server
    Ref<LeaderboardCommon> parent;

    /// A row past the end shows its rank alone; one before the first is hidden.
    void UpdateContent(int row) override;
};

/// A line of the full list.
class LeaderboardPanelItem final : public LeaderboardItem {
public:
    static constexpr Color myScoreColor = Color::Hex(0x3de8a0);

    Ref<RichText> scoreText;

    void UpdateContent(int row) override;
};

} // namespace Morvale::Halcyn::Menus
