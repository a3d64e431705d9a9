/*
 * Checks the texts that pass between the game and the server, without running either. Requests are
 * built from fields into JSON, and answers are read back into texts, dates, versions and gifts.
 * Malformed input must give an empty result instead of a wrong value.
 */
#include "online/network/halcyn_level/connect_requests.h"
#include "online/network/halcyn_level/gift_handler.h"
#include "online/network/high_level/request_maker.h"
#include "online/network/high_level/utils_network.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>

namespace Morvale::Halcyn::Online {
namespace {

TEST(Wire, OverridesKeepTheirPlaceAndThePathGoesLast) {
    // The override changes z to 3 in its first place, and the key that has no default is added
    // after the defaults.
    const Fields merged = NetworkRequestHighLevel::MergeDefaultAndOverrideParameters<std::string>(
        {{"z", "1"}, {"a", "2"}}, {{"new", "\"é\"\n"}, {"z", "3"}});
    EXPECT_EQ(NetworkRequestMakerHighLevel::CreateJson({.url = "Path"}, merged),
              R"({"z":"3","a":"2","new":"\"é\"\n","requestURL":"Path"})");

    Testing::LogCapture log;
    EXPECT_FALSE(NetworkRequestMakerHighLevel::CreateJson({}, {{"requestURL", "x"}}));
    EXPECT_EQ(log.Take("'RequestURL' key is reserved !"), 1);
}

TEST(Wire, AnAnswersValuesAreReadAsTexts) {
    const auto answer = NetworkRequestHighLevel::CreateResponseDictionary(R"({"n":-12,"b":true,"e":null,"s":"x"})");
    EXPECT_THAT(std::vector(answer->begin(), answer->end()),
                testing::UnorderedElementsAre(testing::Pair("n", "-12"), testing::Pair("b", "true"),
                                              testing::Pair("e", ""), testing::Pair("s", "x")));

    // Half a million nested arrays would exhaust the stack of a parser that recurses without a
    // limit.
    const std::string deep = R"({"a":)" + std::string(500'000, '[') + std::string(500'000, ']') + "}";
    EXPECT_EQ(NetworkRequestHighLevel::CreateResponseDictionary(deep)->Count(), 0);
}

TEST(Wire, OnlyARealDateIsRead) {
    EXPECT_EQ(UtilsNetwork::ParseDate("2024-02-29 23:59:58"), Platform::UtcTime(std::chrono::seconds(1'709'251'198)));
    // Month 257 would become 1 if it were cut down to a byte, so it must be refused before that.
    for (const char* text : {"", "2023-02-29 00:00:00", "2024-01-01", "2024-01-01 24:00:00", "2024-257-01 00:00:00",
                             "2024-01-01 00:00:00:00", "99999999999-01-01 00:00:00", "2024-01-01 0x:00:00"})
        EXPECT_FALSE(UtilsNetwork::ParseDate(text)) << text;
}

TEST(Wire, OnlyTheLastNumberOfAVersionMayLag) {
    using Preconnect = PreconnectRequestHalcynLevel;
    const std::pair<const char*, eUpdateType> cases[] = {{"1.2.3.4", eUpdateType::None},
                                                         {"0.9.9.9", eUpdateType::None},
                                                         {"1.2.3.5", eUpdateType::Recomanded},
                                                         {"1.2.4.0", eUpdateType::Necesary},
                                                         {"1.10.0.0", eUpdateType::Necesary}};
    for (const auto& [server, expected] : cases)
        EXPECT_EQ(Preconnect::GetUpdateType({1, 2, 3, 4}, Preconnect::ParseVersion(server).value()), expected)
            << server;
}

TEST(Wire, GiftsAreReadByPosition) {
    const auto read = NetworkGiftHandlerHalcynLevel::ConvertStringToConcreteData;
    // The names do not matter, and the reading is strict: "1" is true but "True" is not, and of
    // "100:7" the 100 counts.
    EXPECT_THAT(read("moreHard:1;x:True;y:100:7;softX2:3;").value(), testing::FieldsAre(true, false, 100, 3));
    // Too few gifts, a missing value, a fraction, and a number beyond 32 bits.
    for (const char* text : {"a:0;b:0;c:0", "a:0;b;c:0;d:0", "a:0;b:0;c:1.5;d:0", "a:0;b:0;c:0;d:4000000000"})
        EXPECT_FALSE(read(text)) << text;
}

} // namespace
} // namespace Morvale::Halcyn::Online
