/*
 * Declares a panel with one column of texts for each of four difficulties and three texts for the
 * totals.
 */
#pragma once

#include "data/difficulty/difficulty_level.h"
#include "ui/panels/floating_panel.h"

namespace Morvale::Halcyn::Menus {

/// The record book.
class PlayerPanel final : public UI::FloatingPanel {
public:
    // Each value is the index of a cell. `favouriteShip` has to stay last, since `Column` takes
    // its size from it: 6 + 1 = 7.
    enum StatsPanel { runsPlayed, coinsCollected, playTime, longestRun, highestRank, highestScore, favouriteShip };
    using Column = std::array<Ref<RichText>, favouriteShip + 1>;

    Column easyText, normalText, hardText, extremeText;
    Ref<RichText> totalDistanceText, totalPlayTimeText, coinsCollectedText;
    std::string localizedKey; ///< what follows the days of a long time

    Column& TextsOf(DifficultyIndex difficulty);

    void OnActivate() override;

private:
    void ShowRecords(DifficultyLevel difficulty);
    std::string LongTime(float seconds) const;
};

} // namespace Morvale::Halcyn::Menus
