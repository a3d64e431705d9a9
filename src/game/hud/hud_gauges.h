#pragma once

#include "engine/math/curve.h"
#include "ui/engine_types.h"

namespace Morvale::Halcyn::Game {

/// The soft currency picked up in this run.
class HUD_Soft final : public Component {
public:
    Ref<RichText> softText;
    Ref<ClipPlayer> anim; ///< played at each change

    void UpdateSoft();

    void OnFirstFrame() override;

private:
    int coinTaken = 0;
};

class HUD_SpeedGauge final : public Component {
public:
    static constexpr float CONVERT_TO_KMH = 3.6f;

    float fakeSpeedMultiplier = 1;
    Ref<RichText> speedText;
    Gradient colorGradient;
    std::vector<Ref<Image>> fillImages; ///< from the slowest

    static float DifficultySpeedMultiplier();
    /// The ground speed that fills the gauge.
    static float MaxVirtualSpeed();
    int NbImage() const { return static_cast<int>(fillImages.size()); }

    void SetColor();
    void FillSpeedGauge();

    void OnFirstFrame() override { SetColor(); }
    void OnFrame() override;

private:
    int oldSpeed = 0;
};

} // namespace Morvale::Halcyn::Game
