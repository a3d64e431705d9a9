/*
 * Assembles two developer cards on the debug layer, one for the music clock and one for the ship's
 * sounds. Each builder adds a display component to its card, then lets the helpers create texts,
 * bars and buttons under that card and store them in the component's fields, so the component is
 * wired by assignment. The music card answers to a key and outlives the scene that made it; the
 * sound card has no key and goes back to the caller.
 */
#include "scenes/audio_panels.h"

#include "presentation/music/music_display.h"
#include "presentation/sound/ship_sounds.h"
#include "presentation/sound/ship_sounds_ui.h"
#include "scenes/theme/theme.h"
#include "scenes/tool_card.h"

namespace Morvale::Halcyn::Scenes {
namespace {

using namespace Presentation;

constexpr Vec2 buttonSize{120, 36};
constexpr float lineHeight = 22;

// The text may stay empty: the pause button's label is handed to the display instead, and a keyed
// button's label gets its words from a localization key.
Button& TextButton(Object& row, std::string name, std::string text = {}) {
    return MakeButton(AddRect(row, std::move(name)).Sized(buttonSize), Theme::Skin(), std::move(text));
}

// Relies on MakeButton creating a descendant called "Label". The search result is dereferenced at
// once, so renaming that object breaks each button made here.
Button& KeyedButton(Object& row, std::string name, std::string key) {
    Button& button = TextButton(row, std::move(name));
    button.GetObject().FindDescendant("Label")->Add<LocalizedText>(std::move(key));
    return button;
}

void AddCounters(Object& card, MusicDisplay& display) {
    display.barText = Theme::StatLine(card, "DEBUG_MUSIC_BAR");
    display.beatText = Theme::StatLine(card, "DEBUG_MUSIC_BEAT");
    display.BPMValue = Theme::StatLine(card, "DEBUG_MUSIC_TEMPO");
    display.positionText = Theme::Text(card, "Position", {}, Theme::Type::number);

    Object& eighths = Theme::Row(card, "Eighths", Theme::Space::s);
    const auto dot = [&]() -> Object& {
        LayoutRect& rect = AddRect(eighths, "Eighth").Sized(Vec2(lineHeight));
        rect.Add<Image>(Theme::Shape::disc, Theme::Palette::accent);
        return rect;
    };
    // This first disc is stored nowhere, so the display holds just the second and third and cannot
    // switch this one.
    dot();
    display.eighthImage1 = dot();
    display.eighthImage2 = dot();
}

void AddControls(Object& card, MusicDisplay& display) {
    display.BPMSlider = Theme::Slider(card, "MusicTempo");

    Object& transport = Theme::Row(card, "Transport", Theme::Space::s);
    display.playButton = KeyedButton(transport, "MusicPlay", "DEBUG_MUSIC_PLAY");
    display.pauseButton = TextButton(transport, "MusicPause");
    // Inactive objects are searched too, so the label is found although the card starts hidden.
    display.pauseLabel = display.pauseButton->GetObject().FindInChildren<RichText>(Search::IncludeInactive);
    display.stopButton = KeyedButton(transport, "MusicStop", "DEBUG_MUSIC_STOP");

    Object& speeds = Theme::Row(card, "Speeds", Theme::Space::s);
    for (const float speed : {0.75f, 1.0f, 1.25f})
        display.changeSpeedButtons.push_back({TextButton(speeds, "MusicSpeed", fmt::format("×{}", speed)), speed});

    Object& tweens = Theme::Row(card, "Tweens", Theme::Space::s);
    display.fadeInButton = KeyedButton(tweens, "MusicFadeIn", "DEBUG_MUSIC_FADE_IN");
    display.fadeOutButton = KeyedButton(tweens, "MusicFadeOut", "DEBUG_MUSIC_FADE_OUT");
    display.slowMoOnButton = KeyedButton(tweens, "MusicSlow", "DEBUG_MUSIC_SLOW");
    display.slowMoOffButton = KeyedButton(tweens, "MusicNormal", "DEBUG_MUSIC_NORMAL");
}

// The bar flexes into the width that the fixed 44-unit number leaves, so its length does not jump
// when the number gains or loses a digit.
ShipSoundsUI::ImageText Gauge(Object& row, Color color) {
    constexpr float numberWidth = 44;
    const Theme::Bar bar = Theme::ProgressBar(row, "Gauge", color);
    bar.root.Flex();
    RichText& number = Theme::Text(row, "Value", {}, Theme::Type::caption);
    RectOf(number.GetObject()).Sized({numberWidth, lineHeight});
    return {bar.fill, number};
}

// The fixed caption width makes the bars of successive rows start at the same place, however long
// the translated captions are.
Object& GaugeRow(Object& card, const std::string& key) {
    constexpr float captionWidth = 130;
    Object& row = Theme::Row(card, "Layer", Theme::Space::s);
    RectOf(Theme::Label(row, key, Theme::Type::caption.Left()).GetObject()).Sized({captionWidth, lineHeight});
    return row;
}

// Initializers in braces are evaluated left to right, so the steel gauge is added to the row
// before the accent one. Arguments in parentheses would leave that order open.
ShipSoundsUI::SoundUI SourceRow(Object& card, const std::string& key) {
    Object& row = GaugeRow(card, key);
    return {Gauge(row, Theme::Palette::steel), Gauge(row, Theme::Palette::accent)};
}

} // namespace

void BuildMusicPanel(Scene& scene) {
    Object& screen = Theme::Screen(scene, "MusicPanel", Theme::Layer::Debug);
    Object& card = HiddenCard(screen, Anchor::right, 550);
    ShowByKey(card, Key::F2);

    auto& display = card.Add<MusicDisplay>();
    display.testMusic = MusicClip::Load("undertow"); // in compound time, so that all three eighths show
    AddCounters(card, display);
    AddControls(card, display);
    screen.SurviveSceneChanges();
}

Object& BuildShipSoundsPanel(Scene& scene, ShipSounds& sounds) {
    Object& card = HiddenCard(Theme::Screen(scene, "ShipSoundsPanel", Theme::Layer::Debug), Anchor::left, 460);
    auto& display = card.Add<ShipSoundsUI>();
    display.shipSounds = sounds;
    display.accelerationImage = Gauge(GaugeRow(card, "DEBUG_SOUND_SPEED"), Theme::Palette::gold);
    // Adds one row for each element the container already has. The loop variable is a reference,
    // so the new row lands in the component and not in a copy.
    for (auto& source : display.accelerationRissetUI)
        source = SourceRow(card, "DEBUG_SOUND_RISING");
    for (auto& source : display.brakeRissetUI)
        source = SourceRow(card, "DEBUG_SOUND_FALLING");
    display.accelerationCruise = SourceRow(card, "DEBUG_SOUND_FAST");
    display.breakeCruise = SourceRow(card, "DEBUG_SOUND_SLOW");
    return card;
}

} // namespace Morvale::Halcyn::Scenes
