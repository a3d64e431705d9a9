/*
 * Checks keyframe clips, the player that runs them and the state machine built on top. Tests build
 * a clip in code or from JSON, let simulated time pass, and read the pose of the object or the
 * letters its events left in `heard`. Slides from 0 to 60 last one second at 60 frames a second,
 * so x is also the number of frames played.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/assets/asset_node.h"
#include "engine/canvas/widgets.h"
#include "support/engine_test.h"

namespace Morvale::Halcyn::Testing {
namespace {

/// Along x, at an even speed, for one second.
AnimationClip Slide(std::string name, float from, float to) {
    // The empty path aims the track at the object that carries the player.
    return AnimationClip(std::move(name))
        .Key("", Animated::Position, {{0, Vec2(from, 0)}, {1, Vec2(to, 0), Ease::Linear}});
}

AnimationClip Parse(std::string_view json) {
    return AnimationClip::Read(AssetNode::Parse(json, "clip.json"));
}

class Animation : public EngineTest {
protected:
    void Listen(ClipDriver& driver, std::string_view letters) {
        // Each event adds its own letter as it is raised, so the string shows both the order and
        // the number of events.
        for (const char letter : letters)
            driver.OnEvent({letter}).Connect(driver, [this, letter] { heard += letter; });
    }
    float X() const { return object.LocalPosition().x; }

    Object& object = NewObject();
    std::string heard;
};

TEST_F(Animation, AJsonClipDrivesACanvasOnUnscaledTimeAndEndsExactlyOnItsLastKeys) {
    auto& screen = AddRect(AddCanvas(SceneManager::Instance().Active(), "Canvas"), "Screen");
    auto& icon = AddRect(AddRect(screen, "Row"), "Icon").Add<Image>();
    auto& player = screen.Add<ClipPlayer>(Parse(R"({"tracks": [
        {"property": "anchorMin", "keys": [[0, [1, 0]], [0.3, [0, 0], "back"]]},
        {"property": "alpha", "keys": [[0, 0], [0.2, 1, "linear"]]},
        {"path": "Row/Icon", "property": "color", "keys": [[0, "#000000"], [0.3, "#ff000080"]]},
        {"path": "Icon", "property": "rotation", "keys": [[0.3, 90]]},
        {"path": "Row", "property": "active", "keys": [[0, false], [0.2, true]]},
        {"path": "Score", "property": "value", "keys": [[0, 0], [0.3, 7]]}]})"));
    float score = -1;
    player.OnValue("Score").Connect(player, [&](float value) { score = value; });
    // With the time scale at 0 the clip can advance on unscaled time alone, which a player on a
    // canvas uses without being told to.
    Time::SetScale(0);
    player.Play();
    // Play sets the first keys' pose at once, before a frame has passed, so the screen does not
    // flash in its old place.
    EXPECT_EQ(screen.AnchorMin(), Vec2(1, 0));
    Seconds(0.1);
    EXPECT_NEAR(screen.GetObject().Get<CanvasGroup>().alpha, 0.5f, 1e-4f);
    // The row stays inactive until its key at 0.2 s, and the icon inside it with it.
    EXPECT_FALSE(icon.Running());

    Seconds(0.2);
    EXPECT_FALSE(player.IsPlaying());
    // Exact equality is meant: the last keys are applied as they stand, even after an ease such as
    // "back" and whatever the rounding of the frames.
    EXPECT_EQ(screen.AnchorMin(), Vec2(0, 0));
    EXPECT_EQ(icon.color, Color::Parse("#ff000080"));
    EXPECT_NEAR(icon.GetObject().LocalEuler().z, 90, 0.01f);
    EXPECT_TRUE(icon.Running());
    EXPECT_EQ(score, 7);
}

TEST_F(Animation, MistakesAreReported) {
    // An unknown property, a track without keys, keys that go back in time, and an event without a
    // name.
    for (const char* json :
         {R"({"tracks": [{"property": "weight", "keys": [[0, 1]]}]})",
          R"({"tracks": [{"property": "alpha", "keys": []}]})",
          R"({"tracks": [{"property": "alpha", "keys": [[1, 0], [0, 1]]}]})", R"({"events": [[1]]})"})
        EXPECT_THROW(Parse(json), AssetError) << json;

    auto& player = object.Add<ClipPlayer>(AnimationClip("Clip").Key("Nobody", Animated::Scale, {{0, 1}, {1, 2}}));
    EXPECT_THROW(player.Play("Other"), std::invalid_argument);
    player.Play();
    Frames(3);
    // A path that leads to no object is no error, but is logged once and not again in each of the
    // three frames.
    EXPECT_EQ(log.Take("Nobody"), 1);
    EXPECT_THROW(object.Add<Animator>().OnTrigger("Go", "Nowhere"), std::invalid_argument);
}

TEST_F(Animation, EachEventIsRaisedOnceInOrderForwardsBackwardsAndRoundALoop) {
    auto clip = Slide("Slide", 0, 60).Event(0, "a").Event(0.5f, "b").Event(1, "c");
    auto& player = object.Add<ClipPlayer>(clip).AddClip(clip.Loop(), "Loop");
    player.updateMode = UpdateMode::Unscaled;
    Listen(player, "abc");
    player.Play();
    // One step of 5 s leaps over the whole clip, and the three events must still come, in order.
    Step(5);
    player.PlayBackwards();
    EXPECT_EQ(X(), 60);
    Seconds(2);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(std::exchange(heard, {}), "abccba");

    player.Play("Loop");
    Seconds(2.25);
    // Two full rounds give "abcabc" and the third has begun with its "a"; a quarter of the way
    // through it x is 15.
    EXPECT_EQ(heard, "abcabca");
    EXPECT_NEAR(X(), 15, 0.01f);
}

TEST_F(Animation, APlayerIsHeldByTheTimeScaleOrBeingDisabledAndStoppedByDeactivation) {
    auto& player = object.Add<ClipPlayer>(Slide("Slide", 0, 60));
    player.Play();
    Frames(10);
    Time::SetScale(0);
    Frames(10);
    Time::SetScale(1);
    player.SetEnabled(false);
    Frames(10);
    player.SetEnabled(true);
    player.Play();
    Frames(5);
    // The 10 frames before the holds and the 5 after make 15. Play on a held clip goes on from its
    // place; a restart would give 5.
    EXPECT_NEAR(X(), 15, 0.01f);
    object.SetActive(false);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(Animation, AClosingEventMayStartTheClipAgainOrDestroyTheObject) {
    auto& player = object.Add<ClipPlayer>(Slide("Slide", 0, 60).Event(1, "End"));
    int ends = 0;
    // The handler runs while the player is still finishing its clip, so both a restart and the
    // loss of the object from inside it have to be survived. The third call ends the chain.
    player.OnEvent("End").Connect(player, [&] { ++ends < 3 ? player.Play() : object.Destroy(); });
    Seconds(1);
    player.Play();
    Seconds(5);
    EXPECT_EQ(ends, 3);
}

TEST_F(Animation, AnAnimatorKeepsATriggerUntilATransitionUsesIt) {
    auto& animator = object.Add<Animator>(AssetNode::Parse(R"({
        "states": {"Idle": {},
                   "Out": {"tracks": [{"property": "position", "keys": [[0, [0, 0]], [1, [60, 0], "linear"]]}]},
                   "Back": {"reverse": "Out", "events": [[1, "e"]]}},
        "transitions": [{"from": "Idle", "to": "Out", "trigger": "Go"}, {"from": "Out", "to": "Back", "atEnd": true}]})",
                                                           "animator.json"));
    animator.After("Back", "Idle");
    Listen(animator, "e");
    animator.SetTrigger("Go");
    Seconds(1.25);
    EXPECT_EQ(animator.CurrentState(), "Back");
    // One second takes the object out to 60, and a quarter of a second of the reversed clip brings
    // it back to 45.
    EXPECT_NEAR(X(), 45, 0.01f);

    // Set during "Back", which has no use for it, the trigger waits until "Idle" takes it. That
    // gives one more round, hence the second "e", and then it is spent.
    animator.SetTrigger("Go");
    Seconds(6);
    EXPECT_EQ(heard, "ee");
    EXPECT_EQ(animator.CurrentState(), "Idle");

    animator.SetTrigger("Go");
    Frames(2);
    animator.SetTrigger("Go");
    // Deactivation resets the state and also forgets the waiting trigger, or the animator would
    // leave "Idle" again at once.
    object.SetActive(false);
    object.SetActive(true);
    Frames(2);
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(Animation, AFlagDoesNotRestartItsStateAndABlendStartsFromThePresentPose) {
    auto& animator = object.Add<Animator>().AddState(Slide("Hidden", 0, 0)).AddState(Slide("Shown", 0, 60));
    animator.OnFlag("Shown", true, "Shown")
        .AddTransition({.to = "Hidden", .flag = "Shown", .flagValue = false, .blend = 2});
    animator.SetFlag("Shown", true);
    Seconds(0.5);
    // The flag stays true for the whole half second; if it set off its transition every frame, the
    // slide would be held near 0.
    EXPECT_NEAR(X(), 30, 0.01f);
    animator.SetFlag("Shown", false);
    Seconds(1);
    // The blend of 2 s starts from the 30 reached so far, not from the end of "Shown", so halfway
    // through it stands at 15.
    EXPECT_NEAR(X(), 15, 0.01f);
    Seconds(1.1);
    EXPECT_EQ(X(), 0);

    animator.SetFlag("Shown", true);
    Seconds(0.5);
    // Brings back the starting pose at once, although the slide stood at 30 and its flag was set.
    animator.Rebind();
    Frames();
    EXPECT_EQ(X(), 0);
}

} // namespace
} // namespace Morvale::Halcyn::Testing
