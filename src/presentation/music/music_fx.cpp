#include "presentation/music/music_fx.h"

namespace Morvale::Halcyn::Presentation {

MusicFX::MusicFX(std::function<float()> getter, std::function<void(float)> setter)
    : getValueMethod(std::move(getter)), setValueMethod(std::move(setter)) {}

void MusicFX::Start(float target, float time, std::optional<Curve> timeShape, std::optional<Curve> valueShape) {
    enabled = true;
    timeElapsed = 0;
    timeToTarget = time;
    targetValue = target;
    origValue = getValueMethod();
    timeCurve = std::move(timeShape);
    valueCurve = std::move(valueShape);
}

void MusicFX::Step() {
    if (!enabled)
        return;
    timeElapsed += Time::UnscaledDelta();
    float value = targetValue;
    const bool underWay = timeToTarget > timeElapsed;
    if (underWay) {
        const float progress = timeElapsed / timeToTarget;
        value = origValue + (timeCurve ? timeCurve->Evaluate(progress) : progress) * (targetValue - origValue);
        value = valueCurve ? valueCurve->Evaluate(value) : value;
    }
    // A value that the setter refuses ends the tween; refused again in every frame, it would halt the clock for good.
    enabled = false;
    setValueMethod(value);
    enabled = underWay;
}

} // namespace Morvale::Halcyn::Presentation
