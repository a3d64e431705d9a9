/*
 * Drives the garage's ship viewer by scripted input, then compares what it shows with the player's
 * profile. Prices, tiers and bar limits come from the shipped ship data, so the expectations
 * follow that data. The viewer is one shared instance whose current index decides which ship the
 * helpers look at. Profile values that the garage must show on opening are set before it opens,
 * because the tests check how it reads them.
 */
#include "menus/spending_test.h"

#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "game/ship/ship_blackboard.h"
#include "game/ship/ship_material_swapper.h"
#include "menus/garage/garage_viewer.h"
#include "menus/garage/light_regulator.h"
#include "menus/garage/ui_ship_improvement.h"
#include "ui/dialogs/new_dialog_boxes.h"
#include "ui/widgets/halcyn_button.h"

namespace Morvale::Halcyn::Testing {
namespace {

using namespace Menus;

class GarageTest : public SpendingTest {
protected:
    static const Game::ShipData& Ship(std::string_view name) {
        const auto& ships = Game::ShipBlackboard::Shipped();
        return ships.GetShipData(ships.GetShipIndex(name));
    }
    static GarageViewer& Viewer() { return *GarageViewer::Instance(); }
    // The index is read anew at each call, so a reference kept from an earlier call stays on the
    // ship shown then.
    static Object& Shown() { return *Viewer().ships.at(Viewer().ShipIndex()); }
    static bool Marked(const std::string& ship) { return Named("Ships/" + ship + "/Selected").ActiveSelf(); }

    /// Degrees a second, over the next frame.
    float SpinSpeed() {
        // Plays one frame, so a call moves the game on as well as measuring it.
        const Object& model = Shown().Child(0);
        const Quat before = model.LocalRotation();
        Play("frames 1");
        // Undoing the earlier rotation leaves one frame's turn, and DeltaAngle gives it a sign:
        // 359 degrees counts as -1, which at 60 frames a second is -60.
        return DeltaAngle(0, ToEuler(glm::inverse(before) * model.LocalRotation()).y) * Time::framesPerSecond;
    }
};

TEST_F(GarageTest, AShipIsSoldAtItsPriceAndNotForOneLessAndTakesTheMark) {
    Profile().SoftCurrency = Ship("Skerry").price - 1;
    Open("Garage");
    // A reference, so the count read after the click includes the refusal.
    const int& refusals = Count(Event::OnFailToSpendSoft);
    Play("click Ships/Skerry\nexpect /sounds has \"button_locked\"\nexpect /buttons lacks \"Upgrade\"\nclick BuyShip");
    EXPECT_EQ(refusals, 1);
    EXPECT_FALSE(Owns(Ship("Skerry")));
    EXPECT_TRUE(Marked("Corvel"));
    // Taken while Skerry is shown and used again after the purchase to see the same model change
    // from locked to owned.
    const auto& look = *Shown().FindInChildren<Game::ShipMaterialSwapper>();
    EXPECT_EQ(look.renderer->material, look.lockedMaterial);
    EXPECT_FALSE(look.particles->ActiveSelf());

    // The missing coin makes the balance equal the price, so the sale must leave exactly 0.
    Profile().SoftCurrency.Gain(1);
    Play("seconds 1\nclick Close\nseconds 1\nclick BuyShip\nexpect /buttons lacks \"BuyShip\"\n"
         "expect /buttons has \"Upgrade\"");
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Profile().SelectedShipName.Value(), "Skerry");
    EXPECT_TRUE(Marked("Skerry"));
    EXPECT_FALSE(Marked("Corvel"));
    EXPECT_FALSE(Named("Ships/Skerry/Lock").ActiveSelf());
    EXPECT_EQ(look.renderer->material, Material::Load(Ship("Skerry").shipMaterial));
    EXPECT_TRUE(look.particles->ActiveSelf());
}

TEST_F(GarageTest, ThePacksShipLeadsToTheShopAndIsThereOnComingBack) {
    Profile().HardCurrency = 100;
    Open("Garage");
    // BuyShip on this ship opens the shop instead of taking coins. The brake upgrade after closing
    // it works only if the pack has made Tiravo owned and current.
    Play(
        "click Ships/Tiravo\nclick BuyShip\nuntil ShopPanel\nseconds 1\nclick starterpack/Buy\nclick Close\nseconds 1\n"
        "expect /buttons lacks \"BuyShip\"\nclick Brake/Upgrade\nclick Ships/Tiravo");
    EXPECT_EQ(TierOf(Ship("Tiravo"), ShipStatType::Brake), 1);
    EXPECT_TRUE(Marked("Tiravo"));
}

TEST_F(GarageTest, UpgradesStopAtTheTopWhateverTierWasSaved) {
    const auto& corvel = Ship("Corvel");
    Profile().SoftCurrency = 100'000;
    // Both saved tiers lie outside 0 to MAX_LEVEL: -40 must count as tier 0 and 900 as the top.
    Profile().UnlockedShip.GetShipStat("Corvel", ShipStatType::Brake)->SetValue(-40);
    Profile().UnlockedShip.GetShipStat("Corvel", ShipStatType::Acceleration)->SetValue(900);
    Open("Garage");
    EXPECT_FALSE(Named("Acceleration/Upgrade").Get<UI::HalcynButton>().Interactable());

    int due = 0;
    // Buys from tier 0 upwards, with Upgrade on even tiers and Plus on odd ones, so both buttons
    // must sell one tier at the same price.
    for (int tier = 0; tier < Game::ShipData::MAX_LEVEL; ++tier) {
        due += corvel.GetShipImprovementsPrice(tier);
        Play(tier % 2 == 0 ? "click Brake/Upgrade" : "click Brake/Plus");
    }
    // At the top there is no Plus left to click, so the script throws.
    EXPECT_ANY_THROW(Play("click Brake/Plus"));
    EXPECT_EQ(Coins(), 100'000 - due);
    EXPECT_EQ(Named("Brake/Next").Get<Image>().fillAmount, 0);
    EXPECT_FLOAT_EQ(Named("Brake/Now").Get<Image>().fillAmount, corvel.GetShipBrake(7) / 200);
}

TEST_F(GarageTest, NoShippedShipOutgrowsTheBars) {
    for (const Game::ShipData& ship : Game::ShipBlackboard::Shipped().shipDatas) {
        SCOPED_TRACE(ship.objectName);
        // A bar shows a value over its maximum, so a larger value would not fit.
        constexpr int top = Game::ShipData::MAX_LEVEL;
        EXPECT_LE(ship.GetShipAcceleration(top), UI_ShipImprovement::maxAccelerationValue);
        EXPECT_LE(ship.GetShipBrake(top), UI_ShipImprovement::maxBrakeValue);
        EXPECT_LE(ship.GetShipManeuverabilityLateral(top), UI_ShipImprovement::maxManoeuvrabilityValue);
    }
}

TEST_F(GarageTest, TheArrowsStepThroughOwnedShipsAndTheCameraComesToRestOnEach) {
    // With one ship owned there is nothing to step to, so the arrow is missing.
    Play("until MainMenu\nseconds 1.5\nexpect /buttons lacks \"NextShip\"");
    Profile().UnlockedShip.AddUnlockedShip("Brakka");
    Profile().UnlockedShip.AddUnlockedShip("Aurion");
    // Corvel comes first, then Brakka and Aurion. The third step wraps forwards to Corvel, and the
    // last wraps backwards to Aurion.
    for (const auto& [arrow, reached] : {std::pair{"NextShip", "Brakka"},
                                         {"NextShip", "Aurion"},
                                         {"NextShip", "Corvel"},
                                         {"PreviousShip", "Aurion"}}) {
        Play(fmt::format("frames 1\nclick {}\nseconds 1.5\nexpect /texts has \"{}\"", arrow, reached));
        EXPECT_EQ(Profile().SelectedShipName.Value(), reached);
        // 0.5 is the middle of the view, so the camera has finished its move.
        EXPECT_NEAR(Viewer().garageCamera->WorldToViewport(Shown().Position()).x, 0.5f, 0.001f);
        EXPECT_EQ(std::ranges::count_if(Viewer().ships, [](const auto& ship) { return ship->ActiveSelf(); }), 1);
    }
}

TEST_F(GarageTest, AnUnknownShipOrAnEmptyHangarFallsBackToTheStarter) {
    Profile().SelectedShipName = "Zeppelin";
    Profile().UnlockedShip.SetValue({});
    Open("Garage");
    EXPECT_EQ(Viewer().ShipIndex(), 0);
    // Stepping through an empty list of owned ships must still end on a ship that exists.
    Viewer().NextUnlockShip();
    EXPECT_EQ(Profile().SelectedShipName.Value(), "Corvel");
}

TEST_F(GarageTest, LeavingByTheBackKeyShowsTheSelectedShipAgain) {
    Open("Garage");
    // Vesper is looked at but not bought, so the selection stays on the ship at index 0.
    Play("click Ships/Vesper\nkey press Escape\nuntil MainMenu");
    EXPECT_EQ(Viewer().ShipIndex(), 0);
}

TEST_F(GarageTest, UnderAMessageOrAQuestionTheBackKeyStaysInTheGarage) {
    Open("Garage");
    Play("seconds 1");
    UI::NewDialogBoxes::ShowDialog("COMMON_OFF");
    Play("frames 2\nkey press Escape\nbutton down Back\nframes 2\nbutton up Back\nseconds 1");
    Play("expect /states [\"Garage\"]\nkey press Return\nframes 2");
    // Here Escape answers the question and closes it, and it takes a second Escape to leave the
    // garage.
    UI::NewDialogBoxes::ShowDialog("COMMON_OFF", UI::DialogType::YES_NO);
    Play("frames 2\nkey press Escape\nseconds 1\nexpect /states [\"Garage\"]\nexpect /buttons lacks \"No\"");
    Play("key press Escape\nuntil MainMenu 2");
}

TEST_F(GarageTest, TheLightsFollowTheDifficultyAndTheShipLookedAt) {
    Open("Hard");
    const Light& light = *Viewer().lightRegulator->lights.at(0);
    EXPECT_EQ(light.color, Viewer().lightDifficultyColor.at(2));
    // Skerry's entry; the bounce set next must outlast the change of ship.
    Viewer().lightIntensity.at(1) = 3;
    Viewer().lightRegulator->SetLightIndirectMultiplier(0.25f);
    Play("click Garage\nseconds 1\nclick Ships/Skerry");
    EXPECT_EQ(std::pair(light.intensity, light.bounceIntensity), std::pair(3.0f, 0.25f));
}

TEST_F(GarageTest, ATouchHoldsTheShipAndADragLeavesItSpinningThatWay) {
    Open("Garage");
    const float atRest = SpinSpeed();
    // If the ship stood still, the sign check at the end would prove nothing.
    ASSERT_GT(atRest, 0);
    Play("pointer down 0 0.4 0.5\nframes 2");
    EXPECT_NEAR(SpinSpeed(), 0, 0.1f);
    Play("pointer move 0 0.6 0.5\nframes 2");
    EXPECT_NEAR(SpinSpeed(), Viewer().downSpeedByFrame - Viewer().maxRotationForce, 1);
    // After release the speed settles back to its resting size, but in the direction of the drag.
    Play("pointer up 0 0.6 0.5\nseconds 4");
    EXPECT_NEAR(SpinSpeed(), -atRest, 0.1f);
}

} // namespace
} // namespace Morvale::Halcyn::Testing
