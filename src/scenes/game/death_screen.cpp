/*
 * Builds the death overlay around one `DeathState`, which gets its timing and revive price from
 * the `death` node of the run tuning. Below a countdown dial stand two alternative columns, one
 * that sells a revive and one that offers a replay, and an exit button serves both. The buttons
 * call the state directly, and the state holds the objects it needs to choose between the columns.
 * The overlay is left inactive.
 */
#include "scenes/game/game_scene.h"

#include "game/flow/death_state.h"
#include "scenes/shortcuts.h"
#include "scenes/theme/theme.h"

namespace Morvale::Halcyn::Scenes {

using namespace Theme;
using Game::DeathState;

namespace {

constexpr float dialSize = 150;
constexpr Vec2 offerSize{264, Size::button.y};

void AddCountdown(DeathState& state, Object& body) {
    // Two rings lie on top of each other: the full track first, then the red one, whose fill shows
    // the time left.
    auto& dial = AddRect(body, "Countdown").Sized(Vec2(dialSize));
    Plate(dial, "Track", Shape::ring, Palette::line);
    state.timerImages = {Plate(dial, "TimeLeft", Shape::ring, Palette::danger).Filled(FillFrom::Anticlockwise)};
    state.timerText = Text(dial, "Timer", {}, Type::title.Sized(32));
    state.timerText->GetRect().Stretch(Space::m);
}

Object& AddReviveOffer(DeathState& state, Object& body) {
    auto& offer = Column(body, "CanRevive");
    Label(offer, "DEATH_REVIVE_QUESTION", Type::heading);
    Label(offer, "DEATH_REVIVE_HINT", Type::caption);

    auto& prices = Row(offer, "RevivePrices");
    state.hardReviveButton =
        PriceButton(prices, "Revive", UI::HalcynButton::Icon::hard).OnClick(state, &DeathState::OnClickReviveWithHard);
    state.hardReviveButton->SetColor(UI::HalcynButton::Color::green);
    auto& advert = Theme::Button(prices, "ReviveWithAd", "DEATH_WATCH_ADVERT", "advert");
    advert.OnClick(state, &DeathState::OnClickReviveWithAd);
    advert.GetRect().Sized(offerSize);
    state.hardReviveButton->GetRect().Sized(offerSize);
    // The numbered keys follow the order of the buttons in the row: the first pays with hard
    // currency, the second plays the advert.
    AddGuardedShortcut(*state.hardReviveButton, numberedKeys[0]);
    AddGuardedShortcut(advert, numberedKeys[1]);
    auto& balance = Label(offer, "DEATH_BALANCE", Type::caption);
    state.balanceText = balance.GetObject().Get<LocalizedText>();
    return offer;
}

Object& AddReplayOffer(DeathState& state, Object& body) {
    auto& offer = Column(body, "CantRevive");
    Label(offer, "DEATH_NO_REVIVE_LEFT");
    MainButton(offer, "Replay", "DEATH_REPLAY", "replay").OnClick(state, &DeathState::OnClickReplay);
    return offer;
}

} // namespace

void BuildDeathScreen(GameScene& game) {
    const AssetNode tuning = game.tuning["death"];
    auto& overlay = Overlay(Screen(game.scene, "DeathCanvas"), "DeathScreen", 0.5f);
    auto& state = overlay.Add<DeathState>();
    state.predelay = tuning.Get<float>("predelay");
    state.deathScreenTimer = tuning["deathScreenTimer"].Positive();
    state.reviveCost = tuning.Get<int>("reviveCost");

    const auto panel = Panel(overlay, "DeathPanel", "DEATH_TITLE", {.size = {620, 0}, .heading = Heading::Plate});
    AddCountdown(state, panel.body);
    // Both offers and the energy label are built active; the state gets their objects so that it
    // can show the one that applies.
    state.canReviveObject = AddReviveOffer(state, panel.body);
    state.cantReviveObject = AddReplayOffer(state, panel.body);
    state.cantEventReplayObject = Label(panel.body, "DEATH_NO_ENERGY").GetObject();
    Divider(panel.body, Palette::line);
    auto& exit = Theme::Button(panel.body, "Close", "RUN_END_RUN", "exit").OnClick(state, &DeathState::OnClickMainMenu);
    // Held by reference, since keys pushed onto a copy would not reach the button. Escape and Back
    // join Return and Start as further ways out.
    auto& keys = Guarded(AddShortcut(exit, {Key::Return, "key_enter", PadButton::Start, "PAD_START"}));
    keys.keys.push_back(Key::Escape);
    keys.padButtons.push_back(PadButton::Back);
    state.exitButton = exit.GetObject();
    overlay.GetObject().SetActive(false);
}

} // namespace Morvale::Halcyn::Scenes
