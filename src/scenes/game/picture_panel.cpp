/*
 * Builds a debug card for tuning the picture while the game runs. `BuildPicturePanel` stacks a
 * tier list, sliders for the road's reflection and checkboxes for trial effects, then adds the
 * keypad component to the camera. The controls go on the card, while the trial effects go on the
 * camera, where they stay disabled until ticked. Settings for the trials are read from the effects
 * in `VFXOptions`, so those must be present when the panel is built.
 */
#include "scenes/game/picture_panel.h"

#include "framework/localization/localization_manager.h"
#include "presentation/effects/bloom.h"
#include "presentation/effects/effect_trials.h"
#include "presentation/effects/planar_reflection.h"
#include "presentation/effects/vfx_options.h"
#include "scenes/theme/controls.h"
#include "scenes/theme/labels.h"
#include "scenes/tool_card.h"

namespace Morvale::Halcyn::Scenes {

using namespace Presentation;

namespace {

constexpr float panelWidth = 460;
constexpr float lineHeight = 30;

// Looks an effect up by name and casts it to the expected type. The cast is to a reference, so a
// name that belongs to another type throws `std::bad_cast` here instead of giving null.
template <class T>
T& ShippedEffect(std::string_view name) {
    return dynamic_cast<T&>(VFXOptions::Effect(name));
}

Object& Line(Object& card, const std::string& name) {
    return Theme::SettingRow(card, "DEBUG_PICTURE_" + name).Sized({0, lineHeight});
}

// Fits a control into a line: fixed width, line height, and the same reference back so that calls
// can be chained with the control's real type.
template <class Control>
Control& Lowered(Control& control) {
    control.GetRect().Sized({Theme::Size::smallButton.x, lineHeight});
    return control;
}

// The upper limit comes first, since most lines only change that one; without limits the range is
// 0 to 1.
Slider& SliderLine(Object& card, const std::string& name, float most = 1, float least = 0) {
    return Lowered(Theme::Slider(Line(card, name), name)).SetRange(least, most);
}

Toggle& Checkbox(Object& row, const std::string& name) {
    Toggle& toggle = Theme::Checkbox(row, name, "DEBUG_PICTURE_" + name);
    toggle.GetRect().Sized({0, lineHeight}).Flex();
    return toggle;
}

void AddTierChoice(Object& card) {
    std::vector<std::string> tiers;
    // The list position is cast straight to `VFXTier` below, so the order here must match the
    // order of the enumerators. The labels are translated once, while building.
    for (const std::string tier : {"LOW", "MEDIUM", "HIGH"})
        tiers.push_back(Localize("OPTIONS_FLOATINGPANEL_" + tier));
    Dropdown& choice = Lowered(Theme::Dropdown(Line(card, "TIER"), "TIER", std::move(tiers)));
    choice.onValueChanged.Connect(choice, [](int tier) { VFXOptions::SwitchTierTo(static_cast<VFXTier>(tier)); });
    card.Add<VFXOptionsChanger>().reflectionsDropDown = choice;
}

void AddRoadControls(Object& card, const PlanarReflection& reflection) {
    constexpr float mostGain = 3;
    auto& controls = card.Add<DebugReflectionControls>();
    controls.roadMaterial = reflection.groundMaterial;
    controls.reflectionCamera = reflection.reflectionCamera;
    controls.strength = SliderLine(card, "STRENGTH");
    controls.brightness = SliderLine(card, "BRIGHTNESS", mostGain);
    // The range scales with the camera's far plane at build time: a value of 200 gives 1 to 600.
    // The minimum of 1 keeps the far plane from being dragged to zero.
    controls.farClip = SliderLine(card, "REACH", mostGain * reflection.reflectionCamera->farClip, 1);
    controls.emission = SliderLine(card, "EMISSION", mostGain);
    controls.red = SliderLine(card, "RED");
    controls.green = SliderLine(card, "GREEN");
    controls.blue = SliderLine(card, "BLUE");
    controls.opacity = SliderLine(card, "OPACITY");

    Object& row = Theme::Row(card, "Surface");
    controls.textured = Checkbox(row, "GRAIN");
    controls.preview = AddRect(row, "Preview").Sized({Theme::Size::smallButton.x, lineHeight}).Add<Image>();
}

/// An effect on the camera that runs while its box is ticked.
template <class Effect>
Effect& Trial(Object& camera, Object& row, const std::string& name) {
    auto& effect = camera.Add<Effect>();
    effect.SetEnabled(false);
    Checkbox(row, name).onValueChanged.Connect(effect, [&effect](bool on) { effect.SetEnabled(on); });
    return effect;
}

void AddCameraTrials(Object& card, Object& camera) {
    const auto& bloom = ShippedEffect<Bloom>("bloom");
    Object& glows = Theme::Row(card, "Glows");
    // The cast limits the assignment to the `BloomChain` part, so the trial takes over the shipped
    // settings and keeps its own members. `FrameEchoes` is used the same way below.
    static_cast<BloomChain&>(Trial<BloomEffect2>(camera, glows, "BLOOM")) = bloom;
    Trial<BloomEffect>(camera, glows, "LIGHTS").material = bloom.lightDetector;
    Trial<BloomApply>(camera, glows, "BLUR").lightMergerMaterial = bloom.bloom;

    Object& shocks = Theme::Row(card, "Shocks");
    static_cast<FrameEchoes&>(Trial<TemporalBlurTest>(camera, shocks, "ECHOES")) =
        ShippedEffect<TemporalBlur>("temporal_blur");
    // A copy: the crash leaves the shared material faded out.
    const MaterialPtr glitch = Material::Load("glitch")->Copy();
    // Set on the copy, so the trial shows at full strength while the shared material keeps its
    // value.
    glitch->SetFloat("_Strength", 1);
    Trial<GlitchFXTest>(camera, shocks, "GLITCH").glitchMat = glitch;
    // Fills the third place, so that these two boxes line up with the three in the row above.
    Theme::Spacer(shocks);
}

// Lists each shipped effect in the order of `allVFX`. The pointers are dereferenced, so none may
// be null, and only "bloom" starts marked as in use.
void AddKeypad(Object& camera) {
    auto& keypad = camera.Add<VFXTest>();
    for (const auto& [name, effect] : VFXOptions::Shipped().allVFX)
        keypad.entries.push_back({.vfx = *effect, .inUse = name == "bloom"});
}

} // namespace

void BuildPicturePanel(Object& camera) {
    Object& screen = Theme::Screen(camera.GetScene(), "PicturePanel", Theme::Layer::Debug);
    Object& card = HiddenCard(screen, Anchor::right, panelWidth);
    ShowByKey(card, Key::Tab);
    AddTierChoice(card);
    AddRoadControls(card, camera.Get<PlanarReflection>());
    AddCameraTrials(card, camera);
    AddKeypad(camera);
}

} // namespace Morvale::Halcyn::Scenes
