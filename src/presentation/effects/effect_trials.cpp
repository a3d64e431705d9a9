/*
 * Puts effects under manual control: a material pass over the camera's image, keypad switches for
 * a VFX stack, and widgets that edit a reflective road. The road controls first take their
 * positions from the material and the camera, then listen for changes. Slider values go out as
 * they change, except the four colour channels, which collect in roadColor and are sent on in each
 * frame.
 */
#include "presentation/effects/effect_trials.h"

#include "engine/canvas/image.h"
#include "engine/canvas/slider.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "presentation/effects/vfx_stack.h"

namespace Morvale::Halcyn::Presentation {

void GlitchFXTest::OnRenderImage(VFX::Image source, VFX::Image destination) {
    Graphics::Blit(source, destination, *glitchMat);
}

void VFXTest::OnFirstFrame() {
    stack = GetObject().Get<VFXStack>();
    for (const TestableVFX& entry : entries)
        if (entry.applyOnStart)
            stack->Add(entry.vfx.Get());
}

void VFXTest::OnFrame() {
    int key = static_cast<int>(Key::Keypad0);
    for (TestableVFX& entry : entries) {
        // The key moves on with each entry, pressed or not, so the third entry answers to Keypad2.
        // Entries after the tenth have no key.
        if (key > static_cast<int>(Key::Keypad9) || !Input::Pressed(static_cast<Key>(key++)))
            continue;
        if (entry.inUse)
            stack->Remove(entry.vfx.Get());
        else
            stack->Add(entry.vfx.Get());
        entry.inUse = !entry.inUse;
    }
}

void DebugReflectionControls::OnWake() {
    BindProperty(*strength, "_ReflectionStrength");
    BindProperty(*brightness, "_ReflectionBrightness");
    BindProperty(*emission, "_EmissionIntensity");
    Bind(*farClip, reflectionCamera->farClip, [this](float value) { reflectionCamera->farClip = value; });

    roadColor = roadMaterial->GetColor();
    // The pointers lead into the member roadColor, so they outlast this loop and stay good for the
    // listeners.
    for (const auto& [slider, channel] : {std::pair(red, &roadColor.r), std::pair(green, &roadColor.g),
                                          std::pair(blue, &roadColor.b), std::pair(opacity, &roadColor.a)})
        Bind(*slider, *channel, [channel = channel](float value) { *channel = value; });

    // The listener holds on to this texture, because the material's slot is null once the toggle
    // has cleared it.
    const TexturePtr texture = roadMaterial->GetTexture(Material::mainTexture);
    textured->SetOnSilently(texture != nullptr);
    textured->onValueChanged.Connect(
        *this, [this, texture](bool on) { roadMaterial->SetTexture(Material::mainTexture, on ? texture : nullptr); });
}

void DebugReflectionControls::OnFrame() {
    roadMaterial->SetColor(Material::mainColor, roadColor);
    preview->color = roadColor;
}

void DebugReflectionControls::Bind(Slider& slider, float value, std::function<void(float)> apply) {
    slider.SetValueSilently(value);
    slider.onValueChanged.Connect(*this, std::move(apply));
}

// The listener keeps the pointer, not the text, so the name must live as long as the connection;
// string literals do.
void DebugReflectionControls::BindProperty(Slider& slider, const char* property) {
    Bind(slider, roadMaterial->GetFloat(property),
         [this, property](float value) { roadMaterial->SetFloat(property, value); });
}

} // namespace Morvale::Halcyn::Presentation
