#pragma once

#include "engine/canvas/text_format.h"
#include "ui/widgets/better_button.h"

namespace Morvale::Halcyn::Menus {

/// The one invocator of the menu's navigation events, which whichever screen is active answers. Each operation plays
/// its own sound, so bind them to silent buttons.
class MainMenuCommon final : public Component {
public:
    void OnClickBackToMain();
    void OnClickGarage(bool reverse);
    void OnClickShop();
    void OnClickOptions();
    void OnClickStartGame();

    void OnFirstFrame() override;
};

struct MainMenuButtonAspect {
    Sprite sprite;
    Color imageColor;
    FontMaterial fontMaterial;
    Color fontColor;
};

class MainMenuCommonButton final : public UI::BetterButton<MainMenuButtonAspect> {
    void ApplyAspect(Image& image, const MainMenuButtonAspect& aspect) override;
    void ApplyAspect(RichText& text, const MainMenuButtonAspect& aspect) override;
};

} // namespace Morvale::Halcyn::Menus
