/*
 * Judges the game's look from drawn pictures by counting pixels of a kind within a region. Scripts
 * bring the game to a run or to the menu, a Display draws it off screen, and Count with IsHot or
 * IsWhite turns the picture into a number to compare with a limit. The test of the menu's turning
 * parts needs no picture and compares rotations instead.
 */
#include "data/all_stats.h"
#include "data/difficulty/difficulty.h"
#include "engine/render/camera.h"
#include "framework/utils/rotator.h"
#include "game/ship/reactor_particle.h"
#include "game/ship/ship_blackboard.h"
#include "presentation/effects/vfx_options.h"
#include "scenes/looks/menu_backdrop.h"
#include "support/drawing.h"
#include "support/game_test.h"

namespace Morvale::Halcyn::Testing {
namespace {

using Presentation::VFXOptions;

constexpr IVec2 screen{640, 360};

// Red must be strong and also lead the other channels. Orange such as (1, 0.6, 0.1) passes, while
// yellow (1, 0.9, 0.1) and white fail because green is too close to red.
bool IsHot(Color color) {
    return color.r > 0.6f && color.r > color.b + 0.4f && color.r > color.g + 0.3f;
}

// The weakest channel decides, so a light grey of 0.7 passes and (1, 1, 0.5) does not.
bool IsWhite(Color color) {
    return std::min({color.r, color.g, color.b}) > 0.6f;
}

/// Among the pixels between two corners, given as shares of the picture from the top left.
int Count(const Picture& picture, Vec2 from, Vec2 to, bool (*matches)(Color)) {
    // Corners are cut down to whole pixels, and the last row and column are left out. On a picture
    // of 640 by 360, the region from (0.44, 0.6) to (0.56, 0.8) runs from pixel (281, 216) up to
    // but not including (358, 288).
    const IVec2 first(from * Vec2(picture.size));
    const IVec2 last(to * Vec2(picture.size));
    int count = 0;
    for (int y = first.y; y < last.y; ++y)
        for (int x = first.x; x < last.x; ++x)
            count += matches(picture.At(x, y));
    return count;
}

class RunLooks : public GameTest, public testing::WithParamInterface<std::tuple<DifficultyLevel, VFXTier>> {};

TEST_P(RunLooks, OnlyEnemiesAreHotAndTheShipStandsOut) {
    const auto [level, tier] = GetParam();
    Play(fmt::format("veteran\ndifficulty {}", NameOf(level)));
    VFXOptions::SwitchTierTo(tier);
    Play("launch\nautopilot on\nseconds 12");
    // Makes sure that the script's choice has lasted into the run; otherwise the pictures would be
    // judged under the wrong name.
    ASSERT_EQ(Difficulty::Current(), level);

    Display display(screen);
    EXPECT_LE(display->DrawFrame(), 150);
    const auto view = RenderTexture::Make(screen);
    display->DrawCamera(*Camera::Main(), view);
    const Picture picture = display->Read(*view);
    KeepForViewing(picture, fmt::format("run_{}_{}", NameOf(level), ToString(tier)));
    EXPECT_GT(Count(picture, {0.3f, 0.2f}, {0.7f, 0.8f}, IsHot), 20);
    EXPECT_GT(Count(picture, {0.44f, 0.6f}, {0.56f, 0.8f}, IsWhite), 100);

    // The plain layer and the scenery's, without that of the enemies.
    Camera::Main()->cullingMask = 0b11;
    display->DrawCamera(*Camera::Main(), view);
    // With the enemies' layer masked out, nothing hot may be left in the upper two fifths of the
    // picture, so that scenery cannot be taken for an enemy.
    EXPECT_EQ(Count(display->Read(*view), {0, 0}, {1, 0.4f}, IsHot), 0);
}

// A sample and not every combination: each of these four difficulties comes once, and each of the
// three tiers at least once.
INSTANTIATE_TEST_SUITE_P(Some, RunLooks,
                         testing::Values(std::tuple(DifficultyLevel::Easy, VFXTier::high),
                                         std::tuple(DifficultyLevel::Normal, VFXTier::low),
                                         std::tuple(DifficultyLevel::Hard, VFXTier::medium),
                                         std::tuple(DifficultyLevel::Extreme, VFXTier::high)));

using FirstLaunch = GameTest;

TEST_F(FirstLaunch, IsDrawnAtTheTierThatItsLoadingTimeEarned) {
    Play("launch");
    // The test never sets a tier itself, so this is the one the game arrived at while launching.
    EXPECT_EQ(VFXOptions::GlobalTier(), VFXTier::high);
}

using MenuLooks = GameTest;

TEST_F(MenuLooks, TheShownShipsStandAndTheRingsAroundItTurn) {
    Play("veteran\nuntil MainMenu\nseconds 1");
    // Keeps each rotating object with its rotation now, to compare after another second. The
    // pointers hold because the script stays in the same scene.
    std::vector<std::pair<Object*, Quat>> turning;
    for (Framework::Rotator* rotator : FindAllInScenes<Framework::Rotator>())
        turning.emplace_back(&rotator->GetObject(), rotator->GetObject().LocalRotation());
    ASSERT_EQ(
        std::ranges::count(turning, std::string("ship_stand"), [](const auto& entry) { return entry.first->name; }), 1);
    ASSERT_EQ(turning.size(), 4U);

    Play("seconds 1");
    for (const auto& [object, before] : turning) {
        // The turn since the first look, in the object's own space. Its dot product with the
        // identity is the cosine of half the angle, so staying under 0.9999 means more than about
        // 1.6 degrees; the absolute value is there because a quaternion and its negative are the
        // same rotation.
        const Quat turn = glm::inverse(before) * object->LocalRotation();
        const Vec3 axis = object->name == "ship_stand" ? Axis::up : Vec3(0, 0, 1);
        EXPECT_LT(std::abs(glm::dot(turn, Quat(1, 0, 0, 0))), 0.9999f) << object->name;
        // A rotation leaves its own axis where it is, so an unmoved axis proves that the object
        // turns about it: up for the stand, z for the rings.
        EXPECT_NEAR(glm::length(turn * axis - axis), 0, 1e-4f) << object->name;
    }
}

TEST_F(MenuLooks, EveryShipShowsOnItsStandWhicheverWayTheCameraFaces) {
    using Scenes::MenuBackdrop;
    Play("veteran\nlaunch");
    VFXOptions::SwitchTierTo(VFXTier::high);
    // Empty until the scene's builder fills it during loading, so its camera may be used only
    // after that. It must also outlive the callback, which holds it by reference.
    MenuBackdrop backdrop;
    SceneManager::Instance().Register("Backdrop", [&](Scene& scene) { backdrop = Scenes::BuildMenuBackdrop(scene); });
    SceneManager::Instance().Load("Backdrop");
    Play("frames 1");
    // Draws little beyond the stand: whatever is more than 10 units behind it is cut off.
    backdrop.camera->farClip = MenuBackdrop::shipDistance + 10;
    Display display(screen * 2);

    int turn = 0;
    for (const Game::ShipPrefab& prefab : Game::ShipBlackboard::Shipped().shipPrefabs) {
        Difficulty::SetCurrent(allDifficultyLevels[turn % allDifficultyLevels.size()]);
        // Headings go 90, 150, 210 degrees and so on, one step for each ship. The increment
        // happens here, so the test for odd turns further down sees 1 for the first ship and gives
        // it 40 degrees, the second 135.
        const Vec3 ahead = AngleAxis(90 + 60.0f * static_cast<float>(turn++), Axis::up) * Axis::forward;
        Object& stand = SceneManager::Instance().Active().AddObject("Stand");
        stand.SetPosition(ahead * MenuBackdrop::shipDistance);
        stand.SetRotation(LookRotation(-ahead));
        Build([&] {
            Scenes::AddShipStand(stand);
            Object& ship = Instantiate(prefab.build, &stand);
            ship.SetLocalScale(Vec3(MenuBackdrop::shipScale));
            ship.SetLocalEuler({0, turn % 2 ? 40 : 135, 0});
            ship.FindInChildren<Game::ReactorParticle>()->inGame = false;
        });
        backdrop.camera->GetObject().LookAt(stand.Position() + Axis::up * 0.3f);
        Play("seconds 4");

        const Picture picture = display->CaptureScreen();
        KeepForViewing(picture, "stand_" + prefab.name);
        EXPECT_GT(Count(picture, {0.35f, 0.45f}, {0.65f, 0.75f}, IsWhite), 1500) << prefab.name;
        // Removed before the next round, so that no earlier ship can add white pixels to a later
        // picture.
        stand.Destroy();
    }
}

} // namespace
} // namespace Morvale::Halcyn::Testing
