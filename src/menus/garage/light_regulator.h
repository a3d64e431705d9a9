/*
 * Applies one setting to a whole group of lights, so that callers need not know how many there
 * are; an empty list is simply left alone.
 */
#pragma once

#include "engine/render/light.h"
#include "framework/prelude.h"

namespace Morvale::Halcyn::Menus {

class LightRegulator final : public Component {
public:
    std::vector<Ref<Light>> lights;

    void SetLightIntensity(float value) { Set(&Light::intensity, value); }
    void SetLightColor(Color value) { Set(&Light::color, value); }
    void SetLightIndirectMultiplier(float value) { Set(&Light::bounceIntensity, value); }

private:
    // The member pointer picks the field to write, and `T` must match that field's type exactly.
    template <class T>
    void Set(T Light::*setting, T value) {
        for (const auto& light : lights)
            (*light).*setting = value;
    }
};

} // namespace Morvale::Halcyn::Menus
