#pragma once

#include "framework/shared_types.h"
#include "ui/widgets/halcyn_button.h"

#include <map>

namespace Engine {
class Dropdown;
class Toggle;
} // namespace Engine

namespace Morvale::Halcyn::Menus {

/// Chooses a bonus and a level, counted from 1, and announces them with `OnClickSpawnBonusDebug`.
class DebugSpawnerBonus final : public Component {
public:
    Ref<Dropdown> bonusSelector;
    Ref<RichText> levelText;
    Ref<Slider> levelSelector; ///< begins hidden
    Ref<Toggle> forcedLevel;   ///< the slider's level instead of the saved one
    Ref<UI::HalcynButton> spawnButton;

    bool ForcedLevel() const;

    void OnClickSpawnButton();
    void OnClickSpawnDebug(BonusType type, int level);
    void OnChangeLevelText() { ShowLevel(); }
    void OnDropdownValueChanged() { ShowLevel(); }
    void OnToggleCliked();

    void OnFirstFrame() override;

private:
    BonusType SelectedBonus() const;
    int Level() const;
    void ShowLevel();
};

/// Lists the switches that the bonuses turn on.
class UIBonusInfos final : public Component {
public:
    Template textPrefab; ///< has a `RichText`

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    std::map<BonusType, Ref<RichText>> texts;
};

} // namespace Morvale::Halcyn::Menus
