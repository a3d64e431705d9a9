/*
 * Keeps one shared music clock and ties it to the service, which lends it an audio source on
 * waking and on which the end of a clip is raised as `OnMusicEnded`.
 */
#include "presentation/music/music_player.h"

#include "framework/events/halcyn_object_extensions.h"

namespace Morvale::Halcyn::Presentation {

namespace {

constexpr float slowMoSpeed = 0.5f;

void EaseSpeed(float target, float time) {
    // The curve belongs to the service instance, so without one the request is dropped.
    if (MusicPlayer::HasInstance())
        MusicPlayer::SpeedFX().Start(target, time, MusicPlayer::Instance().slowMoCurve);
}

} // namespace

SingleMusicPlayer& MusicPlayer::Player() {
    struct Home {
        SingleMusicPlayer player{[] { Invoke(Instance(), Event::OnMusicEnded); }};
    };
    return Global<Home>().player;
}

void MusicPlayer::SlowMoOn(float time) {
    EaseSpeed(slowMoSpeed, time);
}

void MusicPlayer::SlowMoOff(float time) {
    // Goes to the clip's own tempo, whatever the speed was before the slow motion.
    EaseSpeed(1, time);
}

void MusicPlayer::Subscribe(const Tracked& owner, std::function<void()> handler) {
    Player().Subscribe(owner, std::move(handler));
}

void MusicPlayer::OnInstanceWake() {
    Player().source = source;
    Register(*this, Event::OnMusicEnded);
}

} // namespace Morvale::Halcyn::Presentation
