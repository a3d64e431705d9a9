/*
 * Checks the shop both directly, through calls to Purchase::Buy with items built in the test, and
 * through scripted clicks on the real menu. The profile is global state: a test sets its balances
 * first, then buys, then reads back what was charged and granted. Cards and panels are looked up
 * by object path once the shop is open. The advert tests put a fake service in place before the
 * shop opens and answer its requests by hand.
 */
#include "menus/spending_test.h"

#include "engine/assets/asset_node.h"
#include "framework/notifications_mediator.h"
#include "menus/shop/countdown.h"
#include "menus/shop/energy_advert.h"
#include "menus/shop/halcyn_shop_item.h"
#include "menus/shop/purchase.h"
#include "menus/shop/shop_catalogue.h"
#include "online/ads/ads_player.h"
#include "ui/widgets/halcyn_button.h"

namespace Morvale::Halcyn::Testing {
namespace {

using namespace Menus;
using ContentType = HalcynShopItemData::ContentType;
using Currency = HalcynShopItemData::Currency;
using Online::AdvertResult;

class ShopTest : public SpendingTest {
protected:
    void SetUp() override {
        SpendingTest::SetUp();
        Profile().EnergyTimeStamp = Countdown::Now(); // or an emptied tank would fill at once
    }

    // Returns a reference into the shipped catalogue, not a copy, so a test can rewrite an item's
    // cost and the open shop charges the new one.
    static HalcynShopItemData& Item(ContentType content) { return ShopCatalogue::Shipped().ItemOf(content); }
    // The path starts at ShopPanel because the same product name can also hang below
    // MissingCurrencyPanel.
    static HalcynShopItem& Card(const std::string& product) {
        return Named("ShopPanel/" + product).Get<HalcynShopItem>();
    }
    static int Energy() { return Profile().Energy; }

    // The cost is a formula in text, so "100" is a constant price and "2.5+x" a rising one. The
    // doubled braces are literal ones to fmt, and the slots are filled in the order cost, content.
    static HalcynShopItemData ItemGiving(std::string_view content, std::string_view cost = "100") {
        return HalcynShopItemData::Read(AssetNode::Parse(
            fmt::format(R"({{"productId": "test", "layout": "compact", "currency": "soft", "cost": "{}",
                             "content": "{}", "contentAmount": 2}})",
                        cost, content),
            "test"));
    }
};

TEST_F(ShopTest, EachContentGivesWhatItSaysOrCostsNothing) {
    struct Case {
        const char* content;
        int soft, hard, energy, energyMax;
    };
    // Every item costs 100 soft and gives 2. So "soft" ends at 100 - 100 + 2 = 2, "energy" goes
    // over the maximum to 7 + 2 = 9, and "energyRefill" sets the tank to 5 even from 7. The last
    // two rows keep their 100, as nothing is charged when nothing is given.
    for (const Case& expected : {Case{"soft", 2, 0, 7, 5},
                                 {"hard", 0, 2, 7, 5},
                                 {"energy", 0, 0, 9, 5},
                                 {"energyRefill", 0, 0, 5, 5},
                                 {"energyMax", 0, 0, 7, 7},
                                 {"skin", 100, 0, 7, 5},
                                 {"adBlocker", 100, 0, 7, 5}}) {
        SCOPED_TRACE(expected.content);
        // Reset for each row, since the purchase before has changed the profile.
        Profile().SoftCurrency = 100;
        Profile().HardCurrency = 0;
        Profile().Energy = 7;
        Profile().EnergyMax = 5;
        Purchase::Buy(ItemGiving(expected.content));
        EXPECT_EQ(std::tuple(Coins(), Crystals(), Energy(), Profile().EnergyMax.Value()),
                  std::tuple(expected.soft, expected.hard, expected.energy, expected.energyMax));
    }
}

TEST_F(ShopTest, APriceFollowsTheNumberBoughtWithHalvesToEven) {
    // With x the number already bought, the raw prices are 2.5, 3.5 and 4.5, which round to 2, 4
    // and 4. Rounding halves up would give 3, 4 and 5.
    const HalcynShopItemData item = ItemGiving("hard", "2.5+x");
    std::vector<int> prices;
    for (int bought = 0; bought < 3; ++bought) {
        prices.push_back(item.price());
        Purchase::Buy(item);
    }
    EXPECT_THAT(prices, testing::ElementsAre(2, 4, 4));
}

TEST_F(ShopTest, NoRoundTripBetweenTheCurrenciesPays) {
    // Buying one currency with the other and changing back returns amount times amount for price
    // times price, so the first product must be smaller for every pair. Comparing products avoids
    // a division that would round.
    for (const auto& soft : ShopCatalogue::Shipped().ItemsGiving(Currency::soft))
        for (const auto& hard : ShopCatalogue::Shipped().ItemsGiving(Currency::hard))
            EXPECT_LT(soft->amount() * hard->amount(), soft->price() * hard->price());
}

TEST_F(ShopTest, APurchaseUpdatesEveryCardAndARefusedOneIsSilent) {
    // Exactly one purchase is affordable, so it brings the balance to 0 and the card of another
    // product has to lock as well.
    Profile().SoftCurrency = Item(ContentType::hard).price();
    Open("Shop");
    Play("click hard_small/Buy\nexpect /sounds has \"button_buy_hard\"\nseconds 3");
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(Card("energy_point").Button().Interactable());

    const int energy = Energy();
    // The button is disabled by now, so the handler is called directly to show that it refuses by
    // itself, without a sound or a change of energy.
    Card("energy_point").OnClick();
    Play("frames 1\nexpect /sounds lacks \"button_buy_energy\"");
    EXPECT_EQ(Energy(), energy);
}

TEST_F(ShopTest, ACardKeepsItsLayoutAfterASaleAndEveryPanelShowsTheRaisedPrice) {
    Profile().HardCurrency = 100;
    Open("Shop");
    Play("click Close\nseconds 1\nclick AddEnergy\nseconds 1");
    LayoutRect& button = RectOf(Named("MissingCurrencyPanel/energy_max/Buy"));
    const Vec2 place = button.WorldPosition();
    // A reference to the running count, so it shows the click made after this line.
    const int& clicks = Count(Event::OnButtonClicked);
    Play("click energy_max/Buy\nframes 2");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.WorldPosition(), place);

    Play("click MissingCurrencyPanel/Shop\nuntil ShopPanel 1\nseconds 1");
    const int raised = Item(ContentType::energyMax).price();
    // What was spent is 100 minus the crystals left. Unless the price has really gone up since,
    // the text check below could pass on a stale label.
    ASSERT_GT(raised, 100 - Crystals());
    EXPECT_EQ(Card("energy_max").Button().Text(), std::to_string(raised));
}

TEST_F(ShopTest, TheRefillShowsWhatItChargesAndIsNotSoldToAFullTank) {
    // The first refill costs 3 and the second 3 + 2 = 5. The formula has to be in place before the
    // shop opens and shows it.
    Item(ContentType::energyRefill).cost = MathExpression("3+2*x");
    Profile().Energy = 0;
    Open("Shop");
    UI::HalcynButton& button = Card("energy_refill").Button();
    Play("click energy_refill/Buy");
    EXPECT_EQ(Energy(), Profile().EnergyMax.Value());
    EXPECT_EQ(button.Text(), "FULL");
    EXPECT_FALSE(button.Interactable());

    // Taking energy away makes the refill sellable again, and one frame is enough for the card to
    // show the next price.
    Profile().Energy = 1;
    Play("frames 1");
    EXPECT_EQ(button.Text(), "5");
    Play("click energy_refill/Buy");
    EXPECT_EQ(Crystals(), 12 - 3 - 5);
}

TEST_F(ShopTest, OneTimeItemsAreGrantedAtOnceAndSoldOnlyOnce) {
    Profile().HardCurrency = 1000;
    Open("Shop");
    Play("click starterpack/Buy\nclick softx2/Buy");
    EXPECT_TRUE(Profile().UnlockedShip.ContainShipName("Tiravo"));
    EXPECT_EQ(Profile().BonusSoft(), 2);
    EXPECT_FALSE(Named("ShopPanel/Offers").ActiveSelf());
    // The closing balance counts each price once, so these refused repeats must not charge either.
    for (const ContentType content : {ContentType::starterPack, ContentType::softMultiplier})
        EXPECT_FALSE(Purchase::Buy(Item(content)));
    EXPECT_EQ(Crystals(), 1000 - Item(ContentType::starterPack).price() - Item(ContentType::softMultiplier).price());
}

TEST_F(ShopTest, TheOfferLastsThroughItsLastSecondAndIsAnnouncedWhileThereIsTime) {
    constexpr int hour = 3600;
    const HalcynShopItemData& pack = Item(ContentType::starterPack);
    ASSERT_FALSE(pack.Expired());
    Play(fmt::format("clock {}", pack.TimeLimitInSeconds() - 5 * hour));
    std::vector<int> delays;
    // Connected before the shop opens, because opening it is what sends the reminder.
    NotificationsMediator::Instance().simpleNotificationEvent.Connect(
        listener, [&](int delay, const NotificationTexts&, NotificationProfile, bool) { delays.push_back(delay); });
    Profile().HardCurrency = 1000;
    Open("Shop");
    ASSERT_EQ(delays.size(), 1u) << "the reminder of a day ahead is past";
    // With five hours left, a delay of three puts the reminder two hours before the end. The 30
    // seconds allow for the time the script takes.
    EXPECT_NEAR(delays[0], 3 * hour, 30);

    // Waits for the countdown to tick, so that the jump that follows starts at the beginning of a
    // second and lands on the last one, still on sale. One second later the offer is gone.
    Driver().RunUntil([&, now = pack.SecondsRemaining()] { return pack.SecondsRemaining() < now; }, 2);
    Play(fmt::format("clock {}\nframes 1\nexpect /texts has \"Ends in 0d 00h 00m 00s\"\nseconds 1",
                     pack.SecondsRemaining()));
    EXPECT_FALSE(Card("starterpack").GetObject().ActiveSelf());
    EXPECT_FALSE(Purchase::Buy(pack));
}

/// An advert service that does what the test tells it.
class EnergyAdvertTest : public ShopTest {
protected:
    struct Service : Platform::Adverts {
        bool IsSupported() const override { return true; }
        void Initialize(const std::string&, bool) override {}
        bool IsInitialized() const override { return true; }
        bool IsReady(const std::string&) const override { return ready; }
        void Show(const std::string&) override { ++shown; }
        void SetListener(Platform::AdvertListener* heard) override { listener = heard; }

        bool ready = true;
        int shown = 0;
        Platform::AdvertListener* listener = nullptr;
    };

    void SetUp() override {
        ShopTest::SetUp();
        // The service has to be in place before the ads player's first frame, since Finish needs
        // the listener handed to it.
        Services().adverts = service;
        Online::AdsPlayer::Instance().OnFirstFrame();
        Profile().Energy = 0;
        Open("Shop");
        Profile().AdCurrency = 3;
    }
    void Finish(AdvertResult result) { service->listener->OnAdvertFinish("rewardedVideo", result); }
    static std::pair<int, int> EnergyAndCredits() { return {Energy(), Profile().AdCurrency}; }

    std::shared_ptr<Service> service = std::make_shared<Service>();
};

TEST_F(EnergyAdvertTest, ARequestPaysOnceThoughItIsSkippedRepeatedOrOutlivesItsCard) {
    // Two clicks take one credit, 3 to 2. The advert then finishes twice with the shop closed, and
    // energy still rises only from 0 to 1.
    Play("click energy_advert/Buy\nclick energy_advert/Buy");
    Finish(AdvertResult::Skipped);
    EXPECT_EQ(service->shown, 2);
    Play("click Close\nseconds 1");
    Finish(AdvertResult::Finished);
    Finish(AdvertResult::Finished);
    EXPECT_EQ(EnergyAndCredits(), std::pair(1, 2));
}

TEST_F(EnergyAdvertTest, OnlyAPendingRequestIsRefundedAndOneThatNeverComesIsReported) {
    // Nothing is pending yet, so this must not add a credit. Below, the click takes 3 to 2, the
    // first error returns it to 3 and the second changes nothing.
    service->listener->OnAdvertError("unrelated");
    Play("click energy_advert/Buy");
    service->listener->OnAdvertError("no fill");
    service->listener->OnAdvertError("no fill");
    EXPECT_EQ(EnergyAndCredits(), std::pair(0, 3));

    // An advert that never gets ready ends in a message instead of an error from the service, and
    // the credit stays spent: 3 to 2.
    service->ready = false;
    Play("click energy_advert/Buy\nwithin 7 /texts has \"No advert could be shown.\"");
    EXPECT_FALSE(EnergyAdvert::Pending());
    EXPECT_EQ(EnergyAndCredits(), std::pair(0, 2));
}

} // namespace
} // namespace Morvale::Halcyn::Testing
