/*
 * Drives the visual effects with events and simulated time and reads the results from materials,
 * particle systems and transforms instead of from drawn pictures. Components are wired up first,
 * inside Build where they depend on each other's fields, and then frames are run so that they can
 * react. The cases cover the ship's dissolve, the entry camera, the tutorial's enemies, the sky,
 * speed lines and particle events.
 */
#include "data/all_stats.h"
#include "data/difficulty/difficulty.h"
#include "engine/particles/particle_system.h"
#include "framework/events/halcyn_object_extensions.h"
#include "game/ship/ship_blackboard.h"
#include "game/ship/ship_prefabs_loader.h"
#include "presentation/effects/particle_events.h"
#include "presentation/effects/ship_animations.h"
#include "presentation/effects/ship_dematerializer.h"
#include "presentation/effects/speed_visuals.h"
#include "presentation/effects/tutorial_visuals.h"
#include "presentation/effects/vfx_options.h"
#include "scenes/looks/ship_models.h"
#include "scenes/looks/sky.h"
#include "support/engine_test.h"

namespace Morvale::Halcyn::Testing {
namespace {

using namespace Presentation;

class Visuals : public EngineTest {
protected:
    // The base constructor has already started the runtime, so the load happens in a running
    // engine.
    Visuals() { AllStats::Load(); }

    // Registers the ship models and returns a loader that no frame has run on yet, so a caller can
    // still hand it to other components first.
    static Game::ShipPrefabsLoader& AddShipLoader() {
        Scenes::RegisterShipModels();
        auto& loader = NewObject("Ship").Add<Game::ShipPrefabsLoader>();
        loader.shipBlackboard = Game::ShipBlackboard::Shipped();
        return loader;
    }
};

TEST_F(Visuals, TheShipAndItsReactorGoAtACrashAndComeBackAtARevive) {
    auto& loader = AddShipLoader();
    NewObject().Add<CrashAnimation>().shipLoader = loader;
    Frames(2);
    Object& ship = *loader.Instantiate();
    const auto& hull = ship.Get<MeshRenderer>();
    const auto& exhaust = *ship.FindInChildren<ParticleSystem>();
    const auto& dissolve = ship.Get<DissolveShaderProperties>();
    EXPECT_FALSE(hull.Enabled());

    // The dissolve has to run on real time: nothing in this test sets the scale back, so an
    // animation on scaled time would stand still from here on.
    Time::SetScale(0);
    InvokeUnmanaged(Event::OnCrash);
    Seconds(0.3);
    EXPECT_GT(hull.material->GetFloat("_DissolveAmount"), 0.2f);
    // The revive cuts into a crash that is only 0.3 seconds old. The dissolve must jump to 1 and
    // play back from there, not go on from the small amount it had reached.
    InvokeUnmanaged(Event::OnRevive);
    EXPECT_EQ(dissolve.dissolveAmount, 1) << "it starts over from its own beginning";
    Seconds(2);
    EXPECT_TRUE(hull.Enabled());
    EXPECT_EQ(hull.material->Name(), "ship");
    EXPECT_GT(exhaust.ParticleCount(), 10);

    // A second crash, this time left to finish, shows that the revive has left everything ready to
    // dissolve again.
    InvokeUnmanaged(Event::OnCrash);
    Seconds(2);
    EXPECT_FALSE(hull.Enabled());
    EXPECT_EQ(exhaust.ParticleCount(), 0);
}

TEST_F(Visuals, TheEntryHoldsTheCameraUntilTheRunStartsThenLetsItGo) {
    Object& camera = NewObject("Camera");
    camera.SetPosition({0, 10, 0});
    Build([&] {
        auto& entry = camera.Add<EntryAnimation>();
        entry.camera = camera;
        entry.shipLoader = AddShipLoader();
        entry.lerpCurve = Curve::Linear(0, 0, 1, 1);
        entry.animationTime = 1;
    });
    // Puts the camera at the origin before each frame, as a camera that follows the game would be
    // moved, so the height read at the end is what the animation made of it in the last frame.
    const auto heightAfter = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            camera.SetPosition(Vec3(0));
            Frames();
        }
        return camera.Position().y;
    };
    EXPECT_EQ(heightAfter(5), 10);
    InvokeUnmanaged(Event::OnGameStarted);
    // Halfway along the linear curve the held height of 10 and the given height of 0 blend to 5.
    // The next 35 frames pass the end, after which the animation leaves the camera where it was
    // put.
    EXPECT_NEAR(heightAfter(31), 5, 0.01f);
    EXPECT_EQ(heightAfter(35), 0);
}

TEST_F(Visuals, TheTutorialsEnemiesTurnSolidOnce) {
    Ref<TutorialMaterialAnimator> animator;
    Build([&] {
        animator = NewObject().Add<TutorialMaterialAnimator>();
        animator->tutorialEnemyMaterial = Material::Load("enemy_tutorial");
        animator->classicEnemyMaterial = Material::Load("enemy");
        animator->matPropertyToAnimate = "_Ghost";
        animator->animationTime = 1;
    });
    std::string handed;
    // The second play starts while the first is halfway. The property is at 0.5 again half a
    // second later, so the animation starts over; had it run on, it would be at its end.
    for (int i = 0; i < 2; ++i) {
        animator->PlayAnimation([&](const MaterialPtr& material) { handed += material->Name(); });
        Seconds(0.5);
        EXPECT_NEAR(animator->tutorialEnemyMaterial->GetFloat("_Ghost"), 0.5f, 0.03f);
    }
    Seconds(1);
    // Two plays hand the material over only once between them, otherwise this would read
    // "enemyenemy".
    EXPECT_EQ(handed, "enemy");
}

TEST_F(Visuals, TheSkyFollowsTheDifficultyAndItsTurnWraps) {
    Object& camera = NewObject();
    Build([&] { Scenes::AddSky(camera); });
    Frames();
    Difficulty::SetCurrent(DifficultyLevel::Hard);
    // Fetched after the difficulty is set and with no frame in between, so the skybox has to
    // change its material at once.
    Material& sky = *camera.Get<Skybox>().material;
    EXPECT_EQ(sky.Name(), "sky_hard");
    sky.SetFloat("_Rotation", 359.9f);
    Seconds(1);
    // A second of turning from 359.9 passes the full circle, and the angle must start again near 0
    // instead of growing past 360.
    EXPECT_LT(sky.GetFloat("_Rotation"), 5);
}

TEST_F(Visuals, SpeedLinesStartAboveTheLowTierAndExtrapolate) {
    Object& lines = NewObject();
    // The lines begin inactive, so only the starter can be what turns them on. Their own
    // components still have to be set up by hand here.
    lines.SetActive(false);
    const auto& particles = lines.Add<ParticleSystem>();
    auto& follow = lines.Add<SpeedParticles>();
    follow.speedRange = {0, 100};
    follow.speed = {10, 30};
    NewObject().Add<SpeedParticlesStarter>().particleSystems = {lines};
    Frames();

    for (const VFXTier tier : {VFXTier::low, VFXTier::medium}) {
        VFXOptions::SwitchTierTo(tier);
        InvokeUnmanaged(Event::OnGameStarted);
        EXPECT_EQ(lines.ActiveSelf(), tier == VFXTier::medium);
    }
    AllStats::Temporary().PlayerForwardVelocity = 150;
    Frames();
    // A velocity of 150 on the range 0 to 100 is 1.5, and 10 + 1.5 * (30 - 10) is 40. Clamping to
    // the range would give 30.
    EXPECT_FLOAT_EQ(particles.settings.startSpeed, 40);
}

TEST_F(Visuals, ParticleEventsAnswerOnlyToTheirOwnObjectAndType) {
    Object& own = NewObject("Own");
    Object& other = NewObject("Other");
    // The particle systems sit on children, while the event components and the events' subject are
    // the parent.
    auto& sparks = own.AddChild("Sparks").Add<ParticleSystem>("wall_sparks");
    auto& burst = own.AddChild("Burst").Add<ParticleSystem>("pickup_burst");
    Build([&] {
        auto& bounce = own.Add<ParticleEvent>();
        bounce.particleSystems = {sparks};
        bounce.eventType = Event::OnBounce;
        bounce.onlyForOwnObject = true;
        auto& soft = own.Add<SoftParticleEvent>();
        soft.particleSystems = {burst};
        soft.bonusType = BonusType::MultiplicatedSoft;
    });

    // Each of these three misses by one thing: the wrong object, the wrong bonus type, and the
    // wrong object again. None may start a particle system.
    InvokeUnmanaged(Event::OnBounce, other);
    InvokeUnmanaged(Event::OnSoftCollected, BonusType::Soft, own);
    InvokeUnmanaged(Event::OnSoftCollected, BonusType::MultiplicatedSoft, other);
    EXPECT_FALSE(sparks.IsEmitting() || burst.IsEmitting());
    InvokeUnmanaged(Event::OnBounce, own);
    InvokeUnmanaged(Event::OnSoftCollected, BonusType::MultiplicatedSoft, own);
    Frames();
    EXPECT_GT(sparks.ParticleCount(), 0);
    EXPECT_GT(burst.ParticleCount(), 0);
}

} // namespace
} // namespace Morvale::Halcyn::Testing
