#pragma once

#include "engine/audio/audio_clip.h"
#include "framework/prelude.h"
#include "presentation/music/rythm.h"

namespace Morvale::Halcyn::Presentation {

/// A piece of music with its metre. Durations are in seconds at the clip's own tempo.
struct MusicClip : Tracked {
    std::string name;
    Ref<AudioClip> clip;
    TimeSignature signature = TimeSignature::_4_4;
    float bpm = 120;
    int anacrusis = 0;   ///< pickup beats before bar 1
    int introLength = 0; ///< in bars
    int totalLength = 0; ///< in bars, the introduction included

    /// What the build rendered from "audio/scores/NAME.score".
    static MusicClip& Load(const std::string& name);
    static MusicClip Read(const AssetNode& node);

    bool Ternary() const { return (static_cast<int>(signature) & ~beatBits) == compoundFlag; }
    int BeatCount() const { return static_cast<int>(signature) & beatBits; }
    /// In one beat.
    int EighthCount() const { return Ternary() ? 3 : 2; }

    double BeatDuration() const { return 60.0 / bpm; }
    double EightNoteDuration() const { return BeatDuration() / EighthCount(); }
    double BarDuration() const { return BeatDuration() * BeatCount(); }
    double IntroDuration() const { return BarDuration() * introLength + BeatDuration() * anacrusis; }
    double TotalDuration() const { return BarDuration() * totalLength; }
    double BodyDuration() const { return TotalDuration() - IntroDuration(); }

private:
    static constexpr int beatBits = 7;
    static constexpr int compoundFlag = 8;
};

/// From an asset's list of score names.
std::vector<Ref<MusicClip>> ReadPlaylist(const AssetNode& names);

} // namespace Morvale::Halcyn::Presentation
