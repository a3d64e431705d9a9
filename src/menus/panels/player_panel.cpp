/*
 * Turns the stored records into texts, with a dash for most figures that have no value yet.
 * `OnActivate` fills the totals and then runs `ShowRecords` for each difficulty, which gets its
 * column from `TextsOf` and fills the cells by their `StatsPanel` index. The texts change only on
 * activation.
 */
#include "menus/panels/player_panel.h"

#include "data/all_stats.h"
#include "engine/canvas/rich_text.h"
#include "framework/localization/localization_manager.h"
#include "framework/utils/string_utils.h"

namespace Morvale::Halcyn::Menus {

namespace {

constexpr const char* nothing = "-";
constexpr float metersPerKilometer = 1000;

std::string Count(int value) {
    return value <= 0 ? nothing : std::to_string(value);
}

/// Ranks are stored from 0.
std::string Rank(int rank) {
    // Rank 0 reads as 1, and a negative rank means none. The saturating sum keeps the largest int
    // from overflowing.
    return rank < 0 ? nothing : std::to_string(SaturatingAdd(rank, 1));
}

std::string Distance(float meters) {
    // Whole kilometers, cut and not rounded: 2999 meters count as 2. A distance of 500 meters
    // counts as 0 kilometers and does not give the dash.
    return meters <= 0 ? nothing : StringUtils::ToScore(TruncateToInt(meters / metersPerKilometer)) + " KM";
}

std::string ShortTime(float seconds) {
    return seconds <= 0 ? nothing : StringUtils::ToTime(TruncateToInt(seconds), false, true, ":", ":", ":", "");
}

} // namespace

// A member, unlike the helpers above, because it needs `localizedKey` for the days.
std::string PlayerPanel::LongTime(float seconds) const {
    if (seconds <= 0)
        return nothing;
    return StringUtils::ToTime(TruncateToInt(seconds), false, false, Localize(localizedKey), "H", " MIN", "");
}

PlayerPanel::Column& PlayerPanel::TextsOf(DifficultyIndex difficulty) {
    // The order must match the values of `DifficultyIndex`; `at` throws beyond the fourth. The
    // array holds addresses, so the result refers to the member and not to a temporary copy.
    return *std::array{&easyText, &normalText, &hardText, &extremeText}.at(difficulty.value);
}

void PlayerPanel::OnActivate() {
    const RecordStats& records = AllStats::RecordStats();
    Log::Message("{}", records.ToString());
    totalDistanceText->SetText(Distance(records.GetGlobalDistance()));
    totalPlayTimeText->SetText(LongTime(records.GetGlobalPlayTime()));
    coinsCollectedText->SetText(Count(records.GetGlobalSoftCollected()));
    for (const DifficultyLevel difficulty : allDifficultyLevels)
        ShowRecords(difficulty);
}

void PlayerPanel::ShowRecords(DifficultyLevel difficulty) {
    const RecordStats& records = AllStats::RecordStats();
    const RecordPlayTimeByShip& runs = records.recordPlayTimeShipPerDifficulty[difficulty];
    const Column& texts = TextsOf(difficulty);
    texts[runsPlayed]->SetText(Count(records.runsPlayed[difficulty]));
    texts[coinsCollected]->SetText(Count(records.softCollected[difficulty]));
    texts[playTime]->SetText(LongTime(runs.GetDifficultyPlayTime()));
    texts[longestRun]->SetText(ShortTime(runs.GetBestPlayTime()));
    texts[highestRank]->SetText(Rank(records.highestRank[difficulty]));
    texts[highestScore]->SetText(Count(records.highestScore[difficulty]));
    // Shown as it comes, without a check for a missing value here.
    texts[favouriteShip]->SetText(runs.GetFavouriteShip());
}

} // namespace Morvale::Halcyn::Menus
