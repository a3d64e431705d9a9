#pragma once

#include "engine/audio/audio_source.h"
#include "presentation/music/music_clip.h"
#include "presentation/music/music_fx.h"

#include <optional>

namespace Morvale::Halcyn::Presentation {

/// The music clock: plays one clip and counts its eighths, beats and bars in unscaled time multiplied by the speed.
class SingleMusicPlayer {
public:
    static constexpr float slowestBpm = 10;
    static constexpr float fastestBpm = 300;

    /// `onEnded` runs after the last bar, once the player has stopped; it may start the next clip.
    explicit SingleMusicPlayer(std::function<void()> onEnded);
    SingleMusicPlayer(const SingleMusicPlayer&) = delete;

    Ref<AudioSource> source;
    MusicFX speedFX;
    MusicFX volumeFX;

    /// The clip that is already current goes on unless `forceRestart`. The first eighth of a clip is not raised.
    void Play(const Ref<MusicClip>& music, bool forceRestart);
    /// Also ends both tweens and brings the speed back to 1.
    void Stop();
    void TogglePause();
    /// One frame: at most one beat and one eighth, the rest of a long frame being caught up in the next ones.
    void Update();

    /// Hears each eighth. Subscribing or unsubscribing during an eighth takes effect with the next.
    void Subscribe(const Tracked& owner, std::function<void()> handler);
    void Unsubscribe(const Tracked& owner);

    const Ref<MusicClip>& CurrentMusic() const { return currentMusic; }
    /// The frame in which the current clip began.
    std::int64_t StartFrame() const { return startFrame; }
    /// Music seconds since the last beat: the clock stands that far past it.
    double TimeSinceLastBeat() const { return timeSinceLastBeat; }
    bool IsPlaying() const { return static_cast<bool>(currentMusic); }
    bool Paused() const { return paused; }

    /// From 1; 0 during the anacrusis.
    int Bar() const { return bar; }
    /// From 1; 0 or less during the anacrusis.
    int Beat() const { return beat; }
    /// From 1, within the beat.
    int Eighth() const { return eighth; }
    /// The current eighth's bit in the two-bar window; 0 during the anacrusis.
    std::uint32_t Position() const { return position; }
    std::uint32_t MaxPosition() const { return 1u << WindowLength(); }
    std::string PositionString() const;

    /// 0 without a clip.
    float Bpm() const;
    /// Throws `std::out_of_range` for NaN and outside the limits. Without a clip, this and `SetSpeed` do nothing.
    void SetBpm(float value);
    /// The tempo over the clip's own, which is also the pitch.
    float Speed() const { return static_cast<float>(actualTimeScale); }
    void SetSpeed(float value);
    double TimeScale() const { return paused ? 0 : actualTimeScale; }

    float Volume() const { return source->volume; }
    /// Ends a fade.
    void SetVolume(float value);

private:
    struct Subscription {
        Owner owner;
        std::function<void()> handler;
    };

    void StepBeat();
    void StepEighth();
    void UpdatePosition();
    int WindowLength() const;

    std::function<void()> onEnded;
    std::vector<std::shared_ptr<const Subscription>> onEighth;
    Ref<MusicClip> currentMusic;
    std::int64_t startFrame = -1;
    std::optional<double> lastClipTime; ///< the source's count at the last frame
    double timeSinceLastEighth = 0;
    double timeSinceLastBeat = 0;
    double actualTimeScale = 1;
    int eighth = 1;
    int beat = 1;
    int bar = 1;
    std::uint32_t position = 0;
    bool paused = false;
};

} // namespace Morvale::Halcyn::Presentation
