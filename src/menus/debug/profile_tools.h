#pragma once

// The developer's tools that act on the profile. Scenes hold them only while the setting `developerTools` is on.

#include "data/difficulty/difficulty_level.h"
#include "ui/panels/floating_panel.h"

namespace Engine {
class TextField;
}

namespace Morvale::Halcyn::Menus {

class UI_DifficultySelector;

/// The main menu's panel of tools.
class DebugPanel final : public UI::FloatingPanel {};

class DebugMenuSave final : public Component {
public:
    void OnClickForceSave();
    /// The profile in memory stays, but is not saved again.
    void OnClickForceDelete();
};

/// Each button adds what its field says, which may be negative.
class DebugMenuUtils final : public Component {
public:
    Ref<TextField> softField, hardField, energyField, adCurrencyField;
    Ref<RichText> adCurrencyValue;

    /// 0 for a text that is no integer.
    static int CustomIntParse(std::string_view text);

    void OnClickAddSoftButton();
    void OnClickAddHardButton();
    void OnClickAddEnergyButton();
    void OnClickAddAdCurrencyButton();

    void OnFrame() override;
};

class DebugUnlockDifficulty final : public Component {
public:
    Ref<UI_DifficultySelector> dmp; ///< optional: refreshed after each change

    void SetGlobalPlayerLevel(DifficultyLevel difficulty, int level);
    void UnlockNormal() { Unlock(DifficultyLevel::Normal); }
    void UnlockHard() { Unlock(DifficultyLevel::Hard); }
    void UnlockExtreme() { Unlock(DifficultyLevel::Extreme); }

private:
    void Unlock(DifficultyIndex difficulty);
};

} // namespace Morvale::Halcyn::Menus
