#pragma once

#include "data/difficulty/difficulty_level.h"
#include "engine/canvas/text_format.h"
#include "engine/math/curve.h"
#include "ui/widgets/better_button.h"

namespace Morvale::Halcyn::Menus {

struct DifficultyColor {
    FontMaterial material;
    Color color;
    bool showEnergyLoss = false;
    bool dontChangeEnergyLoss = false; ///< `showEnergyLoss` is ignored
    Sprite energyLossSprite;
    Color energyLossColor;
};

/// The play button: it takes the current difficulty's look, and cannot be pressed while that is locked.
class PlayButtonColorSwitcher final : public UI::BetterButton<DifficultyColor> {
public:
    struct LevelledDifficultyColors : DifficultyColor {
        DifficultyLevel difficulty;
    };

    Ref<Object> energyLossIcon;
    Ref<Image> energyLossImage;
    std::vector<LevelledDifficultyColors> difficultyColors;

    /// As a click would.
    void Press();

    void OnActivate() override { FollowDifficulty(); }
    void OnFirstFrame() override;

private:
    void FollowDifficulty();
    void ApplyAspect(Image&, const DifficultyColor&) override {}
    void ApplyAspect(RichText& text, const DifficultyColor& aspect) override;
};

/// Has the play button's label glow in a cycle while it can be pressed.
class PlayButtonLightWobble final : public Component {
public:
    Ref<RichText> playButtonText;
    Ref<PlayButtonColorSwitcher> playButton;
    Curve effectCurve;    ///< the glow's power, over 0 to 1
    float effectTime = 2; ///< unscaled seconds of a cycle

    void OnFrame() override;

private:
    float effectCounter = 0;
};

} // namespace Morvale::Halcyn::Menus
