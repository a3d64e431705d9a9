#pragma once

#include "framework/prelude.h"

namespace Engine {
class AudioSource;
class Image;
class RichText;
} // namespace Engine

namespace Morvale::Halcyn::Presentation {

class ShipSounds;

/// The debug display of the ship's layers.
class ShipSoundsUI final : public Component {
public:
    /// A value from 0 to 1 as a bar and as a number.
    struct ImageText {
        Ref<Image> image;
        Ref<RichText> text;

        void Show(float value) const;
    };

    struct SoundUI {
        ImageText time, volume;

        void Show(const AudioSource& source) const;
    };

    Ref<ShipSounds> shipSounds;
    ImageText accelerationImage;
    std::array<SoundUI, 2> accelerationRissetUI, brakeRissetUI;
    SoundUI accelerationCruise, breakeCruise;

    void OnFrame() override;
};

} // namespace Morvale::Halcyn::Presentation
