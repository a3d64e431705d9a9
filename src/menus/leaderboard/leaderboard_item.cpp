/*
 * Fills one line of a leaderboard from a row number, and in the full list adds the score for the
 * current difficulty. Players and designs are looked up through the parent, which must be set
 * before the first update.
 */
#include "menus/leaderboard/leaderboard_item.h"

#include "engine/canvas/image.h"
#include "engine/canvas/rich_text.h"
#include "framework/utils/string_utils.h"
#include "menus/leaderboard/leaderboard_common.h"

namespace Morvale::Halcyn::Menus {

void LeaderboardItem::UpdateContent(int row) {
    GetObject().SetActive(row >= 0);
    const auto& designs = parent->itemDesigns;
    // Clamped at both ends: with four designs, row 3 and all later rows take the last, and a
    // hidden row -1 takes the first. There must be at least one design, or at() throws.
    const auto& design = designs.at(std::min(static_cast<std::size_t>(std::max(row, 0)), designs.size() - 1));
    medalImage->sprite = design.medalImage;
    backgroundImage->color = rankText->color = design.backgroundColor;
    playerNameText->material = (parent->IsMe(row) ? parent->myDesign : design).playerNameMaterial;

    const Online::LeaderboardPlayer* player = parent->Item(row);
    rankText->SetText(std::to_string(row + 1));
    playerNameText->SetText(player ? player->nickname : "");
}

void LeaderboardPanelItem::UpdateContent(int row) {
    LeaderboardItem::UpdateContent(row);
    const Online::LeaderboardPlayer* player = parent->Item(row);
    scoreText->SetText(player ? StringUtils::ToScore(player->score.at(DifficultyIndex(Difficulty::Current()).value))
                              : "");
    scoreText->color = parent->IsMe(row) ? myScoreColor : Colors::white;
}

} // namespace Morvale::Halcyn::Menus
