/*
 * Checks the framework's singletons, pools, text and time helpers, logging, notifications and file
 * tools. Many cases build objects through a fixture, advance frames or seconds by hand, then read
 * back state or the captured log. Order matters: destruction is checked after Frames has run, and
 * clock results depend on exactly what was advanced before. Pure text functions need no engine and
 * use plain tests, while the screenshot case plays scripts in the game.
 */
#include "framework/events/halcyn_object_extensions.h"
#include "framework/game_settings.h"
#include "framework/localization/phrase.h"
#include "framework/notifications_mediator.h"
#include "framework/pools/multi_pool.h"
#include "framework/pools/pool.h"
#include "framework/scenes_manager.h"
#include "framework/utils/conversions.h"
#include "framework/utils/date_and_time.h"
#include "framework/utils/game_log.h"
#include "framework/utils/io_utils.h"
#include "framework/utils/loading_chronometer.h"
#include "framework/utils/rotator.h"
#include "framework/utils/screen_shot.h"
#include "framework/utils/string_utils.h"
#include "support/engine_test.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

namespace Morvale::Halcyn::Testing {
namespace {

using SingletonTest = EngineTest;
using PoolTest = EngineTest;
using UtilitiesTest = EngineTest;
using ScreenShotTest = GameTest;

// Records its life-cycle hooks in a string borrowed from the test, so that string must outlive the
// service. The event registered on waking is unregistered on destruction.
struct Service : Singleton<Service> {
    explicit Service(std::string& calls) : calls(calls) {}

    void OnInstanceWake() override {
        calls += "wake ";
        Register(*this, Event::OnCrash);
    }
    void OnActivate() override { calls += "activate "; }
    void OnFirstFrame() override { calls += "first "; }
    void OnInstanceDestroy() override { Unregister(*this, Event::OnCrash); }

    std::string& calls;
};

// Two loads run the builder twice, making two services. The second must go without a single hook
// having run, so the text holds one wake, one activate and one first frame, not two sets.
TEST_F(SingletonTest, TheFirstSurvivesSceneChangesAndACopyNeverRuns) {
    std::string calls;
    std::vector<Ref<Service>> made;
    // A Ref tests false once its component is gone, which lets the case ask about the discarded
    // copy without dereferencing it.
    SceneManager::Instance().Register(
        "Scene", [&](Scene& scene) { made.emplace_back(scene.AddObject("Service").Add<Service>(calls)); });
    for (int load = 0; load < 2; ++load) {
        SceneManager::Instance().Load("Scene");
        Frames();
    }
    EXPECT_EQ(calls, "wake activate first ");
    EXPECT_EQ(&Service::Instance(), made[0].Get());
    EXPECT_FALSE(made[1]);

    Service::Instance().GetObject().Destroy();
    Frames();
    EXPECT_FALSE(Service::HasInstance());
}

// Each Kind is a distinct class sharing this code. GetTypeName must differ per Kind too, because
// MultiPool's container names build on it: Item1 gives Item1Container.
template <int Kind>
struct Item : Component, IPoolable {
    static void Build(Object& object) { object.Add<Item>(); }

    void SetPoolTransform(Object& parent) override { GetObject().SetParent(&parent); }
    void SetActive(bool active) override { GetObject().SetActive(active); }
    std::string GetTypeName() const override { return fmt::format("Item{}", Kind); }
};

TEST_F(PoolTest, HandsBackTheOldestLiveCopyBeforeMakingAnother) {
    auto& pool = NewObject().Add<Pool<Item<0>>>();
    // Without a prefab builder the pool throws instead of returning an empty item.
    EXPECT_THROW(pool.Get(), NullReferenceError);
    pool.prefabs = Item<0>::Build;

    // Nothing has been returned yet, so these three calls build three copies. Adding them in
    // reverse queues 2, 1, 0. Once 2 is destroyed, Get must pass over it and give 1, then 0, and
    // the last Get builds a fresh copy under the pool's object.
    const std::array items{&pool.Get(), &pool.Get(), &pool.Get()};
    for (Item<0>* item : items | std::views::reverse)
        pool.Add(*item);
    EXPECT_FALSE(items[1]->Running());
    items[2]->GetObject().Destroy();
    Frames();

    EXPECT_EQ(&pool.Get(), items[1]);
    EXPECT_TRUE(items[1]->Running());
    EXPECT_EQ(&pool.Get(), items[0]);
    EXPECT_EQ(pool.Get().GetObject().Parent(), &pool.GetObject());
}

TEST_F(PoolTest, AMultiPoolKeepsEachClassApart) {
    auto& pool = NewObject().Add<MultiPool>();
    EXPECT_THROW(pool.Get<Item<0>>(), NullReferenceError);
    pool.Initialize({Item<0>::Build, Item<1>::Build});
    // A class that was not given to Initialize is out_of_range, whereas asking before Initialize
    // is a NullReferenceError.
    EXPECT_THROW(pool.Get<Item<2>>(), std::out_of_range);

    auto& item = pool.Get<Item<1>>();
    EXPECT_EQ(item.GetObject().Parent(), nullptr);
    pool.Add(item);
    EXPECT_EQ(item.GetObject().Parent()->name, "Item1Container");
    // The waiting item is an Item<1>, so this request must build an Item<0> and leave the other
    // asleep.
    EXPECT_TRUE(pool.Get<Item<0>>().Running());
    EXPECT_FALSE(item.Running());
    EXPECT_EQ(&pool.Get<Item<1>>(), &item);
    EXPECT_TRUE(item.Running());
}

TEST(StringUtilsTest, WritesScoresAndDurations) {
    const std::pair<int, const char*> scores[] = {
        {0, "0"}, {999, "999"}, {1000, "1 000"}, {1234567, "1 234 567"}, {-123, "-123"}};
    for (const auto& [score, text] : scores)
        EXPECT_EQ(StringUtils::ToScore(score), text);

    // The fields are seconds, full, withSeconds and the expected text. Without full, leading days
    // and hours are dropped when zero, but minutes stay. 1083599 is 12 days (1036800) plus 46799
    // seconds, which is 12h59m59s. Negative input counts as zero.
    const std::tuple<int, bool, bool, const char*> durations[] = {
        {59, false, true, "00m59s"},     {3600, false, false, "01h00m"},         {86400, false, false, "1d00h00m"},
        {61, true, true, "0d00h01m01s"}, {1083599, false, true, "12d12h59m59s"}, {-5, false, true, "00m00s"}};
    for (const auto& [seconds, full, withSeconds, text] : durations)
        EXPECT_EQ(StringUtils::ToTime(seconds, full, withSeconds, "d", "h", "m", "s"), text);
}

TEST(StringUtilsTest, CleansNicknames) {
    // Accents are reduced to plain letters, spaces become hyphens, and angle brackets, slashes and
    // broken UTF-8 bytes are dropped. The length limit depends on the letters: 15 mixed ones fit,
    // but only 8 of the letter m. A name with nothing usable becomes Player.
    const std::pair<const char*, const char*> cases[] = {{"Éloïse du 93", "Eloise-du-93"},
                                                         {"<b>a_#@</b>", "ba_#@b"},
                                                         {"abcdefghijklnopqrstu", "abcdefghijklnop"},
                                                         {"mmmmmmmmmmmm", "mmmmmmmm"},
                                                         {"Игрок", "Player"},
                                                         {"", "Player"},
                                                         {"a\xFF\xC3", "a"}};
    for (const auto& [source, nickname] : cases)
        EXPECT_EQ(StringUtils::ValidateNickname(source), nickname);
}

TEST_F(UtilitiesTest, ServerTimeTakesOverFromTheDeviceClock) {
    EXPECT_FALSE(DateAndTime::GetNow(false));
    // With no server time set, GetTimeStamp falls back to the device clock.
    EXPECT_EQ(DateAndTime::GetTimeStamp(), Drive::SimulatedDevice::defaultNow);
    // 86'401'999 ms is one day plus 1.999 s. The timestamp drops the fraction and gives 86401,
    // while the log keeps the milliseconds.
    DateAndTime::SetNetworkedNow(Platform::UtcTime(std::chrono::milliseconds(86'401'999)), true);
    EXPECT_EQ(DateAndTime::GetTimeStamp(), 86'401);
    EXPECT_TRUE(log.Contains("NetworkedNow is now set to 1970/01/02 00:00:01:999"));
}

TEST_F(UtilitiesTest, TheChronometerKeepsItsFirstReading) {
    Step(5);
    LoadingChronometer::Init();
    Step(12);
    // Init ran at 5, so the later reading at 17 gives 12. The second Stop must repeat 12, not 13.
    EXPECT_EQ(LoadingChronometer::Stop(), 12);
    Step(1);
    EXPECT_EQ(LoadingChronometer::Stop(), 12);
}

TEST_F(UtilitiesTest, AnActionIsTimedWithinItsFrame) {
    // The action itself moves the device clock and no frame passes, so a timer based on frame time
    // would read zero. 250.5 ms is cut to 250.
    EXPECT_EQ(DateAndTime::ChronometerAction([&] { device.clock->Advance(0.2505); }, "work", true), 250);
    EXPECT_TRUE(log.Contains("Elapsed time of work : 250 ms"));
}

TEST(ConversionsTest, FlagsAndListsAsTexts) {
    for (const char* text : {"1", "true", "TRUE"})
        EXPECT_TRUE(Bool::ConvertStringToBool(text)) << text;
    // "10" is false, so the whole text must match, not just its first character.
    for (const char* text : {"0", "False", "", "10"})
        EXPECT_FALSE(Bool::ConvertStringToBool(text)) << text;
    EXPECT_EQ(ExtentionMethods::ToStringFull(std::nullopt), "null");
    // An empty entry stays empty while a missing one prints as null, hence the leading separator.
    EXPECT_EQ(ExtentionMethods::ToStringFull({{"", std::nullopt, "b"}}), ", null, b");
}

TEST_F(UtilitiesTest, TheFirstPhraseOfAKeyDecides) {
    // The second function supplies the value to test: 3 is not above 5, so "rich" is refused, and
    // the later phrase under that key must not change this. With no supplier, the condition
    // receives -1.
    PhraseContainer::AddPhrase(
        "rich", [](int coins) { return coins > 5; }, [] { return 3; });
    PhraseContainer::AddPhrase("rich", [](int) { return true; });
    PhraseContainer::AddPhrase("plain", [](int value) { return value == -1; });
    EXPECT_FALSE(PhraseContainer::CanDisplay("rich"));
    EXPECT_TRUE(PhraseContainer::CanDisplay("plain"));
    EXPECT_FALSE(PhraseContainer::CanDisplay("unknown"));
}

TEST_F(UtilitiesTest, ARotatorTurnsAboutItsOwnAxisInScaledTime) {
    Object& object = NewObject();
    const Quat tilted = AngleAxis(90, Vec3(1, 0, 0));
    object.SetLocalRotation(tilted);
    auto& rotator = object.Add<Rotator>();
    rotator.speed = 180;
    // The length of 3 must not affect the speed: 180 degrees per second at half time scale for one
    // second gives 90 degrees.
    rotator.direction = Vec3(0, 3, 0);
    Time::SetScale(0.5f);
    Seconds(1);
    // Multiplying on the right turns about the object's own tilted axis. The absolute value is
    // needed because q and -q are the same rotation.
    EXPECT_NEAR(std::abs(glm::dot(object.LocalRotation(), tilted * AngleAxis(90, Axis::up))), 1, 1e-4);
}

TEST_F(UtilitiesTest, AScenesIndexIsItsPlaceInTheCatalogue) {
    for (const char* name : {"MainMenu", "Loading"})
        SceneManager::Instance().Register(name, [](Scene&) {});
    EXPECT_EQ(ScenesManager::GetSceneIndex(ScenesManager::eScene::MainMenu), 0);
    EXPECT_EQ(ScenesManager::GetSceneIndex(ScenesManager::eScene::Loading), 1);
    // Game was not registered here, so it has no index.
    EXPECT_THROW(ScenesManager::GetSceneIndex(ScenesManager::eScene::Game), std::out_of_range);
}

TEST_F(UtilitiesTest, SensitiveLinesAreLoggedOnlyOnceUnlocked) {
    GameLog::HandleSensitiveLog("secret");
    auto& settings = NewObject().Add<GameSettings>();
    // Lines are withheld both before any GameSettings is added and under its default lock.
    GameLog::HandleSensitiveLogWarning("secret");
    EXPECT_FALSE(log.Contains("secret"));
    settings.lockSensitiveLogs = false;
    GameLog::HandleSensitiveLog(GameLog::ConcatDebugInfos("Player", {{"id", 7}, {"name", "secret"}}));
    EXPECT_TRUE(log.Contains("Player : id = 7 ; name = secret ; "));
}

TEST_F(UtilitiesTest, ANotificationsActionEndsWithItsOwner) {
    // Runs before this test adds a mediator, so it must cope with having none.
    NotificationsMediator::CancelAllNotifications();
    auto& mediator = NewObject().Add<NotificationsMediator>();
    std::function<void()> open;
    mediator.subscribeEvent.Connect(mediator,
                                    [&](NotificationProfile, std::function<void()> action) { open = action; });

    int opened = 0;
    {
        // The owner dies at the closing brace. The stored function outlives it and must then do
        // nothing, leaving the count at 1.
        const Tracked owner;
        NotificationsMediator::Subscribe(owner, NotificationProfile::Item, [&] { ++opened; });
        open();
    }
    open();
    EXPECT_EQ(opened, 1);
}

TEST_F(UtilitiesTest, FoldersAreCopiedListedAndEmptied) {
    const auto source = dataFolder.Path() / "source";
    const auto copy = dataFolder.Path() / "deep" / "copy";
    IOUtils::CreateDirectoryIfNotExist(source / "a");
    for (const char* name : {"z.txt", "y.png", "a/b.txt"})
        IOUtils::WriteAllText(source / name, "text");
    // The file exists, so its text must survive; the copy's size of 4 bytes proves it.
    IOUtils::CreateFileIfNotExist(source / "z.txt");
    EXPECT_THROW(IOUtils::WriteAllText(source / "missing" / "c.txt", ""), Platform::FileError);

    IOUtils::CopyAllFolder(source, copy);
    EXPECT_EQ(std::filesystem::file_size(copy / "z.txt"), 4u);
    // Lists .txt files by the part of the path after /deep/copy/, with top-level files ahead of
    // nested ones.
    const auto listed = [&] {
        return IOUtils::GetLinesFromText(IOUtils::GetAllFilePathWithSameExtension(copy, ".txt", "/deep/copy/", ';'),
                                         ';');
    };
    EXPECT_THAT(listed(), testing::ElementsAre("z.txt", "a/b.txt"));
    // Removes files directly in the folder but not those in subfolders, so a/b.txt remains.
    IOUtils::DeleteAllFiles(copy);
    EXPECT_THAT(listed(), testing::ElementsAre("a/b.txt"));
    IOUtils::DeleteRecursivelyDirectory(copy);
    EXPECT_FALSE(std::filesystem::exists(copy));
}

TEST_F(ScreenShotTest, OnlyDevelopersGetNumberedCaptures) {
    options.screenSize = {320, 180};
    Play("key press P\nframes 2");
    EXPECT_FALSE(std::filesystem::exists(*options.dataFolder / "Screen"));

    Quit();
    settings = R"({"developerTools": true})";
    Play("render on\nkey press P\nframes 2\nkey press P\nframes 2");
    // The second capture carries number 1.
    EXPECT_THAT(Services().files->Read("Screen/320x180_1.png"), testing::Optional(testing::StartsWith("\x89PNG")));

    Play("render off\nuntil GameState");
    // The numbering runs on across sizes and sessions, so this third capture is 2.
    FindInScenes<ScreenShot>()->ScreenShotMaker(64, 48);
    // The explicit length of 12 keeps the zero bytes, which would otherwise end the string. PNG
    // stores width and height after IHDR as four big-endian bytes each: 0x40 is 64, 0x30 is 48.
    const std::string width64Height48("IHDR\0\0\0\x40\0\0\0\x30", 12);
    EXPECT_THAT(Services().files->Read("Screen/64x48_2.png"), testing::Optional(testing::HasSubstr(width64Height48)));
}

} // namespace
} // namespace Morvale::Halcyn::Testing
