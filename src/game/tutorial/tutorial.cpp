/*
 * Loads the tutorial's stages and moves the player through them. The stage number lives in the
 * profile and indexes one sequence: the stages for the controls in use, then the common ones. Each
 * step updates the profile before it signals, so that listeners asking for `CurrentStage` get the
 * new one. `TutorialBehaviour` ties components to this run and pairs their set-up with their
 * clean-up.
 */
#include "game/tutorial/tutorial.h"

#include "data/all_stats.h"
#include "enemies/enemy_pattern.h"
#include "engine/assets/assets.h"
#include "framework/events/halcyn_object_extensions.h"

namespace Morvale::Halcyn::Game {
namespace {

Tutorial::TutorialStage ReadStage(const AssetNode& node, std::ptrdiff_t objectiveCount) {
    Tutorial::TutorialStage stage{.name = node.Get<std::string>("name"),
                                  .objectiveIndex = node.Get<int>("objectiveIndex"),
                                  .controlDemoAnimTrigger = node.Get<std::string>("controlDemoAnimTrigger", {}),
                                  .spawnSoft = node.Get("spawnSoft", false),
                                  .spawnEnemyLanes = node.Get<std::vector<int>>("spawnEnemyLanes", {}),
                                  .spawnEnemyPosDelta = node.Get("spawnEnemyPosDelta", Vec3(0))};
    // Checked at loading against the asset's own "objectives" list, so a bad index is caught
    // before any stage is played.
    node["objectiveIndex"].Require(stage.objectiveIndex >= 0 && stage.objectiveIndex < objectiveCount,
                                   "no such objective");
    for (const int lane : stage.spawnEnemyLanes)
        node["spawnEnemyLanes"].Require(lane >= 0 && lane < Enemies::EnemyPattern::laneCount, "no such lane");
    return stage;
}

Tutorial::Stages ReadStages(const AssetNode& asset, std::string_view list) {
    Tutorial::Stages stages;
    for (const AssetNode& stage : asset[list].Items())
        stages.push_back(ReadStage(stage, std::ssize(asset["objectives"].Items())));
    return stages;
}

} // namespace

Tutorial Tutorial::Read(const AssetNode& node) {
    Tutorial tutorial;
    tutorial.objectName = "Tutorial";
    tutorial.analogStages = ReadStages(node, "analogStages");
    tutorial.gyroStages = ReadStages(node, "gyroStages");
    tutorial.commonStages = ReadStages(node, "commonStages");
    // The control lists may be empty, but this one may not, so `StageCount` is at least 1 whatever
    // the controls.
    node["commonStages"].Require(!tutorial.commonStages.empty(), "the tutorial needs a stage to end on");
    tutorial.predelay = node.Get<float>("predelay");
    tutorial.animationPredelay = node.Get<float>("animationPredelay");
    tutorial.endAfter = node.Get<bool>("endAfter");
    return tutorial;
}

Tutorial& Tutorial::Shipped() {
    return Assets::Load<Tutorial>(shippedFile);
}

bool Tutorial::Active() {
    return !AllStats::Global().FTUE.tutorialOver;
}

int Tutorial::Stage() {
    return AllStats::Global().FTUE.tutorialStage;
}

const Tutorial::Stages& Tutorial::controlStages() const {
    // Evaluated at each call, so a change of input mode can alter both the stage count and what a
    // stage number means.
    const bool analog = forceAnalog || !OptionControl::SupportsGyro() ||
                        AllStats::Global().OptionControl.InputMode() == InputMode::analog;
    return analog ? analogStages : gyroStages;
}

const Tutorial::TutorialStage* Tutorial::operator[](int index) const {
    if (index < 0 || index >= StageCount())
        return nullptr;
    const Stages& first = controlStages();
    const auto place = static_cast<std::size_t>(index);
    // With 3 control stages and 2 common ones, index 2 is the last control stage, 3 is
    // `commonStages[0]`, and 5 has already given null.
    return place < first.size() ? &first[place] : &commonStages[place - first.size()];
}

void Tutorial::Init() {
    Log::Message("Tutorial.Start(), frame {}", Time::FrameCount());
    // Goes out before the run is reset and the tutorial started, so its listeners still see the
    // earlier state.
    OnTutorialPreStart();
    AllStats::CurrentRun().ResetAll();
    AllStats::Global().FTUE.StartTutorial();
    OnNextStage();
}

void Tutorial::NextStage() {
    // With 5 stages, a call at stage 4 ends the tutorial. A number past the end, as after a switch
    // to a shorter control list, ends it too.
    if (Stage() >= StageCount() - 1) {
        EndTutorial();
        return;
    }
    AllStats::Global().FTUE.NextTutorialStage();
    OnNextStage();
}

void Tutorial::RepeatStage() {
    // The stage number is unchanged; listeners of `OnNextStage` set the stage up again before
    // those of `OnRepeatStage` hear of it.
    OnNextStage();
    OnRepeatStage();
}

void Tutorial::EndTutorial() {
    Log::Message("Ending tutorial");
    FTUE& ftue = AllStats::Global().FTUE;
    ftue.NextTutorialStage();
    ftue.CompleteTutorial();
    ftue.NextStage();
    AllStats::CurrentRun().MakeTutorialEnd();
    AllStats::Temporary().CompletedChallenges.Reset();
    AllStats::Temporary().TutorialOver = true;
    // Both announcements come last, once the profile and the run's data have been updated.
    InvokeUnmanaged(Event::OnTutorialCompleted);
    OnTutorialEnd();
}

void Tutorial::ForceAnalog() {
    // Set before the signal, because the HUD answers by reading the current stage, which must
    // already come from the analog list.
    forceAnalog = true;
    Log::Warning("Gyro is supported but doesn't appear to be working... forcing analog");
    OnForceAnalog();
}

void TutorialBehaviour::OnWake() {
    // Remembered because the tutorial may be over by the time of destruction, and `OnExit` must
    // still follow an `OnAwake`.
    active = Tutorial::Active();
    if (active) {
        OnAwake();
    } else {
        OnSkip();
        SetEnabled(false);
    }
}

void TutorialBehaviour::OnDestroy() {
    if (active)
        OnExit();
}

} // namespace Morvale::Halcyn::Game
