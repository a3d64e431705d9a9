/*
 * Copies the playback position and volume of the ship's audio sources, along with its relative
 * velocity, into bars and numbers each frame, without changing the sound.
 */
#include "presentation/sound/ship_sounds_ui.h"

#include "data/all_stats.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rich_text.h"
#include "presentation/sound/ship_sounds.h"

namespace Morvale::Halcyn::Presentation {

void ShipSoundsUI::ImageText::Show(float value) const {
    // Only the bar is clamped; 1.25 fills it and still reads 1.25.
    image->fillAmount = Clamp01(value);
    text->SetText(fmt::format("{:.2f}", value));
}

void ShipSoundsUI::SoundUI::Show(const AudioSource& source) const {
    // Position as a share of the clip, so 3 of 12 seconds shows 0.25. A source without a clip
    // shows 0.
    time.Show(source.clip ? source.PlaybackTime() / static_cast<float>(source.clip->Length()) : 0);
    volume.Show(source.volume);
}

void ShipSoundsUI::OnFrame() {
    accelerationImage.Show(AllStats::Temporary().PlayerRelativeVelocity);
    for (std::size_t i = 0; i < accelerationRissetUI.size(); ++i) {
        accelerationRissetUI[i].Show(*shipSounds->acceleration.sources[i]);
        brakeRissetUI[i].Show(*shipSounds->brake.sources[i]);
    }
    accelerationCruise.Show(*shipSounds->maxCruiseSource);
    breakeCruise.Show(*shipSounds->minCruiseSource);
}

} // namespace Morvale::Halcyn::Presentation
