/*
 * Plays the game at random for a fixed span of its time, once for each combination of profile,
 * setting and seed index. `PlayAtRandom` sets up the server, the game and the player, then
 * alternates server moods with spells of play until the time is up. It ends with a restart and a
 * search for the menu. The seed fixes the random choices, and a transcript records what was
 * played.
 */
#include "moody_server.h"
#include "random_player.h"
#include "watched_game.h"
#include "way_out.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Morvale::Halcyn::Testing {
namespace {

enum class Profile { New, Rich };
enum class Setting { Offline, FailingServer, DeveloperTools };

/// The twelve cases together make an hour.
constexpr double secondsPerCase = 300;
// Two profiles, three settings and two seeds make the twelve cases.
constexpr int seedsPerCase = 2;
/// Drawing takes far longer than playing.
constexpr int spellsPerPicture = 8;

void MakeRich(WatchedGame& game, Dice& dice) {
    // The value is pasted in as it stands, so a text must bring its own quotes. Level 14 for
    // difficulty 2 becomes `patch /globalStats/<playerLevel>k__BackingField/value/2/value 14`.
    const auto patch = [&](std::string_view stat, const auto& value, std::string_view index = "") {
        game.Do(fmt::format("patch /globalStats/<{}>k__BackingField/value{} {}", stat, index, value));
    };
    game.Do("veteran");
    // The largest choice lies 100 below the limit of an int, so a gain of 101 no longer fits in
    // one.
    patch("SoftCurrency", dice.Pick({5000, 200'000, INT_MAX - 100}));
    patch("HardCurrency", dice.Pick({60, 3000, INT_MAX - 1}));
    for (int difficulty = 0; difficulty < 4; ++difficulty)
        patch("playerLevel", dice.Pick({9, 14, 40}), fmt::format("/{}/value", difficulty));
    patch("Language", dice.Pick({"\"english\"", "\"french\""}));
    if (dice.OneIn(2))
        game.Do("equip");
}

void PlayAtRandom(Profile profile, Setting setting, std::uint64_t seed, const std::filesystem::path& transcript) {
    Drive::Json settings = {{"developerTools", setting == Setting::DeveloperTools}};
    // Declared before the game, so that it is destroyed after it.
    std::optional<MoodyServer> server;
    if (setting == Setting::FailingServer) {
        settings["serverAddress"] = server.emplace(seed).Address();
        settings["storeAddress"] = "https://store.example/halcyn";
    }

    WatchedGame game(seed, settings, transcript);
    game.excusedErrors = {"Sending manual log", "Test log error"};
    if (server) {
        game.excusedErrors.push_back("Erreur réseau");
        game.excusedErrors.push_back("unknown error code : 'default|"); // it went on correcting the clock
    }
    // The server and the player are given the plain seed; its complement keeps these throws from
    // repeating theirs.
    Dice dice(~seed);
    if (profile == Profile::Rich)
        MakeRich(game, dice);

    RandomPlayer player(game, seed);
    // Looked at between spells only, so a case can overrun by the length of one.
    while (game.SecondsPlayed() < secondsPerCase) {
        if (server && dice.OneIn(8)) {
            game.ChangeDevice();
            game.Do("veteran");
        }
        if (server) {
            server->ChangeMood(game);
            game.Click("Connect");
        }
        player.PlayASpell();
        if (dice.OneIn(spellsPerPicture))
            for (const char* command : {"render on", "frames 2", "render off"})
                game.Do(command);
    }
    // Keys, fingers or a tilt may still be held from the last spell.
    player.LetGo();
    game.Do("restart");
    FindTheMenu(game);
}

using Case = std::tuple<Profile, Setting, int>;
using RandomPlay = testing::TestWithParam<Case>;

/// HALCYN_SEED=N plays other games.
TEST_P(RandomPlay, LogsNoErrorOwesNothingAndAlwaysHasAWayOut) {
    const auto [profile, setting, index] = GetParam();
    const char* chosen = std::getenv("HALCYN_SEED");
    // HALCYN_SEED=3 with Rich, DeveloperTools and index 1 gives 3121. The digits stay apart as
    // long as there are at most ten seeds per case.
    const int seed = (chosen ? std::atoi(chosen) : 0) * 1000 + int(profile) * 100 + int(setting) * 10 + index;
    const auto transcript = std::filesystem::temp_directory_path() / fmt::format("halcyn-{}-{}.drive", seed, getpid());
    SCOPED_TRACE(fmt::format("seed {}; what was played is in {}", seed, transcript.string()));

    ASSERT_NO_THROW(PlayAtRandom(profile, setting, seed, transcript));
    // A throw has left the test by now, so the transcript of such a game stays on disk.
    std::filesystem::remove(transcript);
}

std::string NameOf(const testing::TestParamInfo<Case>& info) {
    const auto [profile, setting, index] = info.param;
    return fmt::format("{}{}{}", std::array{"New", "Rich"}[int(profile)],
                       std::array{"Offline", "FailingServer", "DeveloperTools"}[int(setting)], index);
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay,
                         testing::Combine(testing::Values(Profile::New, Profile::Rich),
                                          testing::Values(Setting::Offline, Setting::FailingServer,
                                                          Setting::DeveloperTools),
                                          testing::Range(0, seedsPerCase)),
                         NameOf);

} // namespace
} // namespace Morvale::Halcyn::Testing
