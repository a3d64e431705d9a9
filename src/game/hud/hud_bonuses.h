#pragma once

#include "framework/shared_types.h"
#include "ui/engine_types.h"

namespace Morvale::Halcyn::Game {

class BonusActivator;

/// Arms the bonus buttons from the saved slots whenever it is activated, and brings them in when the countdown ends.
class HUD_BonusCommon final : public Component {
public:
    std::vector<Ref<BonusActivator>> bonusActivators; ///< by slot
    Ref<ClipPlayer> bonusPanelAnimation;

    void SetBonus();
    void OnBeginCountdown(int seconds);
    void DeployScorePanel();

    void OnWake() override;
    void OnActivate() override { SetBonus(); }
};

/// An icon that slides between the places of its siblings.
struct BonusImage {
    BonusType type = BonusType::Soft;
    Ref<LayoutRect> rectTransform;
    bool IsMoving = false;
};

/// The places of the icons while a certain number of them show.
struct TargetPoint {
    std::vector<Ref<LayoutRect>> points;
};

/// Lines up the icons of the active bonuses, in the order in which they became active.
class HUD_BonusDisplay final : public Component {
public:
    std::vector<BonusImage> bonusImage;
    std::vector<TargetPoint> points; ///< for one icon, for two, and so on
    Ref<LayoutRect> basePosition;    ///< where the others wait

    BonusImage* GetBonusByType(BonusType type);
    bool WrongType(BonusType type) { return !GetBonusByType(type); }
    /// `value` is +1 when the bonus begins and -1 when it ends.
    void OnBonusEvent(BonusType type, int value);

    void OnFirstFrame() override;

private:
    void RemoveAndUpdate(BonusType type) { std::erase(activeTypes, type); }
    void OnUpdate();
    /// Null when the scene has no layout for that many.
    LayoutRect* PlaceOf(BonusType type) const;
    void MoveTo(BonusImage& icon, Vec3 place);

    std::vector<BonusType> activeTypes;
};

/// Shows an icon while a collected slow motion is in stock.
class HUD_Slowmotion final : public Component {
public:
    Ref<Image> slowmotionImage;
    Ref<LayoutRect> notUsableTransform;
    Ref<LayoutRect> usableTransform;

    void OnBonusEvent(BonusType type, bool active);
    void OnBonusActivated(BonusType type);
    /// The icon only informs: the bonus is fired from its slot.
    void OnBonusClicked() {}

    void OnFirstFrame() override;

private:
    void MoveTo(LayoutRect& rect, Vec3 place);

    bool isMoving = false;
    bool hasStock = false;
};

} // namespace Morvale::Halcyn::Game
