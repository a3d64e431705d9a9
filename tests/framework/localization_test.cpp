/*
 * Checks the shipped translation tables against each other and then the code that reads, formats
 * and displays their texts. Looking up a key needs a LocalizationManager, which LoadProfile adds
 * before loading the stats that hold the chosen language. Labels take their text from the active
 * language; a switch rewrites the enabled ones with the arguments they last received and stores
 * the language.
 */
#include "data/all_stats.h"
#include "engine/assets/assets.h"
#include "engine/canvas/widgets.h"
#include "framework/localization/culture_from_language.h"
#include "framework/localization/localized_text.h"
#include "framework/localization/ordinal_numbers.h"
#include "framework/localization/text_table.h"
#include "framework/utils/string_utils.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

#include <set>

namespace Morvale::Halcyn::Testing {
namespace {

using testing::Pair;

class LocalizationTest : public EngineTest {
protected:
    void LoadProfile() {
        NewObject().Add<LocalizationManager>();
        AllStats::Load();
    }

    static LocalizedText& NewLabel(std::string key) {
        Object& label = NewObject("Label");
        label.Add<RichText>();
        return label.Add<LocalizedText>(std::move(key));
    }
};

std::set<int> PlaceholdersOf(const std::string& text) {
    std::set<int> indices;
    // Only the opening brace and the first digit are compared, so {0:N} counts as 0, while {10}
    // would count as 1.
    for (int index = 0; index < 10; ++index)
        if (text.find("{" + std::to_string(index)) != std::string::npos)
            indices.insert(index);
    return indices;
}

TEST_F(LocalizationTest, EachLanguageHasATableWithTheKeysAndPlaceholdersOfTheEnglishOne) {
    NewObject().Add<LocalizationManager>();
    std::vector<std::string> tables;
    for (const std::string& language : LocalizationManager::Languages())
        tables.push_back("Localizations/" + language + ".csv");
    // The folder must hold exactly one table per known language, so a stray file fails as much as
    // a missing one.
    EXPECT_THAT(Assets::List("Localizations"), testing::UnorderedElementsAreArray(tables));

    const auto english = ReadTextTable(Assets::Text("Localizations/english.csv"));
    for (const std::string& language : LocalizationManager::Languages()) {
        EXPECT_TRUE(english.contains("OPTIONS_FLOATINGPANEL_" + StringUtils::ToUpper(language))) << language;
        const auto other = ReadTextTable(Assets::Text("Localizations/" + language + ".csv"));
        // Both directions are needed: this loop finds keys that English lacks, the next finds keys
        // that the translation lacks or whose placeholders differ.
        for (const auto& [key, text] : other)
            EXPECT_TRUE(english.contains(key)) << key << " is missing in English";
        for (const auto& [key, text] : english) {
            if (other.contains(key))
                EXPECT_EQ(PlaceholdersOf(text), PlaceholdersOf(other.at(key))) << language << ": " << key;
            else
                ADD_FAILURE() << key << " is missing in " << language;
        }
    }
}

TEST_F(LocalizationTest, NoShippedTextIsEmptyMalformedOrCutAtAComma) {
    for (const std::string& table : Assets::List("Localizations")) {
        std::istringstream lines(Assets::Text(table));
        for (std::string line; std::getline(lines, line);) {
            if (line.empty() || line.starts_with("//"))
                continue;
            const auto fields = ReadCsvRow(line);
            // An unquoted comma in a text would split it into a third field.
            EXPECT_EQ(fields.size(), 2u) << table << ": " << line;
            // Ten arguments fill {0} to {9}; a text that can't be formatted turns into an empty
            // one, so both mistakes fail here.
            EXPECT_NE(FormatText(fields.back(), TextArguments(10, "x")).value_or(""), "") << table << ": " << line;
        }
    }
}

TEST_F(LocalizationTest, ReadsQuotedFieldsAndKeepsTheFirstOfARepeatedKey) {
    // Spaces are kept, fields after the second and junk after a closing quote are dropped, and an
    // open quote ends with its line. LONE has no second field, so it is logged and gets no entry.
    const auto table =
        ReadTextTable("// note,x\r\n\r\nA, a ,more\nB,\"b, \"\"c\"\"\"junk,more\nA,again\nLONE\nC,\"open\nD,\n,1\n,2");
    EXPECT_THAT(table, testing::UnorderedElementsAre(Pair("A", " a "), Pair("B", "b, \"c\""), Pair("C", "open"),
                                                     Pair("D", ""), Pair("", "1")));
    EXPECT_EQ(log.Take("pb with key :A"), 1);
    EXPECT_EQ(log.Take("pb with key :LONE"), 1);
}

TEST_F(LocalizationTest, FormatsPlaceholdersOrRefusesTheWholeText) {
    // Inserted text isn't scanned again, so the argument {0} survives as it is. {{{0}}} is an
    // escaped pair of braces around a; a width of 3 pads on the left and -2 on the right.
    EXPECT_EQ(FormatText("{1}{0}{1} {{{0}}} {0,3}|{0,-2}|{0:N}", {"a", "{0}"}), "{0}a{0} {a}   a|a |a");
    for (const char* text : {"{1}", "{0", "0}", "{}", "{-1}"})
        EXPECT_FALSE(FormatText(text, {"a"})) << text;
}

TEST_F(LocalizationTest, LookupsFormatWithArgumentsElseWithProviders) {
    // No manager exists yet, so the lookup gives an empty text.
    EXPECT_EQ(Localize("ORDINAL_DEFAULT"), "");
    LoadProfile();
    AllStats::Global().playerLevel[DifficultyLevel::Easy] = 7;

    EXPECT_EQ(Localize("ORDINAL_DEFAULT"), "{0}th");
    EXPECT_EQ(Localize("PLAYER_LEVEL_X"), "Level 7");
    // A backslash followed by n in an argument becomes a line break, and the space before the
    // exclamation mark becomes a non-breaking one.
    EXPECT_EQ(Localize("PLAYER_LEVEL_X", "up !\\na b"), "Level up\u00A0!\na b");
    EXPECT_EQ(Localize("NO_SUCH_KEY ?"), "##LOCALIZED TEXT NOT FOUND##: NO_SUCH_KEY ?");
    EXPECT_EQ(LocalizationManager::PreventOrphans("5 <sprite=0>", false, true),
              "5<color=#00000000>.</color><sprite=0>");
}

TEST_F(LocalizationTest, ATextWithTooFewArgumentsIsLoggedAndShownUnformatted) {
    Services().files->Write("Localizations/english.csv", "PAIR,{0} of {1}");
    // Placed first, the data folder's table is found before the shipped one; this comes before
    // LoadProfile so that the lookup uses it.
    Services().assetFolders.insert(Services().assetFolders.begin(), dataFolder.Path());
    LoadProfile();
    EXPECT_EQ(Localize("PAIR", 1), "{0} of {1}");
    EXPECT_EQ(log.Take("PAIR"), 1);
}

TEST_F(LocalizationTest, ASwitchIsSavedAndRefreshesLabelsWithTheirArguments) {
    LoadProfile();
    LocalizedText& label = NewLabel("ORDINAL_1ST");
    LocalizedText& fixed = NewLabel("PLAYER_LEVEL_X");
    LocalizedText& plain = NewLabel("PLAYER_LEVEL_X");
    // fixed keeps its forced 9 although 3 is passed later; plain is disabled, so its 42 stays
    // through the switch.
    fixed.overrideForcedArgs = true;
    fixed.defaultForcedArgs = {"9"};
    Frames();
    label.UpdateKey("PLAYER_LEVEL_X", {"3"});
    fixed.UpdateText({"3"});
    plain.SetEnabled(false);
    plain.textRef->SetText("42");

    LocalizationManager::SwitchLanguage("french");
    EXPECT_EQ(label.GetText() + fixed.GetText() + plain.GetText(), "Niveau 3Niveau 942");
    EXPECT_EQ(AllStats::Global().Language.Value(), "french");

    // An unknown language falls back to English, and that choice is stored, not the requested
    // name.
    LocalizationManager::SwitchLanguage("welsh");
    EXPECT_EQ(label.GetText(), "Level 3");
    EXPECT_EQ(AllStats::Global().Language.Value(), "english");

    label.UpdateKey("NO_SUCH_KEY");
    EXPECT_TRUE(log.Contains("Key not found on GO Label : NO_SUCH_KEY"));
}

TEST_F(LocalizationTest, AnEmptyKeyStandsForNoneAndChangesNoText) {
    LoadProfile();
    LocalizedText& keyed = NewLabel("PLAYER_LEVEL_X");
    LocalizedText& plain = NewLabel("");
    Frames();
    keyed.UpdateText({"3"});
    keyed.UpdateKey("");
    // With an empty key the argument is ignored as well: the switch still shows 3, not 5.
    keyed.UpdateKey("", {"5"});
    plain.textRef->SetText("42");
    plain.UpdateText({"5"});

    LocalizationManager::SwitchLanguage("french");
    EXPECT_EQ(keyed.key, "PLAYER_LEVEL_X");
    EXPECT_EQ(keyed.GetText() + "|" + plain.GetText(), "Niveau 3|42");
    EXPECT_FALSE(log.Contains("Key not found"));
}

TEST_F(LocalizationTest, OrdinalsFollowTheLastTwoDigits) {
    LoadProfile();
    std::string written;
    for (const int number : {0, 1, 2, 3, 4, 11, 12, 13, 21, 22, 101, 111})
        written += OrdinalNumbers::GetLocalizedOrdinal(number) + " ";
    EXPECT_EQ(written, "0th 1st 2nd 3rd 4th 11th 12th 13th 21st 22nd 101st 111th ");
}

TEST_F(LocalizationTest, DatesFollowTheDevicesLanguage) {
    Services().device.language = "French";
    // Forty days and 15 hours after the start of 1970 is 10 February, 15:00, plus 7 seconds.
    const Platform::UtcTime moment(std::chrono::hours(24 * 40 + 15) + std::chrono::seconds(7));
    EXPECT_EQ(CultureFromLanguage::FormatDateTime(moment), "10/02/1970 15:00:07");
    EXPECT_EQ(CultureFromLanguage::FormatDateTime(moment, CultureFromLanguage::CultureOf("english")),
              "2/10/1970, 3:00:07\u00A0PM");

    Restart();
    Services().device.language = "Unheard of";
    EXPECT_EQ(CultureFromLanguage::Culture(), "en_US");
}

} // namespace
} // namespace Morvale::Halcyn::Testing
