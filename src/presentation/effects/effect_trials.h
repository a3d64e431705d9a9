#pragma once

#include "engine/render/camera.h"
#include "presentation/effects/temporal_blur.h"

namespace Engine {
class Image;
class Slider;
class Toggle;
} // namespace Engine

namespace Morvale::Halcyn::Presentation {

// Components for trying effects out: add one to a camera while working on its look.

class VFXStack;

class GlitchFXTest : public Component, public ImageEffect {
public:
    MaterialPtr glitchMat;

    void OnRenderImage(VFX::Image source, VFX::Image destination) override;
};

/// The temporal blur at all times and at every tier.
class TemporalBlurTest : public Component, public ImageEffect, public FrameEchoes {
public:
    void OnRenderImage(VFX::Image source, VFX::Image destination) override { Blend(source, destination); }
};

/// Each digit of the keypad switches the effect of that index in the stack on its object.
class VFXTest : public Component {
public:
    struct TestableVFX {
        Ref<VFX> vfx;
        bool applyOnStart = false;
        bool inUse = false;
    };

    std::vector<TestableVFX> entries;

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Ref<VFXStack> stack;
};

/// Binds controls to the look of the reflective road.
class DebugReflectionControls : public Component {
public:
    MaterialPtr roadMaterial;
    Ref<Camera> reflectionCamera;
    Ref<Slider> strength;
    Ref<Slider> brightness;
    Ref<Slider> emission;
    Ref<Slider> red;
    Ref<Slider> green;
    Ref<Slider> blue;
    Ref<Slider> opacity;
    Ref<Slider> farClip;
    Ref<Toggle> textured;
    Ref<Image> preview;

    void OnWake() override;
    void OnFrame() override;

private:
    void Bind(Slider& slider, float value, std::function<void(float)> apply);
    void BindProperty(Slider& slider, const char* property);

    Color roadColor;
};

} // namespace Morvale::Halcyn::Presentation
