#pragma once

#include "data/difficulty/difficulty_level.h"
#include "engine/render/material.h"
#include "framework/prelude.h"

namespace Engine {
class Skybox;
} // namespace Engine

namespace Morvale::Halcyn::Presentation {

/// Gives the skybox on its object the sky of the current difficulty; one that is not listed leaves the sky as it is.
class SkyboxSelector : public Component {
public:
    static constexpr std::string_view exposure = "_Exposure";

    struct SkyboxPerDifficulty {
        DifficultyLevel difficulty;
        MaterialPtr skybox;
        float exposure;
    };

    std::vector<SkyboxPerDifficulty> skyboxesPerDifficulty;
    bool updateOnDifficultyChanged = false;

    void UpdateSkybox();

    void OnFirstFrame() override;
};

/// Turns the sky of the skybox on its object, from a random start.
class SkyboxRotator : public Component {
public:
    static constexpr std::string_view rotationMatProp = "_Rotation";

    float rotationSpeed = 0; ///< degrees a second
    bool updateOnDifficultyChanged = false;
    Ref<Skybox> skybox;

    void Init();

    void OnWake() override;
    void OnFrame() override;
};

} // namespace Morvale::Halcyn::Presentation
