#pragma once

#include <cstdint>

namespace Engine {
class AssetNode;
}

namespace Morvale::Halcyn::Presentation {

/// The low three bits are the beats per bar; with 8 added, a beat holds three eighths instead of two.
enum class TimeSignature : std::uint8_t { _2_4 = 2, _3_4, _4_4, _5_4, _6_4, _7_4, _6_8 = 10, _9_8, _12_8 };

/// A pattern of eighths within a window of two bars.
enum class Rythm {
    EachBeat,
    Each2ndBeat,
    Each3rdBeat,
    Each4thBeat,
    EachOnebeforeLastBeat,
    EachLastBeat,
    EachLastEighth,
    Each1stAnd3rdBeat,
    Each2ndAnd4thBeat,
    EachOffBeat,
    EachBar,
    OnFirstBar,
    OnSecondBar,
};

/// From an asset's text: the member's name, such as "EachBeat".
Rythm ReadRythm(const Engine::AssetNode& node);

class RythmConverter {
public:
    /// One bit for each eighth of two bars, the first eighth highest. 0 for a signature that is not defined.
    static std::uint32_t Get(TimeSignature signature, Rythm rythm);
};

} // namespace Morvale::Halcyn::Presentation
