/*
 * Lets a developer announce a bonus at a chosen level and watch the bonuses' live values. The
 * dropdown gives the type, and the level comes from the slider or from the profile, depending on
 * the toggle. Both the label and the spawn button go through `Level`, so what is shown is what is
 * sent.
 */
#include "menus/debug/bonus_tools.h"

#include "engine/canvas/dropdown.h"
#include "engine/canvas/rich_text.h"
#include "engine/canvas/slider.h"
#include "framework/events/halcyn_object_extensions.h"
#include "game/bonuses/bonus_values.h"

namespace Morvale::Halcyn::Menus {

using Game::BonusValues;

namespace {

int TopLevel() {
    // Levels count from 1 here, so with an `nbUpgrade` of 5 the slider runs from 1 to 6.
    return BonusValues::Data().nbUpgrade + 1;
}

std::string SwitchText(BonusType type) {
    const BonusValues& values = BonusValues::Values();
    const auto onOrOff = [](bool active) { return active ? "On" : "Off"; };
    switch (type) {
    case BonusType::Magnet:
        return onOrOff(values.magnetActive);
    case BonusType::Shield:
        return onOrOff(values.shieldActive);
    case BonusType::Slowmotion:
        return onOrOff(values.slowmotionActive);
    case BonusType::Shockwave:
        return onOrOff(values.shockwaveActive);
    default:
        // Types without a switch show the soft multiplier, cut to a whole number: 2.5 reads "2".
        return std::to_string(static_cast<int>(values.softMultiplicator));
    }
}

} // namespace

void DebugSpawnerBonus::OnFirstFrame() {
    std::vector<std::string> names;
    // An option's position later serves as an index into `bonusList`, so these names must come in
    // that list's order.
    for (const Game::BonusObject& bonus : BonusValues::Data().Values())
        names.emplace_back(ToString(bonus.type));
    bonusSelector->SetOptions(std::move(names));
    bonusSelector->SetValueSilently(0);
    levelSelector->SetRange(1, static_cast<float>(TopLevel()), true);
    Register(*this, Event::OnClickSpawnBonusDebug);
    ShowLevel();
}

bool DebugSpawnerBonus::ForcedLevel() const {
    return forcedLevel->IsOn();
}

BonusType DebugSpawnerBonus::SelectedBonus() const {
    return BonusValues::Data().bonusList.at(static_cast<std::size_t>(bonusSelector->Value())).type;
}

int DebugSpawnerBonus::Level() const {
    // Saved levels count from 0, hence the added 1: a saved 2 is shown and sent as 3.
    return ForcedLevel() ? TruncateToInt(levelSelector->Value())
                         : BonusValues::Data()[SelectedBonus()].SavedLevel() + 1;
}

void DebugSpawnerBonus::OnClickSpawnButton() {
    OnClickSpawnDebug(SelectedBonus(), Level());
}

void DebugSpawnerBonus::OnClickSpawnDebug(BonusType type, int level) {
    Invoke(*this, Event::OnClickSpawnBonusDebug, type, level);
}

void DebugSpawnerBonus::OnToggleCliked() {
    // This flips the slider's visibility without reading the toggle, so the slider has to start
    // hidden with the toggle off for the two to agree.
    levelSelector->GetObject().SetActive(!levelSelector->GetObject().ActiveSelf());
    ShowLevel();
}

void DebugSpawnerBonus::ShowLevel() {
    levelText->SetText(Level() >= TopLevel() ? "Level : Max" : fmt::format("Level : {}", Level()));
}

void UIBonusInfos::OnFirstFrame() {
    for (const Game::BonusObject& bonus : BonusValues::Data().Values())
        texts[bonus.type] = Instantiate(textPrefab, &GetObject()).Get<RichText>();
}

void UIBonusInfos::OnFrame() {
    for (const auto& [type, text] : texts)
        text->SetText(fmt::format("{} : {}", ToString(type), SwitchText(type)));
}

} // namespace Morvale::Halcyn::Menus
