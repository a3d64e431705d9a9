/*
 * Builds the fields of the game's small posts and reacts to their answers. The default fields say
 * who the player is, and SendRecord adds what belongs to one record. A score that the server
 * accepts leads to a refresh of the leaderboard, and the renaming signal leads to a nickname post.
 */
#include "online/network/halcyn_level/game_requests.h"

#include "data/all_stats.h"
#include "engine/math/random.h"
#include "menus/widgets/ui_rename_player.h"
#include "online/network/halcyn_level/leaderboard_request.h"
#include "online/network/middle_level/network_manager.h"

namespace Morvale::Halcyn::Online {
namespace {

using Manager = NetworkManagerMiddleLevel;

/// The server names a file after it.
bool IsOutsideNicknameAlphabet(char c) {
    // Plain ASCII ranges do not depend on the locale. Every byte of an accented UTF-8 letter falls
    // outside them, so such a letter disappears whole instead of leaving half a character.
    const bool alphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    return !alphanumeric && std::string_view("-_#@").find(c) == std::string_view::npos;
}

/// JSON has no spelling for what is not finite.
std::string Decimal(float value) {
    // NaN and the infinities become 0. A whole number that is formatted without a point or
    // exponent gets ".0", so 12 is sent as 12.0, while 1e+20 stays as it is.
    std::string text = fmt::format("{}", std::isfinite(value) ? value : 0);
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

std::string ToJson(const RunData& run) {
    // Doubled braces are the format's escape for a literal one. The values are matched by position
    // alone, so a new field must be inserted at the same place in the text and in the arguments.
    return fmt::format(R"({{"score":{},"timespent":{},"distanceCovered":{},"averageSpeed":{},"timesBraked":{},)"
                       R"("stagesReached":{},"enemiesGrazed":{},"coinsCollected":{},"bonusUsed":{},)"
                       R"("multiplikatorsUsed":{},"magnetsUsed":{},"shieldsUsed":{},"slowmosUsed":{},)"
                       R"("shockwavesUsed":{},"usedRevive":{}}})",
                       run.score, Decimal(run.timespent), Decimal(run.distanceCovered), Decimal(run.averageSpeed),
                       run.timesBraked, run.stagesReached, run.enemiesGrazed, run.coinsCollected, run.bonusUsed,
                       run.multiplikatorsUsed, run.magnetsUsed, run.shieldsUsed, run.slowmosUsed, run.shockwavesUsed,
                       run.usedRevive);
}

} // namespace

void TestRequestHalcynLevel::OnSuccess(const Fields& response, const Parameters&) {
    Log::Message("'Test' request succeeded ! output1 : {}. output2 : {}", response.At("output1"),
                 response.At("output2"));
}

Fields ReportBugRequestHalcynLevel::GetDefaultPostParams() const {
    constexpr int unknownIDs = std::numeric_limits<int>::max() - 1;
    // A report can be sent before the save is loaded or the player authenticated, so each half of
    // the name has a fallback. The random number keeps the reports of unknown players from sharing
    // one name, barring a chance collision.
    std::string fileName = fmt::format(
        "{}_{}", AllStats::DataAreLoaded() ? AllStats::Global().PlayerName.Value() : "SaveNotEvenLoaded",
        Manager::IsAuthenticated() ? Manager::PlayerID() : fmt::format("Unknown{}", Random::Range(0, unknownIDs)));
    // Filters the joined text, so the ID is covered as well as the name: "Zoé" with ID 42 becomes
    // "Zo_42".
    std::erase_if(fileName, IsOutsideNicknameAlphabet);
    return {{"fileName", fileName}};
}

void SendRunDataRequestHalcynLevel::SendRecord(DifficultyLevel difficulty) {
    const RecordStats& records = AllStats::RecordStats();
    // The score and the run are read for the same difficulty, so they describe one record. The
    // player's ID is left to GetDefaultPostParams.
    Manager::MakeRequestWithOverridenParameters(
        eRequest::SendGameResults, {{"difficulty", std::to_string(static_cast<int>(difficulty))},
                                    {"newBestScore", std::to_string(records.highestScore[difficulty].Value())},
                                    {"jsonRunData", ToJson(records.runData.GetRunData(difficulty))}});
}

Fields SendRunDataRequestHalcynLevel::GetDefaultPostParams() const {
    return {{"playerID", Manager::PlayerID()}};
}

void SendRunDataRequestHalcynLevel::OnSuccess(const Fields& response, const Parameters&) {
    // Only "0" means that the server kept its score; any other value refreshes the leaderboard.
    if (response.At("changed") == "0")
        Log::Warning("Le score n'a pas changé en BDD. Il était plus élevé (ou égal) sur celle-ci. Ou éventuellement "
                     "joueur banni");
    else
        GetLeaderboardRequestHalcynLevel::Refresh();
}

void ChangeNicknameRequestHalcynLevel::OnWake() {
    Menus::UI_RenamePlayer::OnChangeNickName().Connect(*this, &ChangeNicknameRequestHalcynLevel::ChangeNickname);
}

void ChangeNicknameRequestHalcynLevel::ChangeNickname() {
    if (Manager::HasBeenAuthenticatedThisSession())
        MakeDefaultRequest();
}

Fields ChangeNicknameRequestHalcynLevel::GetDefaultPostParams() const {
    // Reading the name when the fields are built lets the renaming signal and CheckNickname both
    // post without passing one.
    return {{"playerID", Manager::PlayerID()}, {"nickname", AllStats::Global().PlayerName.Value()}};
}

void ChangeNicknameRequestHalcynLevel::OnSuccess(const Fields&, const Parameters&) {
    Log::Message("Change nickname : success !");
}

} // namespace Morvale::Halcyn::Online
