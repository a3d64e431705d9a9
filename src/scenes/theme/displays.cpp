/*
 * Builds the read-outs that scenes share: a bar of currency counters, a level badge, the logo and
 * a spinner. Each function creates its objects, adds the display component to their root and then
 * fills that component's references with the parts just made. The change clips reach a counter's
 * parts by the object names "Number" and "Icon", so those names have to stay the same in both
 * places.
 */
#include "scenes/theme/displays.h"

#include "scenes/theme/buttons.h"
#include "scenes/theme/labels.h"
#include "scenes/theme/motion.h"
#include "ui/displays/single_currency_display.h"

namespace Morvale::Halcyn::Scenes::Theme {

namespace {

struct CounterSpec {
    std::string name;
    std::string_view icon;
    int currency;
    float numberWidth;
};

/// The number flashes and the icon jumps for as long as a count may take.
AnimationClip ChangeClip(std::string name, Color flash, float iconScale, float seconds) {
    // The number fades back over the whole count while the icon's jump has a fixed length. With
    // `seconds` at 0.5 the icon is at rest again after 0.3, and the number regains its colour at
    // 0.5, just as "End" fires.
    return AnimationClip(std::move(name))
        .Key("Number", Animated::Color, {{0, flash}, {seconds, Palette::text, Ease::In}})
        .Key("Icon", Animated::Scale, {{0, 1}, {0.08f, iconScale, Ease::Out}, {0.3f, 1}})
        .Event(seconds, "End");
}

// One string is the clip's name, the state's name and the trigger's name. The trigger names and
// `incrementTime` are read here, once, so a later change to the counter does not reach its clips.
void AnimateChanges(UI::SingleCurrencyDisplay& counter) {
    auto& animator = counter.GetObject().Add<Animator>().AddState(AnimationClip("Idle"));
    for (const AnimationClip& clip :
         {ChangeClip(counter.higherValueTrigger, Palette::positive, 1.3f, counter.incrementTime),
          ChangeClip(counter.lowerValueTrigger, Palette::danger, 0.8f, counter.incrementTime)})
        animator.AddState(clip).OnTrigger(clip.name, clip.name);
    animator.OnEvent("End").Connect(counter, &UI::SingleCurrencyDisplay::OnAnimEnd);
}

template <class Counter>
Counter& AddCounter(Object& bar, const CounterSpec& spec) {
    // The add button is two insets smaller than `Size::control`, the height that `CurrencyBar`
    // gives the bar, which leaves one inset above and one below it.
    constexpr float inset = Space::xs + 2;
    auto& root = Row(bar, spec.name + "Counter", inset, Anchor::left, {Space::s + Space::xs, inset, 0, 0});
    root.Add<Image>(Shape::glass);
    Counter& counter = root.Add<Counter>();
    Icon(root, spec.icon, Size::icon - 2);
    counter.Text = Text(root, "Number", "0", Type::number.Right());
    // The width is fixed per currency, so the row does not shift as the digits change.
    counter.Text->GetRect().Sized({spec.numberWidth, 0});
    // Any positive length keeps this spacer fixed, as 0 would make it flexible. The row's spacing
    // applies on both sides of it, so the gap before the button is 2 * inset + 1.
    Spacer(root, 1);

    auto& add = IconButton(root, "Add" + spec.name, "plus", Size::control - 2 * inset, IconColor(spec.icon));
    auto& action = add.GetObject().Add<UI::Common_ShowCurrencyPanel>();
    action.currency = spec.currency;
    add.OnClick(action, &UI::Common_ShowCurrencyPanel::OnClickAddCurrency);
    counter.addButton = add.GetObject();
    return counter;
}

} // namespace

UI::CurrencyDisplay& CurrencyBar(Scene& scene) {
    auto& bar = Row(Screen(scene, "Currencies", Layer::Currencies), "CurrencyBar", Space::s + Space::xs, Anchor::right);
    // The width of 0 is only a start: `Hug` fits it to the counters.
    Hug(bar.Pin(Anchor::topRight, {0, Size::control}, {-Space::screen, -Space::m}), FitSides::Width);
    auto& display = bar.Add<UI::CurrencyDisplay>();
    display.softText = AddCounter<UI::SingleCurrencyDisplay>(bar, {"Soft", "soft", 0, 88});
    display.hardText = AddCounter<UI::SingleCurrencyDisplay>(bar, {"Hard", "hard", 1, 60});
    display.energyText = AddCounter<UI::EnergyCurrencyDisplay>(bar, {"Energy", "energy", 2, 78});
    // The energy counter is given no change clips here.
    AnimateChanges(*display.softText);
    AnimateChanges(*display.hardText);
    return display;
}

UI::CurrencyDisplay& InGameCurrencyBar(Scene& scene) {
    auto& display = CurrencyBar(scene);
    // The activator goes on the bar's parent, so that hiding the bar does not hide the object that
    // has to show it again.
    display.GetObject().Parent()->Add<UI::InGameCurrenciesActivator>().currencies = display.GetObject();
    display.SetVisible(false);
    return display;
}

Badge LevelBadge(Object& parent, float size) {
    auto& root = AddRect(parent, "LevelBadge").Sized(Vec2(size));
    root.Add<Image>(BadgeSprite(DifficultyLevel::Easy)).KeepAspect().Decorative();
    auto& badge = root.Add<UI::LevelBadgeDisplay>();
    // Each entry carries its own tier number beside the sprite and colour. The Easy sprite set
    // above is just the picture to begin with.
    for (const DifficultyLevel tier : allDifficultyLevels)
        badge.sprites.push_back({BadgeSprite(tier), Palette::Of(tier), static_cast<int>(tier)});

    // At the default size of 72 the number is about 24.5 high; on small badges `Type::smallest`
    // takes over. Its box covers the middle 52% of the badge each way.
    auto& number = Text(root, "Level", "0", Type::number.Sized(std::max(size * 0.34f, Type::smallest)));
    number.GetRect().Span(Vec2(0.24f), Vec2(0.76f));
    auto& level = root.Add<UI::LevelDisplay>();
    level.playerLevel = number;
    return {root, badge, number, level};
}

LayoutRect& Logo(Object& parent, float width) {
    const Sprite logo("logo");
    // Scales both sides by the same factor: a sprite of 800 by 200 at a width of 480 becomes 480
    // by 120.
    auto& rect = AddRect(parent, "Logo").Sized(logo.Size() * width / logo.Size().x);
    rect.Add<Image>(logo).KeepAspect().Decorative();
    return rect;
}

LayoutRect& Spinner(Object& parent, float size) {
    auto& rect = AddRect(parent, "Spinner").Sized(Vec2(size));
    // The arc inside is what turns, so the outer rectangle, which a layout places, stays still.
    Spin(Plate(rect, "Arc", "shape_spinner", Palette::accent).GetRect(), 0.9f);
    return rect;
}

} // namespace Morvale::Halcyn::Scenes::Theme
