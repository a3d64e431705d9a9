#pragma once

#include "framework/singleton.h"
#include "presentation/music/single_music_player.h"

namespace Morvale::Halcyn::Presentation {

/// The service that runs the music clock and owns the bus event `OnMusicEnded`. Times are unscaled seconds.
class MusicPlayer final : public Singleton<MusicPlayer> {
public:
    Ref<AudioSource> source;
    Curve slowMoCurve = Curve::Linear(0, 0, 1, 1); ///< the fraction of the way over the fraction of the time

    /// It exists, stopped, even before the service does.
    static SingleMusicPlayer& Player();

    static void Play(const Ref<MusicClip>& music, bool forceRestart = false) { Player().Play(music, forceRestart); }
    static void Stop() { Player().Stop(); }
    static void TogglePause() { Player().TogglePause(); }

    static void ChangeSpeed(float value, float time) { SpeedFX().Start(value, time); }
    /// To half speed.
    static void SlowMoOn(float time);
    static void SlowMoOff(float time);
    static void FadeIn(float time) { VolumeFX().Start(1, time); }
    static void FadeOut(float time) { VolumeFX().Start(0, time); }

    static void Subscribe(const Tracked& owner, std::function<void()> handler);
    static void Unsubscribe(const Tracked& owner) { Player().Unsubscribe(owner); }

    static const Ref<MusicClip>& CurrentMusic() { return Player().CurrentMusic(); }
    static bool IsPlaying() { return Player().IsPlaying(); }
    static bool Paused() { return Player().Paused(); }
    static int Bar() { return Player().Bar(); }
    static int Beat() { return Player().Beat(); }
    static int Eighth() { return Player().Eighth(); }
    static std::uint32_t Position() { return Player().Position(); }
    static std::string PositionString() { return Player().PositionString(); }

    static float Bpm() { return Player().Bpm(); }
    static void SetBpm(float value) { Player().SetBpm(value); }
    static float Speed() { return Player().Speed(); }
    static void SetSpeed(float value) { Player().SetSpeed(value); }
    static MusicFX& SpeedFX() { return Player().speedFX; }
    static MusicFX& VolumeFX() { return Player().volumeFX; }
    /// A tween owns the tempo.
    static bool ControlsBPM() { return SpeedFX().Enabled(); }

    void OnInstanceWake() override;
    void OnFrame() override { Player().Update(); }
};

} // namespace Morvale::Halcyn::Presentation
