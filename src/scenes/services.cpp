/*
 * Creates the services that the rest of the game relies on, mostly one object with one component
 * each, in five groups that run one after the other. The groups pass nothing to each other
 * directly: what a later one needs from an earlier one it looks up in the scenes, so the order of
 * the calls is part of the contract. Settings, product data and a JSON asset supply the values.
 */
#include "scenes/services.h"

#include "data/all_stats.h"
#include "data/profile/refills.h"
#include "data/save/save_marker.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "framework/events/halcyn_events.h"
#include "framework/game_settings.h"
#include "framework/localization/localization_manager.h"
#include "framework/notifications_mediator.h"
#include "framework/product.h"
#include "framework/scenes_manager.h"
#include "framework/settings.h"
#include "framework/utils/runtime_player_settings.h"
#include "framework/utils/screen_shot.h"
#include "presentation/effects/vfx_options.h"
#include "scenes/audio.h"
#include "scenes/online_services.h"
#include "ui/dialogs/new_dialog_boxes.h"
#include "ui/dialogs/quick_loading_handler.h"

namespace Morvale::Halcyn::Scenes {
namespace {

void BuildFrameworkServices(Scene& scene) {
    scene.AddObject("HalcynEvents").Add<HalcynEvents>();
    scene.AddObject("LocalizationManager").Add<LocalizationManager>();
    scene.AddObject("ScenesManager").Add<ScenesManager>();
    // `BuildOnlineServices` looks this up and dereferences it, so it has to be added before that
    // runs.
    scene.AddObject("NotificationsMediator").Add<NotificationsMediator>();

    Object& settings = scene.AddObject("GameSettings");
    settings.Add<GameSettings>();
    // The build number goes in twice, as a number and as text. The connect request later holds a
    // reference to this component.
    settings.Add<RuntimePlayerSettings>().UpdateValues(Product::version, Product::buildNumber,
                                                       std::to_string(Product::buildNumber));

    // The screenshot tool exists only where the settings turn developer tools on.
    if (Settings::Current().developerTools)
        scene.AddObject("ScreenShot").Add<ScreenShot>();
}

void BuildDataServices(Scene& scene) {
    scene.AddObject("AllStats").Add<AllStats>();
    scene.AddObject("SaveMarker").Add<SaveMarker>();

    // Read once and shared: each incrementer gets its own branch of the file, "energy" or
    // "adCurrency".
    const AssetNode refills = Assets::Json("refills.json");
    scene.AddObject("EnergyIncrementer").Add<EnergyIncrementer>(refills["energy"]);
    scene.AddObject("AdCurrencyIncrementer").Add<AdCurrencyIncrementer>(refills["adCurrency"]);
}

void BuildPresentationServices(Scene& scene) {
    scene.AddObject("VFXOptions").Add<Presentation::VFXOptionsInitializer>().options =
        Presentation::VFXOptions::Shipped();
    BuildAudioServices(scene);
}

void BuildInterfaceServices(Scene& scene) {
    scene.AddObject("NewDialogBoxes").Add<UI::NewDialogBoxes>();
    scene.AddObject("QuickLoadingHandler").Add<UI::QuickLoadingHandler>();
}

} // namespace

// Keep the framework group ahead of the online one, which depends on its objects.
void BuildServices(Scene& scene) {
    BuildFrameworkServices(scene);
    BuildDataServices(scene);
    BuildPresentationServices(scene);
    BuildInterfaceServices(scene);
    BuildOnlineServices(scene);
}

} // namespace Morvale::Halcyn::Scenes
