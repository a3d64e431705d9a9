/*
 * Builds the options panel and the two demonstrations of the controls. The panel has two columns
 * of setting rows and a footer. Small helpers make a slider, switch or selector and connect it to
 * a setter of the options state, and the state in turn gets references to the controls. The
 * demonstrations are modal panels of their own in the same scene, each with a looping animation
 * and lines that name the inputs.
 */
#include "scenes/menu/menu_scene.h"

#include "framework/settings.h"
#include "menus/options/controls_demos.h"
#include "menus/options/options_panel.h"
#include "menus/options/version_display_in_options.h"
#include "scenes/menu/menu_widgets.h"
#include "scenes/menu/shared_panels.h"

namespace Morvale::Halcyn::Scenes {

using namespace Theme;
using namespace Menus;
using Presentation::SoundEventType;

namespace {

using Options = OptionsPanel;

// A demonstration closes by itself after this time, which is enough for about five rounds of its
// 2.2 second loop.
constexpr float demoSeconds = 12;

LayoutRect& SettingsColumn(Object& row, std::string name) {
    // Both columns are flexible, so they share the panel's width evenly, whatever their rows hold.
    return Column(row, std::move(name), Space::s + Space::xs).Flex();
}

// `set` receives the slider's new value directly, so its range has to be one that the setter
// accepts.
Engine::Slider& AddSlider(Object& row, std::string name, Options& state, void (Options::*set)(float)) {
    auto& slider = Theme::Slider(row, std::move(name));
    slider.onValueChanged.Connect(state, set);
    return slider;
}

UI::UI_ToggleSwitch& SoundingSwitch(Object& row, std::string name, std::string leftKey, std::string rightKey) {
    auto& toggle = Switch(row, std::move(name), std::move(leftKey), std::move(rightKey));
    // The sound hangs on the click and not on the two option signals, so it is the press that is
    // heard, whichever side it chooses.
    SoundOn(toggle.switchButton->onClick, toggle, SoundEventType::switchh);
    return toggle;
}

// The left option means on and the right one off. The signals carry no value, so the two lambdas
// turn them into the one bool that the setter takes.
UI::UI_ToggleSwitch& AddSwitch(Object& row, std::string name, Options& state, void (Options::*set)(bool)) {
    auto& toggle = SoundingSwitch(row, std::move(name), "COMMON_ON", "COMMON_OFF");
    toggle.OnLeftOption.Connect(state, [&state, set] { (state.*set)(true); });
    toggle.OnRightOption.Connect(state, [&state, set] { (state.*set)(false); });
    return toggle;
}

// `changed` takes no argument: it learns that there is a new value and has to read it from the
// selector, which is why the caller stores the selector in the state.
UI::UI_HorizontalSelector& AddSelector(Object& row, std::string name, Options& state, void (Options::*changed)()) {
    auto& selector = Selector(row, std::move(name));
    selector.OnValueChanged.Connect(state, changed);
    // The search includes inactive objects, as an arrow may be inactive while the scene is being
    // built and would otherwise stay silent.
    for (auto* arrow : selector.GetObject().FindAllInChildren<UI::ImageBetterButton>(Search::IncludeInactive))
        SoundOn(arrow->onClick, selector, SoundEventType::selector);
    return selector;
}

void AddSoundAndControls(Object& column, Options& state) {
    SectionTitle(column, "OPTIONS_SECTION_SOUND");
    state.musicVolumeSlider =
        AddSlider(SettingRow(column, "OPTIONS_MUSIC", "music"), "Music", state, &Options::SetMusicVolume);
    state.sfxVolumeSlider =
        AddSlider(SettingRow(column, "OPTIONS_EFFECTS", "sound"), "Effects", state, &Options::SetSFXVolume);

    SectionTitle(column, "OPTIONS_SECTION_CONTROLS");
    // Made without AddSwitch, because its sides are two ways to steer and not on and off, and each
    // has its own handler.
    auto& control = SoundingSwitch(SettingRow(column, "OPTIONS_STEERING", "controller"), "Steering", "OPTIONS_ANALOG",
                                   "OPTIONS_GYRO");
    control.OnLeftOption.Connect(state, &Options::OnClickAnalog);
    control.OnRightOption.Connect(state, &Options::OnClickGyro);
    state.controlSwitch = control;
    // An invisible button of the size of the field, laid over the switch. It is added after the
    // switch, so it takes the presses while it is active. Being out of the layout, it doesn't
    // shift the row.
    auto& cover = AddRect(*control.GetObject().Parent(), "NoGyro").IgnoreLayout().Pin(Anchor::right, Size::field);
    // The state keeps the cover's object and not the button, since activating or deactivating the
    // object is what blocks or frees the switch beneath.
    state.noGyroClickable = cover.Add<Engine::Button>().OnClick(state, &Options::OnClickNoGyro).GetObject();

    auto& sensitivity = SettingRow(column, "OPTIONS_SENSITIVITY", "maneuverability");
    // The group covers the whole row, so the label and the slider fade or lock together.
    state.sensitivityCanvasGroup = sensitivity.Add<CanvasGroup>();
    state.sensitivitySlider = AddSlider(sensitivity, "Sensitivity", state, &Options::SetSensitivity);
    state.vibrationSwitch =
        AddSwitch(SettingRow(column, "OPTIONS_VIBRATION", "vibration"), "Vibration", state, &Options::OnClickVibration);
}

void AddDisplayAndGame(Object& column, Options& state) {
    SectionTitle(column, "OPTIONS_SECTION_DISPLAY");
    state.languageSelector =
        AddSelector(SettingRow(column, "OPTIONS_LANGUAGE", "language"), "Language", state, &Options::OnSwitchLanguage);
    state.qualitySelector =
        AddSelector(SettingRow(column, "OPTIONS_QUALITY", "quality"), "Quality", state, &Options::OnSwitchQuality);

    SectionTitle(column, "OPTIONS_SECTION_GAME");
    state.objectivesLockedSwitch = AddSwitch(SettingRow(column, "OPTIONS_OBJECTIVES", "target"), "PinObjectives", state,
                                             &Options::OnClickObjectivesLocked);
    state.notificationSwitch = AddSwitch(SettingRow(column, "OPTIONS_NOTIFICATIONS", "bell"), "Notifications", state,
                                         &Options::OnClickNotification);
    // Not stored in the state: it opens something and has no value to bring up to date. It has the
    // size of a field, to line up with the controls above.
    SmallButton(SettingRow(column, "OPTIONS_HOW_TO_FLY", "keyboard"), "ShowControls", "OPTIONS_SHOW")
        .OnClick(state, &Options::OnClickShowControls)
        .GetRect()
        .Sized(Size::field);
}

void AddFooter(Object& body, Options& state) {
    auto& footer = Row(body, "Footer", Space::s + Space::xs, Anchor::left);
    auto& text = Text(footer, "Version", {}, Type::caption.Left().Wrapped(false));
    auto& version = text.GetObject().Add<VersionDisplayInOptions>();
    version.versionText = text;
    // Looked up while the scene is being built, so the settings object has to be loaded by then.
    version.playerSettings = FindInScenes<RuntimePlayerSettings>();
    auto& hidden = text.GetObject().Add<Engine::Button>().OnClick(state, &Options::OnClickManualSendLog);
    // The version text is itself a button. With the same tint at rest, under the pointer and when
    // pressed, it goes on looking like plain text.
    hidden.tints.hovered = hidden.tints.pressed = hidden.tints.normal;

    // Takes up the free width, so the version stays on the left and the buttons gather on the
    // right.
    Spacer(footer);
    // Without a store address there is no page to rate the game on, so the button is left out.
    if (!Settings::Current().storeAddress.empty())
        SmallButton(footer, "Rate", "OPTIONS_RATE", "star").OnClick(state, &Options::RateTheGame);
    state.creditsButton =
        SmallButton(footer, "Credits", "CREDITS_TITLE", "info").OnClick(state, &Options::OnClickCredits);
    state.exitButton = SmallButton(footer, "Quit", "OPTIONS_QUIT", "power").OnClick(state, &Options::OnClickExitGame);
    state.exitButton->SetColor(UI::HalcynButton::Color::red);
}

/// A ship that weaves over a road, and what makes it do so moving in step.
void AddDemonstration(Object& body, std::string_view icon, Animated motion, Keyframe left, Keyframe right) {
    constexpr float swing = 1.1f, reach = 110;
    // The clip below finds its targets by name, so "Ship" and "Input" must stay the same here and
    // there.
    auto& stage = AddRect(body, "Stage").Sized({0, 190});
    stage.Add<Image>(Shape::well);
    // Five lines at x = -160, -80, 0, 80 and 160. The outer two have the accent colour, as the
    // edges of the road, and the middle one is excluded from it although 0 is even.
    for (int edge = -2; edge <= 2; ++edge)
        Plate(stage, "Lane", Shape::fadeUp, edge % 2 == 0 && edge != 0 ? Palette::accent : Palette::line)
            .GetRect()
            .Pin(Anchor::center, {2, 170}, {80 * edge, 0});
    AddRect(stage, "Ship").Sized(Vec2(84)).Add<Image>("ship_corvel").KeepAspect().Decorative();
    AddRect(stage, "Input").Sized(Vec2(56)).Add<Image>(IconSprite(icon), Palette::gold).KeepAspect().Decorative();
    // Places the input's picture below the ship. A clip that only rotates it, as for the gyro,
    // leaves it here; one that moves it has to bring the same height in its own keys.
    RectOf(*stage.GetObject().FindDescendant("Input")).SetAnchoredPosition({0, -55});

    // Makes a round trip of three keys: `from` at its own time, `to` at 1.1 and `from` again at
    // 2.2 seconds. The last key equals the first, so the loop has no jump. The time in `to` is
    // replaced, and that in `from` should be 0.
    const auto back = [](Keyframe from, Keyframe to) {
        Keyframe again = from;
        to.time = swing;
        again.time = 2 * swing;
        return std::vector{from, to, again};
    };
    // Ship and input get their keys from the same helper, so they reach their far sides at the
    // same moment.
    stage.Add<ClipPlayer>(
        AnimationClip("Weave")
            .Key("Ship", Animated::AnchoredPosition, back({0, Vec2(-reach, 30)}, {0, Vec2(reach, 30)}))
            .Key("Input", motion, back(left, right))
            .Loop(),
        true);
}

void AddKeyLine(Object& body, std::string key, std::initializer_list<const char*> keys) {
    auto& card = CardRow(body, key + "_Line");
    // A fixed width for the keys, so that the texts of successive lines start at the same place
    // whether a line has one key or two.
    auto& caps = Row(card, "Keys", Space::s).Sized({110, 0});
    for (const char* cap : keys)
        Keycap(caps, cap);
    // The last use of the key, which is moved from here.
    Label(card, std::move(key), Type::body.Sized(18).Left()).GetRect().Flex();
}

template <class T>
LayoutRect& DemoPanel(Scene& scene, std::string name, std::string titleKey) {
    // There is no close button, so the panel goes away by its OK button, the shortcut for it or
    // the time set below.
    const auto panel = Notice<T>(scene, std::move(name), std::move(titleKey), "HELP_OK",
                                 {.size = {680, 0}, .heading = Heading::Plate, .closable = false});
    panel.state.autoCloseTime = demoSeconds;
    // The panel's type depends on T, so the compiler needs the word `template` to read the angle
    // bracket as template arguments.
    panel.body.GetObject().template Get<VerticalLayout>().spacing = Space::s;
    return panel.body;
}

void AddControlDemos(Scene& scene) {
    auto& analog = DemoPanel<AnalogControlsDemo>(scene, "AnalogDemo", "DEMO_ANALOG_TITLE");
    AddDemonstration(analog, "hand", Animated::AnchoredPosition, {0, Vec2(-45, -55)}, {0, Vec2(45, -55)});
    AddKeyLine(analog, "DEMO_ANALOG_STEER", {"arrow_left", "arrow_right"});
    AddKeyLine(analog, "DEMO_ANALOG_BRAKE", {"KEY_SPACE"});

    auto& gyro = DemoPanel<GyroControlsDemo>(scene, "GyroDemo", "DEMO_GYRO_TITLE");
    // The picture of the device turns 25 degrees to either side of 90, from 115 to 65.
    AddDemonstration(gyro, "device", Animated::Rotation, {0, 115.0f}, {0, 65.0f});
    AddKeyLine(gyro, "DEMO_GYRO_STEER", {"tilt"});
    AddKeyLine(gyro, "DEMO_GYRO_BRAKE", {"hand"});
}

} // namespace

void AddOptionsPanel(Scene& scene) {
    const auto panel = Modal<Options>(scene, "OptionsPanel", "OPTIONS_TITLE", {.size = {1040, 0}});
    auto& columns = Row(panel.body, "Settings", Space::xl);
    AddSoundAndControls(SettingsColumn(columns, "SoundAndControls"), panel.state);
    AddDisplayAndGame(SettingsColumn(columns, "DisplayAndGame"), panel.state);
    Divider(panel.body);
    AddFooter(panel.body, panel.state);
    // The demonstrations go into the scene and not into this panel's body, so they can open on
    // their own.
    AddControlDemos(scene);
}

} // namespace Morvale::Halcyn::Scenes
