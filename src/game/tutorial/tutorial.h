#pragma once

#include "engine/assets/asset_node.h"
#include "framework/utils/data_asset.h"

namespace Morvale::Halcyn::Game {

/// The stages of a new player's first run, and the way through them. The profile keeps the stage's number.
class Tutorial : public DataAsset {
public:
    struct TutorialStage {
        std::string name;
        int objectiveIndex = 0;             ///< into the tutorial's own list
        std::string controlDemoAnimTrigger; ///< empty for no demonstration
        bool spawnSoft = false;
        std::vector<int> spawnEnemyLanes;
        Vec3 spawnEnemyPosDelta{0};

        bool spawnEnemy() const { return !spawnEnemyLanes.empty(); }
    };
    using Stages = std::vector<TutorialStage>;

    Stages analogStages, gyroStages, commonStages;
    float predelay = 0;          ///< seconds of the run before steering and braking count
    float animationPredelay = 0; ///< and before the first objective appears
    bool endAfter = false;       ///< the run ends with the tutorial

    Signal<> OnNextStage; ///< also for the first stage, and for a repeated one
    Signal<> OnRepeatStage;
    Signal<> OnTutorialEnd;
    Signal<> OnTutorialPreStart;
    Signal<> OnForceAnalog;

    static constexpr const char* shippedFile = "challenges/tutorial.json";
    static Tutorial Read(const AssetNode& node);
    static Tutorial& Shipped();

    static bool Active();
    static int Stage();

    /// Those that come before the common ones, for the controls in use.
    const Stages& controlStages() const;
    int StageCount() const { return static_cast<int>(controlStages().size() + commonStages.size()); }
    /// Null outside the stages.
    const TutorialStage* operator[](int index) const;
    const TutorialStage* CurrentStage() const { return (*this)[Stage()]; }

    void Init();
    void NextStage();
    void RepeatStage();
    void EndTutorial();
    void ForceAnalog();

private:
    bool forceAnalog = false;
};

/// A component that works in the tutorial run alone; in any other it disables itself on waking.
class TutorialBehaviour : public Component {
public:
    Ref<Tutorial> tutorial;

    void OnWake() final;
    void OnDestroy() final;

protected:
    virtual void OnSkip() {}
    virtual void OnAwake() = 0;
    /// On destruction, after `OnAwake` only. Subscriptions end by themselves.
    virtual void OnExit() {}

private:
    bool active = false;
};

} // namespace Morvale::Halcyn::Game
