/*
 * Reads how each bonus is presented and keeps the entries in the same kind of table as the tuning,
 * so a look is found by its bonus type.
 */
#include "game/bonuses/bonus_ui_data.h"

#include "engine/assets/assets.h"

namespace Morvale::Halcyn::Game {

BonusUI BonusUI::Read(const AssetNode& node) {
    // Uses the same names as the tuning does, so a look for a pickup kind is refused on reading.
    return {.type = ReadBonusType(node["type"]),
            .sprite = node.Get<Sprite>("sprite"),
            .keyName = node.Get<std::string>("keyName"),
            .keyDescription = node.Get<std::string>("keyDescription"),
            .keyShortDescription = node.Get<std::string>("keyShortDescription"),
            .fontMaterial = node.Get<FontMaterial>("fontMaterial"),
            .fontColor = node.Get<Color>("fontColor"),
            .sound = Presentation::ReadSoundEventType(node["sound"])};
}

BonusUIData BonusUIData::Read(const AssetNode& node) {
    BonusUIData data;
    data.objectName = "BonusUIData";
    data.bonusList = node.Get<std::vector<BonusUI>>("bonusList");
    // Needs the list filled first, since the lookup stores positions in it.
    data.Init();
    return data;
}

BonusUIData& BonusUIData::Shipped() {
    return Assets::Load<BonusUIData>("bonuses/looks.json");
}

} // namespace Morvale::Halcyn::Game
