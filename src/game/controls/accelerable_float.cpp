#include "game/controls/accelerable_float.h"

namespace Morvale::Halcyn::Game {

AccelerableFloat AccelerableFloat::Read(const AssetNode& node) {
    AccelerableFloat eased;
    eased.accelerationCurve = node.Get<Curve>("accelerationCurve");
    eased.decelerationCurve = node.Get<Curve>("decelerationCurve");
    eased.accelerationPower = node["accelerationPower"].Positive();
    eased.decelerationPower = node["decelerationPower"].Positive();
    eased.normalize = node.Get("normalize", false);
    return eased;
}

void AccelerableFloat::Init(float startValue, std::function<float()> getTarget) {
    GetTargetValue = std::move(getTarget);
    value = originValue = startValue;
    targetValue = Target();
    timeElapsed = timeToTarget = 0;
}

void AccelerableFloat::Update() {
    if (const float target = Target(); target != targetValue) {
        targetValue = target;
        BeginEase();
    }
    const bool falling = targetValue < value;
    // A curve that ends early meets the target before its time is up: the other curve would then start again from
    // the same origin. It takes over from where this one stopped instead.
    if (timeElapsed < timeToTarget && falling != (targetValue < originValue))
        BeginEase();
    if (timeElapsed >= timeToTarget) {
        value = targetValue;
        return;
    }

    const Curve& curve = falling ? decelerationCurve : accelerationCurve;
    value = Lerp(originValue, targetValue, curve.Evaluate(timeElapsed / timeToTarget));
    timeElapsed += (falling ? decelerationPower / accelerationPower : 1) * Time::Delta();
}

void AccelerableFloat::BeginEase() {
    originValue = value;
    timeElapsed = 0;
    timeToTarget = std::abs(targetValue - value) * (normalize ? REFERENCE_FRAME / targetValue : 1) / accelerationPower;
}

} // namespace Morvale::Halcyn::Game
