/*
 * Gives access to the bonus data and switches of the component that woke last, or of a resting
 * one.
 */
#include "game/bonuses/bonus_values.h"

namespace Morvale::Halcyn::Game {

namespace {

struct Published {
    Ref<BonusValues> values;
    BonusValues atRest;
};

} // namespace

BonusData& BonusValues::Data() {
    return *Values().bonusData;
}

BonusUIData& BonusValues::UIData() {
    return *Values().bonusUIData;
}

BonusValues& BonusValues::Values() {
    auto& published = Global<Published>();
    return published.values ? *published.values : published.atRest;
}

void BonusValues::OnWake() {
    // Comes before the check, so a component that wakes again is published again without
    // rebuilding its lookups.
    Global<Published>().values = *this;
    if (dataInitialized)
        return;
    bonusData->Init();
    bonusUIData->Init();
    dataInitialized = true;
}

} // namespace Morvale::Halcyn::Game
