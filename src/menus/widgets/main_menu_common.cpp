/*
 * Turns clicks on the menu's navigation buttons into events with a sound, and paints such a
 * button's picture and label. On its first frame the component registers itself for the five
 * events that its click handlers later invoke, so an event added to a handler has to be registered
 * there too.
 */
#include "menus/widgets/main_menu_common.h"

#include "engine/canvas/image.h"
#include "engine/canvas/rich_text.h"
#include "framework/events/halcyn_object_extensions.h"
#include "presentation/sound/ui_sound_manager.h"

namespace Morvale::Halcyn::Menus {

using Presentation::SoundEventType;
using Presentation::UI_SoundManager;

void MainMenuCommon::OnFirstFrame() {
    for (const auto event :
         {Event::OnClickBackToMainMenu, Event::OnClickShop, Event::OnClickOptions, Event::OnClickStartGame})
        Register(*this, event);
    // The one event of the five that is invoked with an argument, the `reverse` of OnClickGarage.
    Register(*this, Event::OnClickGarage);
}

void MainMenuCommon::OnClickBackToMain() {
    Invoke(*this, Event::OnClickBackToMainMenu);
    UI_SoundManager::PlaySound(SoundEventType::button_major);
}

void MainMenuCommon::OnClickGarage(bool reverse) {
    Invoke(*this, Event::OnClickGarage, reverse);
    UI_SoundManager::PlaySound(SoundEventType::button_major);
}

void MainMenuCommon::OnClickShop() {
    Invoke(*this, Event::OnClickShop);
    UI_SoundManager::PlaySound(SoundEventType::button_major);
}

void MainMenuCommon::OnClickOptions() {
    Invoke(*this, Event::OnClickOptions);
    UI_SoundManager::PlaySound(SoundEventType::button_settings);
}

void MainMenuCommon::OnClickStartGame() {
    Invoke(*this, Event::OnClickStartGame);
    UI_SoundManager::PlaySound(SoundEventType::button_play);
}

// One aspect serves both overloads: the picture takes the sprite and image colour, the label the
// font material and font colour.
void MainMenuCommonButton::ApplyAspect(Image& image, const MainMenuButtonAspect& aspect) {
    image.sprite = aspect.sprite;
    image.color = aspect.imageColor;
}

void MainMenuCommonButton::ApplyAspect(RichText& text, const MainMenuButtonAspect& aspect) {
    text.material = aspect.fontMaterial;
    text.color = aspect.fontColor;
}

} // namespace Morvale::Halcyn::Menus
