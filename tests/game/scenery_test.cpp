/*
 * Runs the decor spawner in a small scene of its own and measures the structures it puts there.
 * The fixture prepares statistics, events and a ring of two environments. Start then builds a
 * spawner for one group, and Run advances the game by hand. The tests read position, roll, size or
 * colour from the live structures and compare them with values worked out from the group's
 * settings. The last two go through the shipped groups and environments instead of made-up ones.
 */
#include "data/all_stats.h"
#include "data/difficulty/difficulty.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "framework/events/halcyn_object_extensions.h"
#include "game/scenery/behaviour_kinds.h"
#include "game/scenery/decor_spawner.h"
#include "presentation/music/music_clip.h"
#include "presentation/music/music_events.h"
#include "presentation/music/music_player.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

#include <set>

namespace Morvale::Halcyn::Testing {
namespace {

using namespace Game;
using testing::FloatNear;
using testing::Pointwise;
using Floats = std::vector<float>;

// Turns a listed path into the bare name that DecorGroup::Load takes:
// "scenery/groups/hexagon_twist.json" becomes "hexagon_twist".
std::string Stem(const std::string& file) {
    return std::filesystem::path(file).stem().string();
}

class Scenery : public EngineTest {
protected:
    Scenery() { Prepare(); }

    // Kept apart from the constructor because tests that call Restart between cases need the same
    // setup again. The ring has to be added before Environment::Current can hand out an entry of
    // it. A single colour pattern makes the colours predictable.
    void Prepare() {
        AllStats::Load();
        NewObject().Add<HalcynEvents>();
        Difficulty::SetCurrent(DifficultyLevel::Easy);
        const auto ring = std::make_shared<EnvironmentsList>();
        ring->environments = {Environment::Load("lagoon"), Environment::Load("caldera")};
        Difficulty::AddData(ring);
        Environment::Current().colorPatterns = {"every_third"};
    }

    /// Prewarms with that group, the only one of the environment.
    void Start(const std::string& group) {
        // Replaces the environment's own list, so no other group can be picked.
        Environment::Current().decorGroups = {group};
        Build([&] {
            spawner = NewObject().Add<DecorSpawner>(Assets::Json("scenery/spawner.json"));
            // Both containers are set before the first frames run, since live and pooled
            // structures are told apart by the container they are in.
            spawner->decorContainer = NewObject("Live");
            spawner->poolContainer = NewObject("Pooled");
        });
        Frames(2);
    }

    /// The same with a group of `count` structures 10 apart, which move as the JSON says.
    void Start(int count, const std::string& behaviour) {
        // A reference to the shared group: the changes made here are still in place when the
        // spawner loads the same name. Everything not set here keeps its shipped value.
        DecorGroup& group = DecorGroup::Load("pentagon_gears");
        group.count = count;
        group.distanceBetween = 10;
        group.behaviour = StructureBehaviour::ReadAny(AssetNode::Parse(behaviour, "test"));
        Start("pentagon_gears");
    }

    // Sends the game update by hand before each frame, with the game marked as active. The ground
    // stands still unless a speed is given, so structures change only through their behaviour.
    // Seconds are rounded to whole frames: at 60 a second, 0.2 becomes 12.
    void Run(float seconds, float groundSpeed = 0) {
        AllStats::Temporary().GameActive = true;
        AllStats::Temporary().GroundSpeed = groundSpeed;
        AllStats::Temporary().PlayerRelativeVelocity = 1;
        for (int frame = RoundToInt(seconds * Time::framesPerSecond); frame > 0; --frame) {
            HalcynEvents::InvokeGameUpdate();
            Frames();
        }
    }

    // Finds only structures in the live container, so pooled ones are left out of all
    // measurements.
    std::vector<Decor*> Live() const { return spawner->decorContainer->FindAllInChildren<Decor>(); }

    Floats Each(float (*measure)(const Decor&)) const {
        Floats values;
        for (const Decor* decor : Live())
            values.push_back(measure(*decor));
        return values;
    }

    static float Z(const Decor& decor) { return decor.GetObject().Position().z; }
    // Folds the angle around zero, so a slight turn backwards reads as -10 and not as 350.
    static float Roll(const Decor& decor) { return DeltaAngle(0, decor.GetObject().Euler().z); }
    static float Size(const Decor& decor) { return decor.GetObject().LocalScale().x; }
    static float Red(const Decor& decor) { return decor.meshRenderer->material->MainColor().r; }

    Ref<DecorSpawner> spawner;
};

// Compares element by element within 0.02, and also fails when the number of structures differs.
auto Near(const Floats& values) {
    return Pointwise(FloatNear(0.02f), values);
}

// The prewarm spreads 90 degrees over four structures, 22.5 apart, and the first and fourth get
// the secondary colour. These values still hold after the frames in Start, so nothing turns before
// the run. In 0.3 seconds at 10 degrees a second each turns by 3: the first from 0 to 3, the
// second the other way, from 22.5 to 19.5.
TEST_F(Scenery, ThePrewarmStaggersAndColoursItsGroupWhichTurnsOnlyDuringARun) {
    Start(4, R"({"type": "Rotation", "rotationSpeed": 10, "prewarmMultiplier": 90, "alternateStructure": true,
                 "alternateGroup": true})");
    const float first = Environment::Current().structureMaterial->MainColor().r;
    const float second = Environment::Current().secondaryStructureColor.r;
    EXPECT_THAT(Each(Z), Near({0, 10, 20, 30}));
    EXPECT_THAT(Each(Red), Pointwise(testing::FloatEq(), Floats{second, first, first, second}));
    EXPECT_THAT(Each(Roll), Near({0, 22.5f, 45, 67.5f}));

    spawner->timeBetweenGroups = 100;
    Run(0.3f);
    EXPECT_THAT(Floats{Roll(*Live()[0])}, Near({3})) << "even in an even group: turned round twice";
    EXPECT_THAT(Floats{Roll(*Live()[1])}, Near({19.5f}));
}

// All sizes are taken after 0.2 seconds. The evolving scale divides its range of 2 by four
// structures, giving steps of 0.5 from 1 to 2.5. For the plain scale, 7.854 times 0.2 is a quarter
// of a wave, so the full amplitude of 0.5 is added. The spike is halfway up its curve and adds
// half of 2. The music spike stays at 1 because no beat is heard.
TEST_F(Scenery, BehavioursSizeTheirStructures) {
    const std::string spike = R"("effectTime": 0.4, "maxAmplitude": 2, "spikeCurve": [[0, 0], [1, 1]]})";
    for (const auto& [behaviour, sizes] : std::vector<std::pair<std::string, Floats>>{
             {R"({"type": "EvolvingScale", "scaleRange": [1, 3]})", {1, 1.5f, 2, 2.5f}},
             {R"({"type": "CompoundBehaviour", "behaviours": [{"type": "Rotation", "rotationSpeed": 9},
                  {"type": "Scale", "timeScale": 7.854, "maxAmplitude": 0.5}]})",
              Floats(4, 1.5f)},
             {R"({"type": "ScaleSpike", )" + spike, Floats(4, 2)},
             {R"({"type": "MusicScaleSpike", )" + spike, Floats(4, 1)}}) {
        Restart();
        Prepare();
        Start(4, behaviour);
        Run(0.2f);
        EXPECT_THAT(Each(Size), Near(sizes)) << behaviour;
    }
    // A behaviour that belongs to no structure has nothing to scale.
    EXPECT_THROW(Behaviour::Scale().Update(), NullReferenceError);
}

// At 120 beats a minute a beat falls every half second, so two seconds of frames bring about four.
// Each spike doubles the size and is over after 0.25 seconds, well before the next one.
TEST_F(Scenery, AStructureSpikesOnTheBeatUntilItIsPooled) {
    Presentation::MusicClip music;
    music.bpm = 120;
    music.totalLength = 1000;
    Build([] {
        Object& player = NewObject("Music");
        player.Add<Presentation::MusicPlayer>().source = player.Add<AudioSource>();
    });
    Presentation::MusicPlayer::Play(music, true);
    Start(1, R"({"type": "MusicScaleSpike", "effectTime": 0.25, "maxAmplitude": 1, "spikeCurve": [[0, 1], [1, 0]]})");
    Decor& decor = *Live().front();
    int spikes = 0;
    for (int frame = 0; frame < 120; ++frame) {
        const float before = Size(decor);
        Run(1.0f / 60);
        // The size falls between beats, so a rise of more than half within one frame marks a new
        // spike.
        spikes += Size(decor) > before + 0.5f;
    }
    EXPECT_NEAR(spikes, 4, 1);

    const auto listening = Presentation::MusicEvents::Count();
    // Pooling must end the subscription, or structures out of sight would go on listening to the
    // music.
    decor.GoPool();
    EXPECT_EQ(Presentation::MusicEvents::Count(), listening - 1);
}

TEST_F(Scenery, ATransitionRowSpansTheTransitionAndBlendsItsColour) {
    // An empty group keeps the scene clear, so the transition row is all that is measured.
    Start(0, R"({"type": "Rotation", "rotationSpeed": 0})");
    DecorGroup::Load(Environment::Current().transitionGroup).count = 3;
    InvokeUnmanaged(Event::OnTransitionBegin, 100.0f, 40.0f);
    const float from = Environment::Current().structureColor.r;
    const float to = Environment::Next().structureColor.r;
    // Three structures over a length of 40 stand 40 / 2 = 20 apart, from 100 to 140. The middle
    // one has the average of both colours.
    EXPECT_THAT(Each(Z), Near({100, 120, 140}));
    EXPECT_THAT(Each(Red), Near({from, (from + to) / 2, to}));
    EXPECT_EQ(&Live()[0]->scaleEvolution(), &Live()[0]->transitionScaleEvolution);
}

TEST_F(Scenery, GroupsStreamWithoutEndOutOfAPoolThatStopsGrowing) {
    Start("hexagon_twist");
    // Live and pooled together are all structures there are, so this number grows only when the
    // pool could not supply one.
    const auto made = [&] { return spawner->decorContainer->ChildCount() + spawner->poolContainer->ChildCount(); };
    Run(30, 20);
    const int early = made();
    // Twice the distance of the first run may add one structure at most. At the same time the road
    // must stay lined, and those that have passed must be taken away.
    Run(60, 20);
    EXPECT_LE(made(), early + 1);
    EXPECT_GE(Live().size(), 8u);
    EXPECT_GT(std::ranges::min(Each(Z)), -6);
}

TEST_F(Scenery, NoShippedGroupReachesOverTheLanes) {
    for (const std::string& file : Assets::List("scenery/groups")) {
        Restart();
        Prepare();
        Start(Stem(file));
        float nearest = 100;
        for (int step = 0; step < 20; ++step) {
            Run(0.25f);
            for (const Decor* decor : Live()) {
                // A structure scaled to nothing cannot be seen and would seem to sit right at its
                // own centre.
                if (decor->scaler->LocalScale().x == 0)
                    continue;
                const auto& vertices = decor->mesh->vertices;
                // Takes the middle of the edge between the first and third corner of each
                // triangle, because an edge can pass closer to the road's axis than its ends do.
                // Only x and y count, so the result is the distance from that axis.
                for (std::size_t i = 1; i < decor->mesh->indices.size(); i += 3) {
                    const Vec3 middle = (vertices[decor->mesh->indices[i - 1]].position +
                                         vertices[decor->mesh->indices[i + 1]].position) /
                                        2.0f;
                    nearest = std::min(nearest, glm::length(Vec2(decor->scaler->TransformPoint(middle))));
                }
            }
        }
        // The limit is the distance to a corner 2 to the side and 4.5 up, about 4.92.
        EXPECT_GT(nearest, glm::length(Vec2(2, 4.5f))) << file;
    }
}

TEST_F(Scenery, TheEnvironmentsUseEveryShapeAndHaveLooksOfTheirOwn) {
    std::set<DecorType> shapes;
    std::set<const Mesh*> skylines;
    const auto files = Assets::List("environments");
    for (const std::string& file : files) {
        const Environment environment = Environment::Read(Assets::Json(file));
        skylines.insert(environment.skyline.get());
        // A transition row needs a structure at each end, so one alone could not span it.
        EXPECT_GT(DecorGroup::Load(environment.transitionGroup).count, 1);
        for (const std::string& name : environment.decorGroups)
            shapes.insert(DecorGroup::Load(name).decorType);
        for (const std::string& name : environment.colorPatterns)
            EXPECT_NO_THROW(DecorColorPattern::Load(name));
    }
    EXPECT_EQ(shapes.size(), 8u);
    // Skylines are compared by mesh address, so two environments with a common mesh would make
    // this set smaller than the file list.
    EXPECT_EQ(skylines.size(), files.size());
}

} // namespace
} // namespace Morvale::Halcyn::Testing
