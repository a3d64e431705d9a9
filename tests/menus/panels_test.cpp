/*
 * Opens the menu's panels one by one and checks their texts, their buttons and the profile they
 * change. No server answers here, so PublishRanking and RaiseConflict stand in for it: they build
 * the data and hand it over through the same events the screens listen to. Settings such as the
 * developer tools are assigned before OpenMenu. The last case visits the panels in two languages
 * and three window shapes to see that the texts fit.
 */
#include "main_menu_test.h"

#include "data/profile/refills.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rich_text.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text_field.h"
#include "framework/events/halcyn_object_extensions.h"
#include "framework/utils/string_utils.h"
#include "game/bonuses/bonus_values.h"
#include "game/ship/collision.h"
#include "game/ship/ship_blackboard.h"
#include "menus/debug/bonus_tools.h"
#include "menus/leaderboard/leaderboard_common.h"
#include "menus/options/credits.h"
#include "menus/widgets/ui_rename_player.h"
#include "online/network/halcyn_level/save_handler.h"

namespace Morvale::Halcyn::Testing {

namespace {

using enum DifficultyLevel;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using Hub = Online::ResponseHandler<Online::LeaderboardInfos>;

/// Hands the screens a ranking of Normal.
void PublishRanking(int count, int myRank) {
    // Row r scores 90000 - 700 * r in the second slot, which is Normal's; the other slots hold -1.
    // Ranks count from 0, and a `myRank` of -1 matches no row, which leaves the player unranked.
    auto rows = std::make_shared<std::vector<Online::LeaderboardPlayer>>();
    for (int row = 0; row < count; ++row)
        rows->push_back({fmt::format("<b>P{}", row), {-1, 90'000 - 700 * row, -1, -1}, row == myRank});
    auto infos = std::make_shared<Online::LeaderboardInfos>();
    auto& normal = infos->infos.at(DifficultyIndex(Normal).value);
    // Pointers are taken once the vector is complete, because growing it could move the rows.
    for (const auto& row : *rows)
        normal.players.push_back(&row);
    normal.myRank = myRank;
    // Shares ownership of the rows, so the pointers above stay valid for as long as the infos
    // live.
    infos->rows = rows;
    Hub::OnRequestSuccess(infos);
}

void RaiseConflict(std::optional<Platform::UtcTime> serverSaved = {}) {
    // Starts from the local save and changes the play time to 25 hours and 7 minutes, shown as "1d
    // 01h 07min". The date differs from the local one only when it is passed in.
    SaveData server = AllStats::saveData();
    server.utilsStats.secondsInGame = 25 * 3600 + 7 * 60;
    if (serverSaved)
        server.utilsStats.LastSaveDate = *serverSaved;
    auto& handler = *FindInScenes<Online::NetworkSaveHandlerHalcynLevel>();
    Unsubscribe(handler, Event::OnSelecteSave); // it has no server to answer to
    Invoke(handler, Event::OnSaveConflict, AllStats::saveData(), server);
}

TEST_F(MainMenuTest, TheRecordBookShowsKilometresTimesAndRanks) {
    OpenMenu([] {
        RecordStats& records = AllStats::RecordStats();
        // A distance of 1 234 567 is shown as 1 234 KM, cut and not rounded, and 125 seconds as
        // 02:05.
        records.UpdateEndOfRun(Easy, 40, 900, 1'234'567, "Corvel", 125);
        // 90 061 seconds are one day, one hour, one minute and one second, so each unit of the
        // long format appears once.
        records.UpdateEndOfRun(Hard, 0, 0, 0, "Skerry", 90'061);
        // Ranks are stored from 0, so this is shown as "1". Easy has no rank and shows "-".
        records.highestRank[Hard] = 0;
    });
    Play("click Player\nseconds 1\nexpect /texts has \"1 234 KM\"");
    EXPECT_THAT(TextsOf("EasyRecord"), ElementsAre("1", "40", "02 MIN", "02:05", "-", "900", "Corvel"));
    EXPECT_THAT(TextsOf("NormalRecord"), testing::Each("-"));
    EXPECT_THAT(TextsOf("HardRecord"), ElementsAre("1", "-", "1d 01H01 MIN", "1:01:01:01", "1", "-", "Skerry"));
}

TEST_F(MainMenuTest, ANicknameIsCleanedAsItIsTypedAndKeptOnlyWhenAllowed) {
    OpenMenu();
    int changes = 0;
    Menus::UI_RenamePlayer::OnChangeNickName().Connect(listener, [&] { ++changes; });
    Play("click Player\nseconds 1");
    TextField& field = *The<Menus::UI_RenamePlayer>().inputField;
    // Replaces the old text, types as a player would and returns what the field shows after
    // Return, which may differ from what was typed.
    const auto rename = [&](const std::string& name) {
        Play("click Nickname");
        field.SetText("");
        Play((name.empty() ? "" : "type " + name) + "\nkey press Return");
        return field.Text();
    };
    // The accent is dropped and the space becomes a hyphen.
    EXPECT_EQ(rename("Élan Vital"), "Elan-Vital");
    EXPECT_EQ(rename(""), "Elan-Vital");
    Profile().CanChangeNickName = false;
    EXPECT_EQ(rename("Other"), "Elan-Vital");
    EXPECT_EQ(Profile().PlayerName.Value(), "Elan-Vital");
    // Of the three attempts just the first changed the name, so the rejected ones must not
    // announce a change.
    EXPECT_EQ(changes, 1);
}

TEST_F(MainMenuTest, TheWidestNicknameFitsItsField) {
    // W is among the widest letters, so a name of CHAR_LIMIT of them stands for the worst case.
    OpenMenu([] { Profile().PlayerName = std::string(StringUtils::CHAR_LIMIT, 'W'); });
    Play("click Player\nseconds 1");
    EXPECT_FALSE(The<Menus::UI_RenamePlayer>().inputField->label->Overflows());
}

TEST_F(MainMenuTest, TheMissingCurrencyPanelFollowsTheRequestAndTheEnergy) {
    OpenMenu();
    const auto cards = [] { return Inspection::Find("MissingCurrencyPanel/Buy").size(); };
    Play("click AddEnergy\nseconds 1");
    EXPECT_THAT(TextsOf("MissingCurrencyPanel/Message"), ElementsAre());
    const std::size_t withoutAdvert = cards();
    // The point is taken straight from the profile, so the refill has to be told by hand. With the
    // tank no longer full, the open panel gains the advert's card.
    Profile().Energy.Spend(1);
    EnergyIncrementer::OnSpentEnergy();
    Play("frames 2");
    EXPECT_EQ(cards(), withoutAdvert + 1);

    Play("key press Escape\nseconds 1");
    // The same panel, now opened by a failed crystal purchase, so it carries a message that was
    // absent for energy.
    InvokeUnmanaged(Event::OnFailToSpendHard, false);
    Play("seconds 1");
    EXPECT_THAT(TextsOf("MissingCurrencyPanel/Message"), ElementsAre(testing::HasSubstr("crystals")));
    Play("click MissingCurrencyPanel/Shop\nuntil ShopPanel 1\nseconds 1\nclick Close\nuntil MainMenu 1");
}

TEST_F(MainMenuTest, ASaveConflictIsAlwaysShownAndOnlyAConfirmedChoiceClosesIt) {
    OpenMenu();
    std::vector<bool> choices;
    Subscribe(listener, Event::OnSelecteSave, [&](bool keepLocal) { choices.push_back(keepLocal); });
    // Each pair holds the input before the conflict and the input after it. Over the player's
    // panel, Close is clicked before the conflict is awaited.
    for (const auto& [before, after] :
         {std::pair{"", ""}, {"click Shop", ""}, {"click Options", ""}, {"click Player", "click Close"}}) {
        Play(fmt::format("{}\nseconds 1", before));
        RaiseConflict();
        Play(fmt::format("{}\nuntil SaveConflict 1\nseconds 1\nexpect /texts has \"Played for 1d 01h 07min\"", after));
        // None of these may close it: Escape, a press at the edge of the screen, and one click on
        // each save. Going from ServerSave to LocalSave is a new choice, not a confirmation.
        Play("key press Escape\nmouse down 0.02 0.5\nmouse up 0.02 0.5\nclick ServerSave\nclick LocalSave");
        EXPECT_EQ(CurrentState(), "SaveConflict");
        // The second click in a row on the same save confirms it.
        Play("click LocalSave\nseconds 1");
        EXPECT_EQ(CurrentState(), "MainMenu") << before;
    }
    // One answer for each of the four rounds, all keeping the local save, so ServerSave's single
    // click sent nothing.
    EXPECT_THAT(choices, ElementsAre(true, true, true, true));
}

TEST_F(MainMenuTest, ASaveConflictWritesItsDatesAsTheChosenLanguageDoes) {
    OpenMenu();
    // 40 days after 1 January 1970 is 10 February, and the 15 hours and 7 seconds tell a 24-hour
    // clock from a 12-hour one.
    const Platform::UtcTime saved(std::chrono::hours(24 * 40 + 15) + std::chrono::seconds(7));
    for (const auto& [language, date] : {std::pair{"french", "Enregistrée\u00A0: 10/02/1970 15:00:07"},
                                         {"english", "Saved: 2/10/1970, 3:00:07\u00A0PM"}}) {
        LocalizationManager::SwitchLanguage(language);
        RaiseConflict(saved);
        Play("until SaveConflict 1\nseconds 1");
        EXPECT_THAT(TextsOf("ServerSave/Date"), ElementsAre(date));
        // The first click chooses and the second confirms, which clears the screen for the next
        // language.
        Play("click LocalSave\nclick LocalSave\nseconds 1");
        EXPECT_EQ(CurrentState(), "MainMenu");
    }
}

TEST_F(MainMenuTest, TheShortLeaderboardShowsTheRowsAroundThePlayerLiterally) {
    OpenMenuOnNormal();
    // Up to three rows with the player in the middle, shifted at either end: index 4 gives ranks 4
    // to 6, index 9 of 10 gives 8 to 10 and index 0 gives 1 to 3. The names contain "<b>", which
    // must be shown and not read as markup.
    const struct {
        int count, myRank;
        std::vector<std::string> ranks, names;
    } cases[]{{10, 4, {"4", "5", "6"}, {"<b>P3", "<b>P4", "<b>P5"}},
              {10, 9, {"8", "9", "10"}, {"<b>P7", "<b>P8", "<b>P9"}},
              {2, 1, {"1", "2"}, {"<b>P0", "<b>P1"}},
              {10, 0, {"1", "2", "3"}, {"<b>P0", "<b>P1", "<b>P2"}},
              {2, -1, {"1", "2", "3"}, {"<b>P0", "<b>P1", ""}}};
    for (const auto& [count, myRank, ranks, names] : cases) {
        PublishRanking(count, myRank);
        // No frame is played after publishing, so the list must refresh at once.
        EXPECT_THAT(TextsOf("ShortList/Rank"), ElementsAreArray(ranks));
        EXPECT_THAT(TextsOf("ShortList/Name"), ElementsAreArray(names));
    }
}

TEST_F(MainMenuTest, TheLeaderboardKeepsSayingThatItFailed) {
    using enum Menus::LeaderboardCommon::ConnectionState;
    OpenMenuOnNormal();
    // Easy has a state of its own. Returning from it to Normal must show the failure again, hence
    // the second visit.
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_EQ(The<Menus::LeaderboardCommon>().CurrentState(), Failure);
        Play("expect /buttons lacks \"Leaderboard\"\nexpect /buttons lacks \"Connect\"\nclick Easy");
        EXPECT_EQ(The<Menus::LeaderboardCommon>().CurrentState(), EasyMode);
        Play("click Normal\nframes 2");
    }
}

TEST_F(MainMenuTest, TheFullLeaderboardOpensOnThePlayerAndMovesToItsEnds) {
    OpenMenuOnNormal();
    // Index 60 scores 90000 - 700 * 60 = 48 000, the figure looked for below.
    PublishRanking(100, 60);
    Play("frames 2\nclick Leaderboard\nseconds 1\nexpect /buttons lacks \"ToMe\"");
    EXPECT_THAT(TextsOf("Players/Name"), Contains("<b>P60"));
    EXPECT_THAT(TextsOf("Players/Score"), Contains("48 000")); // as the player's best is written
    Play("expect /texts lacks \"No scores in this mode yet. Be the first!\"");
    // A button disappears once the list is where it leads. ToMe comes last, when the list is at
    // the bottom and has somewhere to go.
    for (const auto& [button, name] : {std::pair{"ToTop", "<b>P0"}, {"ToBottom", "<b>P99"}, {"ToMe", "<b>P60"}}) {
        Play(fmt::format("click {0}\nseconds 1\nexpect /buttons lacks \"{0}\"", button));
        EXPECT_THAT(TextsOf("Players/Name"), Contains(name));
    }

    Play("key press Escape\nseconds 1");
    // Published while the panel is closed, so the empty ranking is what the next opening finds.
    PublishRanking(0, -1);
    Play("click Leaderboard\nseconds 1\nexpect /texts has \"No scores in this mode yet. Be the first!\"");
}

TEST_F(MainMenuTest, TheMovesOfTheFullLeaderboardHeedADragOfItsGripToEitherEnd) {
    OpenMenuOnNormal();
    PublishRanking(300, 150);
    Play("frames 2\nclick Leaderboard\nseconds 1");
    const Rect grip = Inspection::Find("Players/ScrollGrip").at(0)->Get<LayoutRect>().WorldArea();
    // Turns a height within the grip's area, 0 at the bottom and 1 at the top, into the tail of a
    // pointer command. The leading 0 is the pointer's number, and the closing frame lets the game
    // see each step before the next.
    const auto at = [&](float height) {
        const Vec2 place = grip.At({0.5f, height}) / Canvas::ScreenSize();
        return fmt::format("0 {} {}\nframes 1\n", place.x, 1 - place.y);
    };
    const auto drag = [&](float from, float to) {
        Play("pointer down " + at(from) + "pointer move " + at(to) + "pointer up " + at(to) + "frames 2");
    };

    // From the middle, because the list opens on the player, who is halfway down the 300 rows.
    drag(0.5f, 0);
    EXPECT_THAT(TextsOf("Players/Name"), Contains("<b>P299"));
    Play("expect /buttons lacks \"ToBottom\"\nexpect /buttons has \"ToTop\"\nexpect /buttons has \"ToMe\"");
    // Starts at the bottom, where the first drag left the grip.
    drag(0, 1);
    EXPECT_THAT(TextsOf("Players/Name"), Contains("<b>P0"));
    Play("expect /buttons lacks \"ToTop\"\nexpect /buttons has \"ToBottom\"");
}

TEST_F(MainMenuTest, TheCreditsScrollBothWaysAndWaitForAHand) {
    OpenMenu();
    Play("click Options\nseconds 1\nclick Credits\nseconds 1");
    const auto& credits = The<Menus::Credits>();
    const auto position = [&] { return credits.scrollRect->NormalizedPosition().y; };
    // Jobs and names are two separate texts, so their lines match up only while both have the same
    // count.
    EXPECT_EQ(credits.jobText->LineCount(), credits.nameText->LineCount());
    EXPECT_FLOAT_EQ(position(), 1);
    // 1 is the top and 0 the bottom: the credits first run down, then turn and climb past the
    // middle.
    EXPECT_TRUE(Driver().RunUntil([&] { return position() < 0.001f; }, 30));
    EXPECT_TRUE(Driver().RunUntil([&] { return position() > 0.5f; }, 30));

    Play("click ScrollByHand");
    const float held = position();
    Play("seconds 2");
    // The credits were climbing when touched. They stand still for 2 seconds and then move down,
    // so the position falls below the held one.
    EXPECT_FLOAT_EQ(position(), held);
    Play("seconds 2");
    EXPECT_LT(position(), held);
}

TEST_F(MainMenuTest, NineQuickTapsOnTheVersionSendALog) {
    settings = R"({"storeAddress": "https://store.example/halcyn"})";
    OpenMenu();
    Play("click Options\nseconds 1");
    // The ninth tap sends a log and so does each one after it: 8 taps give none, 10 give two.
    for (const auto& [taps, logs] : {std::pair{8, 0}, {10, 2}}) {
        for (int tap = 0; tap < taps; ++tap)
            Play("click Version");
        EXPECT_EQ(log.Take("Sending manual log"), logs);
        // Long enough for the count to reset; otherwise the 8 taps would add to the next 10.
        Play("seconds 4");
    }
    // Closed before its reset, the panel forgets the taps rather than keeping them for good.
    for (int visit = 0; visit < 2; ++visit) {
        // Five taps a visit stay below nine, but ten would pass it if the count survived closing
        // the panel.
        for (int tap = 0; tap < 5; ++tap)
            Play("click Version");
        Play("key press Escape\nuntil MainMenu 1\nclick Options\nseconds 5");
    }
    EXPECT_EQ(log.Take("Sending manual log"), 0);
    Play("click Rate");
    EXPECT_THAT(Driver().Device().shell->openedAddresses, ElementsAre("https://store.example/halcyn"));
}

TEST_F(MainMenuTest, WithoutTheDeveloperToolsThereIsNoPanelAndASavedGodModeIsIgnored) {
    OpenMenu([] { Profile().godMode = true; });
    Play("expect /buttons lacks \"Debug\"\nlaunch\nkey press Escape\nseconds 1\nexpect /buttons lacks \"Debug\"\nclick "
         "Resume");
    LayWallAhead();
    // A crash proves that the saved god mode has no effect; with it the ship would survive the
    // wall.
    Play("until CrashState 1");
}

TEST_F(MainMenuTest, TheDeveloperToolsEditTheProfileAndADeletedSaveStaysDeleted) {
    settings = R"({"developerTools": true})";
    OpenMenu();
    // The amount is added as typed, even when negative: 500 - 600 leaves -100.
    Play("click Debug\nseconds 1\nclick SoftAmount\ntype -600\nclick GiveSoft\nclick HardAmount\ntype 3x\nclick "
         "GiveHard");
    Play("click AdvertsAmount\ntype 5\nclick GiveAdverts\nclick UnlockHard");
    EXPECT_EQ(Profile().SoftCurrency, -100);
    EXPECT_EQ(Profile().HardCurrency, 12);
    EXPECT_EQ(Profile().AdCurrency, 3);
    // Level 20 of Normal is what opens Hard, so the tool raises the level itself.
    EXPECT_EQ(Profile().playerLevel[Normal], 20);
    // GiveSoft changes the profile after the deletion. The restart must still find a new player,
    // so that change may not write the old save back.
    Play("click DeleteSave\nclick GiveSoft\nseconds 1\nrestart");
    EXPECT_TRUE(Profile().FTUE.brandNew());
}

TEST_F(MainMenuTest, TheShipToolSellsATierByTheGaragesRule) {
    settings = R"({"developerTools": true})";
    OpenMenu();
    const Game::ShipData& ship = Game::ShipBlackboard::Shipped().GetFlownShipData();
    // Exactly the price of the first tier, so the first purchase empties the balance and the
    // second is refused.
    Profile().SoftCurrency = ship.GetShipImprovementsPrice(0);
    Play("click Debug\nseconds 1");
    for (const char* answer : {"Thank you for your purchase!", "Not enough cash stranger!"}) {
        Play(fmt::format("click ShipStats/Brake/Plus\nseconds 1\nexpect /texts has \"{}\"\nclick OK", answer));
        EXPECT_EQ(Profile().SoftCurrency, 0);
        // The same text in both rounds: the refusal must leave the brake at tier 1. The tool
        // writes the brake times ten, so 12.5 would appear as 125.
        EXPECT_THAT(TextsOf("ShipStats/Brake/Value"), ElementsAre("Brake: " + ValueText(ship.GetShipBrake(1) * 10)));
    }
}

TEST_F(RunTest, TheBonusToolSaysMaxOnlyAtTheTopLevel) {
    StartRun();
    const int top = Game::BonusValues::Data().nbUpgrade;
    auto& level = AllStats::Global().BonusLevels[Game::BonusValues::Data().bonusList.front().type];
    // Stops one below `top` because the stored level counts from 0 and the tool shows it plus one:
    // with a top of 5, a stored 4 reads "Level : 5".
    while (level < top - 1)
        level.Upgrade();
    Play("key press Escape\nseconds 1\nclick Debug\nseconds 1");
    Play(fmt::format("expect /texts has \"Level : {}\"\nclick ForceLevel", top));
    // One step past the highest number is where the slider reads "Max".
    The<Menus::DebugSpawnerBonus>().levelSelector->SetValue(static_cast<float>(top + 1));
    Play("expect /texts has \"Level : Max\"\nclick GodMode\nclick Close\nuntil PauseState 1");
    EXPECT_TRUE(Game::Collision::IsGod());
}

/// With HALCYN_PICTURES naming a folder, it also leaves a picture of each there.
TEST_F(MainMenuTest, EveryPanelFitsItsTextsInBothLanguagesAndAtEveryShape) {
    settings = R"({"developerTools": true})";
    OpenMenuOnNormal();
    PublishRanking(100, 3);
    const auto look = [&](const std::string& name) {
        // The loops end on English at 1280x720, so the scripts between two looks run in the same
        // language and shape.
        for (const char* language : {"french", "english"}) {
            for (const char* size : {"1024x768", "1680x720", "1280x720"}) {
                Play(fmt::format("resize {}", size));
                LocalizationManager::SwitchLanguage(language);
                Play("seconds 0.4");
                EXPECT_THAT(Inspection::OverflowingTexts(), ElementsAre()) << name << ' ' << language << ' ' << size;
                EXPECT_THAT(Inspection::VisibleTexts(), testing::Each(testing::Not(testing::HasSubstr("##")))) << name;
                // getenv returns null when the variable is not set, and then no picture is taken.
                if (const char* pictures = std::getenv("HALCYN_PICTURES"))
                    Play(fmt::format("shot {}/{}-{}-{}.png", pictures, name, language, size));
            }
        }
    };
    // These open from the menu itself, so each is left with Escape before the next click.
    for (const std::string button :
         {"Hard", "Normal", "Player", "Help", "Leaderboard", "EnergyCounter", "AddEnergy", "Debug"}) {
        Play("click " + button);
        look(button);
        Play("key press Escape\nseconds 1");
    }
    // This series is a path, and its order matters: each button is on the screen that the one
    // before it opened or returned to.
    for (const std::string button : {"Options", "Credits", "Close", "ShowControls", "OK"}) {
        Play("click " + button);
        look(button);
    }
    // Comes last because Escape does not close a conflict, which would block the panels after it.
    RaiseConflict();
    look("Conflict");
}

} // namespace

} // namespace Morvale::Halcyn::Testing
