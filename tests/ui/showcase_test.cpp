/*
 * Builds the theme's widgets on a few screens and opens them view by view, for several screen
 * sizes and languages. The Add functions only build; the test holds the form and the popup, enters
 * and leaves them by hand, and runs Check on each view, which looks for texts that overflow and
 * can save a picture. Names given to the widgets are the paths by which the test finds them later,
 * so the two must change together.
 */
#include "interface_test.h"

#include "data/all_stats.h"
#include "engine/canvas/inspection.h"
#include "engine/render/renderer.h"
#include "framework/utils/date_and_time.h"
#include "platform/desktop/window.h"
#include "ui/dialogs/new_dialog_boxes.h"
#include "ui/dialogs/quick_loading_handler.h"

#include <cstdlib>
#include <fstream>

namespace Morvale::Halcyn::Testing {
namespace {

using namespace Scenes::Theme;
using Menu = MenuTransitions::Menu;

// Opens whenever it is entered, so its view does not hang on the state of the profile.
class RewardPopup final : public AnimatedPopup {
    bool ShouldOpen() override { return true; }
};

void AddButtons(Object& parent) {
    auto& column = Column(parent, "Buttons", Space::s + Space::xs).Sized({Size::button.x, 0});
    MainButton(column, "Main", "PAUSE_RESUME", "play");
    Theme::Button(column, "Plain", "DEATH_REPLAY", "replay");
    DangerButton(column, "Danger", "RUN_END_RUN", "exit");
    // This button and the "Shop" tile below are there to be out of reach: the test checks that
    // neither is among the reachable buttons.
    Theme::Button(column, "Disabled", "PAUSE_TITLE").SetInteractable(false);
    auto& prices = Row(column, "Prices", Space::s);
    PriceButton(prices, "Soft", HalcynButton::Icon::soft, "2500").GetRect().Sized({136, Size::control});
    PriceButton(prices, "Hard", HalcynButton::Icon::hard, "12").GetRect().Sized({136, Size::control});
    auto& tiles = Row(column, "Tiles");
    TileButton(tiles, "Garage", "PAUSE_TITLE", "garage");
    TileButton(tiles, "Shop", "PAUSE_RESUME", "shop").SetInteractable(false);
    auto& small = Row(column, "Small", Space::s);
    IconButton(small, "Pause", "pause");
    IconButton(small, "Options", "settings");
    SmallButton(small, "Green", "PAUSE_RESUME").SetColor(HalcynButton::Color::green);
    auto& keys = Row(column, "Keys", Space::s);
    Keycap(keys, "arrow_left");
    Keycap(keys, "KEY_SPACE");
    Tag(keys, "COMMON_ON");
}

void AddDisplays(Object& parent) {
    auto& card = Card(parent, "Displays", Shape::glass).Flex();
    Logo(card, 400);
    auto& badges = Row(card, "Badges");
    for (int tier = 0; tier < 4; ++tier) {
        const Badge level = LevelBadge(badges, 84);
        // Each badge is given its tier by hand, so that all four styles stand side by side
        // whatever level the new profile has.
        level.badge.ignoreActualLevel = true;
        level.badge.ForceStyle(tier);
    }
    SectionTitle(card, "PAUSE_TITLE");
    StatLine(card, "PAUSE_KEYS_STEER", "maneuverability").SetText("1240");
    // Five steps at 0.6 make three full ones.
    ProgressBar(card, "Steps", Palette::accent, 5).fill.fillAmount = 0.6f;
    StatLine(card, "PAUSE_KEYS_BRAKE", "brake").SetText("85");
    ProgressBar(card, "Progress", Palette::gold).fill.fillAmount = 0.35f;
    Spacer(card, Space::s);
    auto& emblems = Row(card, "Emblems");
    for (const char* icon : {"magnet", "soft", "hard", "energy"})
        Emblem(emblems, icon, icon, 80);
    Label(card, "DEATH_REVIVE_HINT", Type::caption);
}

void AddList(Object& parent) {
    const auto panel = Panel(parent, "List", "PAUSE_TITLE",
                             {.size = {360, 560}, .heading = Heading::Band, .buttons = {{"More", "PAUSE_RESUME"}}});
    auto& list = ScrollList(panel.body, "Rows");
    // The icon's name serves three times: as the row's name, its picture and its text.
    for (const char* icon : {"magnet", "multiplier", "shield", "slow_motion", "shockwave", "trophy", "star", "gift"}) {
        auto& row = CardRow(*list.content, icon);
        Pressable(row);
        Icon(row, icon, 36);
        Text(row, "Name", icon, Type::body.Left()).GetRect().Flex();
        Amount(row, "Price", "soft").SetText("300");
    }
}

void AddIconSheet(Object& parent) {
    auto& sheet = AddRect(parent, "Icons").Stretch({Space::screen, Space::screen, Size::topBar + Space::l, 0});
    sheet.Add<GridLayout>(Vec2(64), Vec2(Space::l));
    // Goes by the name's prefix, so a new icon joins the sheet with no change here.
    for (const std::string& name : Sprite::Names())
        if (name.starts_with("icon_"))
            AddRect(sheet, name).Add<Image>(name, Palette::text);
}

FloatingPanel& AddForm(Scene& scene) {
    const auto panel = Modal<PlainPanel>(scene, "Form", "PAUSE_TITLE", {.size = {640, 0}});
    // Starts away from the middle, so that the test's click at its centre has a change to make,
    // from 0.7 to 0.5.
    Theme::Slider(SettingRow(panel.body, "PAUSE_KEYS_STEER", "music"), "Slider").SetValue(0.7f);
    Switch(SettingRow(panel.body, "PAUSE_KEYS_BRAKE", "vibration"), "Switch");
    // Has a name of its own, so that a click on the path "Switch" goes to the one that can move.
    Switch(SettingRow(panel.body, "PAUSE_KEYS_STEER", "tilt"), "Stuck").SetInteractable(false);
    auto& selector = Selector(SettingRow(panel.body, "PAUSE_KEYS_BRAKE", "language"), "Selector");
    // The test steps from the first option to the second and looks for its text, which also puts a
    // letter outside ASCII on view.
    selector.SetOptions({"English", "Français"});
    selector.Refresh();
    Divider(panel.body);
    Theme::TextField(SettingRow(panel.body, "PAUSE_KEYS_STEER", "player"), "Field", "PAUSE_KEYS_BRAKE");
    auto& row = Row(panel.body, "Others");
    Checkbox(row, "Checkbox", "PAUSE_KEYS_BRAKE").SetOn(true);
    Theme::Dropdown(row, "Dropdown", {"Magnet", "Shield"});
    return panel.state;
}

FloatingPanel& AddPopup(Scene& scene) {
    const auto panel = Modal<RewardPopup>(
        scene, "Popup", "DEATH_TITLE",
        {.heading = Heading::Plate, .buttons = {{"Resume", "PAUSE_RESUME"}, {"Replay", "DEATH_REPLAY"}}});
    Emblem(panel.body, "Prize", "trophy", 112, Palette::gold);
    Label(panel.body, "DEATH_REVIVE_QUESTION", Type::heading);
    Amount(panel.body, "Reward", "hard", Type::title).SetText("+25");
    return panel.state;
}

// One case of the suite: the screen's size and the language of its texts.
struct Display {
    IVec2 size;
    std::string language;
};

/// Every part of the theme. With HALCYN_PICTURES naming a folder, it also leaves a picture of each view there.
class ShowcaseTest : public InterfaceTest, public testing::WithParamInterface<Display> {
protected:
    // Waits a second for the view to settle before it reads the texts. The view's name goes into
    // each failure message, since one test calls this many times.
    void Check(std::string_view view) {
        Seconds(1);
        EXPECT_THAT(Inspection::OverflowingTexts(), testing::IsEmpty()) << view;
        for (const std::string& text : Inspection::VisibleTexts())
            EXPECT_THAT(text, testing::Not(testing::HasSubstr("##"))) << view;

        // Without the variable, only the texts are checked. The folder must exist already, as
        // opening a file does not create it.
        if (const char* folder = std::getenv("HALCYN_PICTURES")) {
            const auto& [size, language] = GetParam();
            Platform::Desktop::Window window({.size = {size.x, size.y}, .offscreen = true});
            // The French form on a 1280 by 720 screen becomes form-1280-french.png. The height is
            // left out, so two sizes of the same width would overwrite each other's pictures.
            std::ofstream(fmt::format("{}/{}-{}-{}.png", folder, view, size.x, language), std::ios::binary)
                << Renderer().CaptureScreen().ToPng();
        }
    }
};

TEST_P(ShowcaseTest, EveryWidgetFitsAndAnswersThePointer) {
    // Size and language are set before anything is built, so the widgets are laid out for them
    // from the start.
    runtime->SetScreenSize(GetParam().size);
    LocalizationManager::SwitchLanguage(GetParam().language);
    Ref<FloatingPanel> form, popup;
    Compose([&] {
        Scene& scene = ActiveScene();
        screen.Add<Image>(Color::Hex(0x101a3a));
        Transitions(scene, false);
        CurrencyBar(scene);
        auto& main = MenuScreen(scene, Menu::Main);
        Shade(main, Anchor::top, 200);
        Header(main, "PAUSE_TITLE");
        auto& row = Row(main, "Widgets", Space::xl).Pin(Anchor::center, {1232, 560}, {0, -Space::l});
        AddButtons(row);
        AddDisplays(row);
        AddList(row);
        AddIconSheet(MenuScreen(scene, Menu::Garage));
        form = AddForm(scene);
        popup = AddPopup(scene);
    });
    // Leaves the pointer on a plain button, so that the view includes a widget under the pointer.
    Hover(CentreOf("Plain"));
    Check("widgets");
    EXPECT_THAT(Buttons(), testing::IsSupersetOf({"Back", "Main", "Garage", "Soft", "More", "AddEnergy"}));
    EXPECT_THAT(Buttons(), testing::Not(testing::Contains(testing::AnyOf("Disabled", "Shop"))));

    form->InvokeOnEnter();
    Seconds(0.5);
    Click("Switch");
    Click("Selector/Next");
    // A click lands at the slider's centre, hence the value of about 0.5 below.
    Click("Slider");
    Check("form");
    EXPECT_TRUE(Named("Switch").Get<UI_ToggleSwitch>().IsRight());
    EXPECT_THAT(Inspection::VisibleTexts(), testing::Contains("Français"));
    EXPECT_NEAR(Named("Slider").Get<Engine::Slider>().Value(), 0.5f, 0.01f);
    // The form is left before the popup is entered, so that one modal panel is in front at a time.
    form->InvokeOnExit();

    AllStats::Global().Energy = 2;
    AllStats::Global().EnergyTimeStamp = DateAndTime::GetTimeStamp();
    popup->InvokeOnEnter();
    // With the second that Check adds, the popup has had 3.7 s by the time its texts are read.
    Seconds(2.7);
    Check("popup");
    popup->InvokeOnExit();

    MenuTransitions::TransitionTo(Menu::Garage);
    Check("icons");
    for (const DialogType type : {DialogType::YES_NO, DialogType::WAITING}) {
        const auto close = NewDialogBoxes::ShowDialog("DEATH_REVIVE_HINT", type);
        Check(type == DialogType::WAITING ? "waiting" : "question");
        // Neither dialog is answered; each is ended by its own function, or the waiting one would
        // stay queued behind the question.
        close();
    }
    QuickLoadingHandler::Activate();
    Check("quick-loading");
    QuickLoadingHandler::Deactivate();
    // Comes last, as nothing here takes the loading screen down again.
    Compose([] { LoadingScreen(ActiveScene()); });
    Check("loading");
}

// The case names, such as 2560_french, must be unique and hold only letters, digits and
// underscores. Width and language suffice while no two sizes share a width.
INSTANTIATE_TEST_SUITE_P(Displays, ShowcaseTest,
                         testing::Values(Display{{1280, 720}, "english"}, Display{{1280, 720}, "french"},
                                         Display{{1024, 768}, "english"}, Display{{1024, 768}, "french"},
                                         Display{{2560, 1080}, "english"}, Display{{2560, 1080}, "french"}),
                         [](const auto& info) { return fmt::format("{}_{}", info.param.size.x, info.param.language); });

} // namespace
} // namespace Morvale::Halcyn::Testing
