/*
 * Builds the two controls from which a run is started: the card with the difficulty buttons and
 * the play button. A difficulty button reports to its selector through an event trigger, while its
 * levels and lock are polled from the player's stats. The play button looks up the current
 * difficulty itself and takes its hue, so the two controls need no connection to each other. The
 * difficulty selector is returned to the caller; the play button is tied to the navigation
 * component.
 */
#include "scenes/menu/menu_scene.h"

#include "data/all_stats.h"
#include "data/difficulty/difficulty.h"
#include "menus/states/main_menu.h"
#include "menus/widgets/difficulty_selector.h"
#include "menus/widgets/main_menu_common.h"
#include "menus/widgets/play_button.h"
#include "scenes/menu/main_screen.h"
#include "scenes/menu/menu_widgets.h"
#include "scenes/shortcuts.h"

namespace Morvale::Halcyn::Scenes {

using namespace Theme;
using namespace Menus;

namespace {

constexpr float badgeSize = 50;

// The two states are still poses with a single key at time 0, and the movement between them comes
// from the blend of 0.12 seconds. In it the badge grows from 0.88 to 1.06 and the frame fades in.
// `flag` must be the name that the button itself sets. The clips refer to the children "Badge" and
// "Frame" by name.
Animator& SelectionAnimator(LayoutRect& root, const std::string& flag) {
    const auto pose = [](std::string name, float scale, float glow) {
        return AnimationClip(std::move(name))
            .Key("Badge", Animated::Scale, {{0, scale}})
            .Key("Frame", Animated::Alpha, {{0, glow}});
    };
    constexpr float blend = 0.12f;
    return root.Add<Animator>()
        .AddState(pose("Resting", 0.88f, 0))
        .AddState(pose("Chosen", 1.06f, 1))
        .AddTransition({.to = "Chosen", .flag = flag, .blend = blend})
        .AddTransition({.to = "Resting", .flag = flag, .flagValue = false, .blend = blend});
}

// Adds a button that fills an equal share of the row.
UI_DifficultyButton& AddDifficultyButton(Object& row, DifficultyLevel level, UI_DifficultySelector& selector) {
    const Color hue = Palette::Of(level);
    auto& root = AddRect(row, std::string(NameOf(level))).Flex();
    Plate(root, "Well", Shape::well);
    Plate(root, "Frame", Shape::button, hue);

    auto& button = root.Add<UI_DifficultyButton>();
    button.level = level;
    auto& badge = AddRect(root, "Badge").Pin(Anchor::center, Vec2(badgeSize), {0, Space::s + 2});
    button.unlitImage =
        AddRect(badge, "Unlit").Add<Image>(BadgeSprite(level), Colors::white.WithAlpha(0.6f)).Decorative();
    // Lies exactly over the paler unlit image, so showing or hiding it is enough to light the
    // badge.
    button.litImage = AddRect(badge, "Lit").Add<Image>(BadgeSprite(level)).Decorative();
    button.lockImg = Icon(badge, "lock", 20, Palette::text);
    auto& reached = Text(badge, "Level", {}, Type::number.Sized(17));
    // A locked difficulty shows no number, which leaves the badge to the lock. `level` is captured
    // by value, as it is a parameter and gone when the callback runs.
    KeepShowing(badge, [&reached, level] {
        const PlayerLevelStat& levels = AllStats::Global().playerLevel;
        reached.SetText(levels.Locked(level) ? "" : std::to_string(levels[level].Value()));
    });
    Label(root, DifficultyKey(level), Type::button.Sized(Type::smallest).In(hue))
        .GetRect()
        .Dock(Anchor::bottom, 20, {Space::xs, Space::xs, 0, Space::xs + 1});

    auto& mark = Plate(root, "NewMark", Shape::disc, Palette::gold).GetRect().Pin(Anchor::topRight, Vec2(16), Vec2(3));
    Pulse(mark, 0.3f);
    button.unlockedFeedBack = mark.GetObject();
    // Made after the well, the frame and the badge, which are the parts that it animates or that
    // lie around them.
    button.selectionAnimator = SelectionAnimator(root, button.selectedTrigger);

    // Passes the pointer's events on with both ends known: which button was meant and which
    // selector has to decide.
    auto& trigger = root.Add<DifficultyEventTrigger>();
    trigger.selector = selector;
    trigger.button = button;
    AddFeedback(root);
    return button;
}

// The text's colour is used twice, for the label and for the energy icon, so that they stay alike.
DifficultyColor PlayLook(Color text, Color glow) {
    return {FontMaterial::Glow(glow), text, false, true, IconSprite("energy"), text};
}

// Adds one look per difficulty, with dark text for the bright face. The cost in energy is hidden
// on Easy and shown on the others. The pressed look keeps the energy setting from PlayLook,
// whereas these and the disabled look set theirs explicitly.
void DressPlayButton(PlayButtonColorSwitcher& button) {
    for (const DifficultyLevel level : allDifficultyLevels) {
        DifficultyColor look = PlayLook(Palette::ink, Colors::white.WithAlpha(0.7f));
        look.dontChangeEnergyLoss = false;
        look.showEnergyLoss = level != DifficultyLevel::Easy;
        button.difficultyColors.push_back({look, level});
    }
    button.pressedAspect = PlayLook(Colors::white, Palette::ink);
    button.disabledAspect = PlayLook(Palette::disabled, Colors::clear);
    button.disabledAspect.dontChangeEnergyLoss = false;
}

void AddPlayFace(LayoutRect& root, PlayButtonColorSwitcher& button) {
    auto& halo = Plate(root, "Halo", Shape::glow);
    // Reaches 70 beyond the left and right edges and 60 beyond the top and bottom.
    halo.GetRect().Stretch({-70, -60});
    auto& face = Plate(root, "Face", Shape::solid);
    // The names captured here are references to components, which outlive this function. A plain
    // local variable captured in the same way would dangle.
    KeepShowing(root, [&] {
        const bool open = button.Interactable();
        // When the button can't be pressed, the face turns to the plain button shape in the line
        // colour and the halo's alpha drops to 0.
        face.sprite = Sprite(open ? Shape::solid : Shape::button);
        face.color = open ? Difficulty::Color() : Palette::line;
        halo.color = Difficulty::Color().WithAlpha(open ? 0.55f : 0);
    });
    AddFeedback(root);
}

} // namespace

UI_DifficultySelector& AddDifficultySelector(Object& column) {
    auto& card = Card(column, "DifficultySelector", Shape::glass);
    card.GetObject().Get<VerticalLayout>().padding = {Space::s + Space::xs, Space::s + Space::xs, Space::s,
                                                      Space::s + Space::xs};
    auto& selector = card.Add<UI_DifficultySelector>();

    auto& title = AddRect(card, "DifficultyTitle").Sized({0, 30});
    // Starts without a key; the selector holds the label and can give it a text.
    selector.localizedText = KeyedLabel(title, "Label", {}, Type::button.Sized(19));
    TintByDifficulty(*selector.localizedText->textRef);
    Pressable(title, Shape::chip).OnClick(selector, &UI_DifficultySelector::OnClickTitle);

    auto& row = Row(card, "Difficulties", Space::s).Sized({0, 84});
    // The slot comes from the level's index and not from the loop, so the order of
    // allDifficultyLevels decides just the order on the screen.
    for (const DifficultyLevel level : allDifficultyLevels)
        selector.difficultyButtons.at(DifficultyIndex(level).value) = AddDifficultyButton(row, level, selector);
    return selector;
}

void AddPlayButton(Object& column, MainMenuCommon& navigation) {
    auto& root = AddRect(column, "Play").Sized({0, Size::tile.y});
    auto& button = root.Add<PlayButtonColorSwitcher>();
    AddPlayFace(root, button);
    auto& label = Label(root, "MAIN_MENU_PLAY", Type::title.Sized(52));
    button.texts = {label};

    auto& cost = Row(root, "EnergyCost", 0).Pin(Anchor::right, {64, Size::control}, {-Space::m, 0});
    Text(cost, "Number", "-1", Type::number.Sized(24).In(Palette::ink));
    button.energyLossImage = Icon(cost, "energy");
    // This is the whole group, so the number and the icon disappear together. The field above
    // holds the icon alone, which can be recoloured.
    button.energyLossIcon = cost.GetObject();
    DressPlayButton(button);
    button.OnClick(navigation, &MainMenuCommon::OnClickStartGame);
    // The key may have just closed the last popup, and a run costs energy.
    Guarded(AddShortcut(root, confirmKeys)).onPressed.Connect(button, &PlayButtonColorSwitcher::Press);
    PutHintInside(root, Anchor::left); // the energy that it costs is at the other end

    auto& wobble = root.Add<PlayButtonLightWobble>();
    wobble.playButton = button;
    wobble.playButtonText = label;
    // Rises from 0.1 to 1 at half time and falls back to 0.1. The ends are equal, so repeating the
    // curve makes no jump.
    wobble.effectCurve = {{{0, 0.1f}, {0.5f, 1}, {1, 0.1f}}};
}

} // namespace Morvale::Halcyn::Scenes
