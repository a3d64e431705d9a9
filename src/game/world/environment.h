#pragma once

#include "data/difficulty/difficulty_data.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "framework/prelude.h"

namespace Morvale::Halcyn::Game {

/// The bases of the scenery's group and colour-pattern assets.
struct AbstractDecorGroup : Tracked {};
struct AbstractDecorColorPattern : Tracked {};

/// The setting of one stage: its enemies, its scenery and its colours. Patterns and scenery go by their assets' names.
class Environment : public Tracked {
public:
    /// "environments/NAME.json", shared by every ring that lists it.
    static Environment& Load(const std::string& name);
    static Environment Read(const AssetNode& node);

    // Of the current difficulty's ring.
    static Environment& Current();
    static Environment& Next();

    const std::vector<std::string>& CurrentEnemyPattern() const {
        return isSecondPassage ? enemySecondList : enemyFirstList;
    }

    std::vector<std::string> enemyFirstList;
    std::vector<std::string> enemySecondList;
    bool isSecondPassage = false; ///< its stage has ended once in this run

    std::vector<std::string> decorGroups;
    std::vector<std::string> colorPatterns;
    std::string transitionGroup;
    MeshPtr skyline;

    // The road takes its materials once, so all environments name the same ones.
    MaterialPtr matteRoad;
    MaterialPtr reflectiveRoad;
    MaterialPtr roadEdgeMaterial;
    MaterialPtr structureMaterial;

    Color mainlightColor;
    Color roadColor;
    Color roadEdgeColor;
    Color structureColor;
    Color secondaryStructureColor;
    Color skylineColor;
};

/// One difficulty's ring of environments, which moves on by one whenever a stage begins.
class EnvironmentsList : public DifficultyData {
public:
    static EnvironmentsList Read(const AssetNode& node);

    /// Puts every difficulty's ring back at its start, with no environment passed.
    static void Reset();

    std::vector<Ref<Environment>> environments; ///< at least two

    Environment& CurrentOrDefault() const { return current ? *current : *environments.at(0); }
    Environment& NextOrDefault() const { return next ? *next : *environments.at(1); }

    void Init() override;

    // These do nothing in the ring of another difficulty than the current one.
    void OnStage(bool begins);
    void OnStageBegin(bool incrementIndex);
    void OnStageEnd();

private:
    bool IsCurrent() const;

    Ref<Environment> current;
    Ref<Environment> next;
    std::size_t index = 0; ///< of the stage to come
};

} // namespace Morvale::Halcyn::Game
