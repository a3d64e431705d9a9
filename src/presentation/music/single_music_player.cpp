#include "presentation/music/single_music_player.h"

namespace Morvale::Halcyn::Presentation {

SingleMusicPlayer::SingleMusicPlayer(std::function<void()> onEnded)
    : speedFX([this] { return Speed(); }, [this](float value) { SetSpeed(value); }),
      volumeFX([this] { return Volume(); }, [this](float value) { source->volume = value; }),
      onEnded(std::move(onEnded)) {}

void SingleMusicPlayer::Play(const Ref<MusicClip>& music, bool forceRestart) {
    const Ref<MusicClip> next = music; // `music` may be the current clip's own handle, which `Stop` empties
    if (!next || (next == currentMusic && !forceRestart))
        return;
    Stop();
    source->clip = next->clip;
    source->loop = false;
    source->Play();
    lastClipTime = source->ClipTime();

    currentMusic = next;
    startFrame = Time::FrameCount();
    timeSinceLastEighth = timeSinceLastBeat = 0;
    eighth = 1;
    beat = 1 - std::max(next->anacrusis, 0);
    bar = next->anacrusis > 0 ? 0 : 1;
    UpdatePosition();
}

void SingleMusicPlayer::Stop() {
    currentMusic = nullptr;
    actualTimeScale = 1;
    paused = false;
    speedFX.Stop();
    volumeFX.Stop();
    if (source) {
        source->pitch = 1;
        source->Stop();
    }
}

void SingleMusicPlayer::TogglePause() {
    paused = !paused;
    if (paused)
        source->Pause();
    else
        source->UnPause();
}

void SingleMusicPlayer::Update() {
    // The time that this frame covers lies before a clip that began in it; counted, it would put the clock ahead of
    // the audio for the whole clip.
    if (!currentMusic || startFrame == Time::FrameCount())
        return;

    // The clock counts what the source plays. That is the frame's time at the pitch it had before the tween's step,
    // but held while a sound card holds the clip back so that it is heard from its first sample, and moved on at the
    // pitch that the card plays, which takes up a change a little before or after the frame that made it. A clip
    // that is over counts on as the frames do.
    const auto counted = source->ClipTime();
    const double played = counted && lastClipTime ? *counted - *lastClipTime : TimeScale() * Time::UnscaledDelta();
    lastClipTime = counted;
    timeSinceLastBeat += played;
    timeSinceLastEighth += played;
    speedFX.Step();
    volumeFX.Step();

    if (timeSinceLastBeat >= currentMusic->BeatDuration()) {
        timeSinceLastBeat -= currentMusic->BeatDuration();
        StepBeat();
        StepEighth();
    } else if (timeSinceLastEighth >= currentMusic->EightNoteDuration()) {
        StepEighth();
    }
}

void SingleMusicPlayer::StepBeat() {
    if (beat == 0)
        bar = 1;
    if (++beat <= currentMusic->BeatCount())
        return;
    beat = 1;
    if (++bar > currentMusic->totalLength) {
        Stop();
        onEnded();
    }
}

void SingleMusicPlayer::StepEighth() {
    if (!currentMusic)
        return;
    timeSinceLastEighth -= currentMusic->EightNoteDuration();
    eighth = eighth % currentMusic->EighthCount() + 1;
    UpdatePosition();

    const auto subscribed = onEighth;
    for (const auto& subscription : subscribed)
        if (subscription->owner)
            Guarded(subscription->handler);
}

void SingleMusicPlayer::UpdatePosition() {
    const int beatInWindow = (bar - 1) % 2 * currentMusic->BeatCount() + beat - 1;
    position = beat <= 0 ? 0 : MaxPosition() >> (beatInWindow * currentMusic->EighthCount() + eighth);
}

int SingleMusicPlayer::WindowLength() const {
    return currentMusic ? 2 * currentMusic->BeatCount() * currentMusic->EighthCount() : 0;
}

std::string SingleMusicPlayer::PositionString() const {
    return currentMusic ? fmt::format("{:0{}b}", position, WindowLength()) : std::string();
}

void SingleMusicPlayer::Subscribe(const Tracked& owner, std::function<void()> handler) {
    onEighth.push_back(std::make_shared<const Subscription>(Subscription{owner, std::move(handler)}));
}

void SingleMusicPlayer::Unsubscribe(const Tracked& owner) {
    std::erase_if(onEighth, [&](const auto& entry) { return !entry->owner || entry->owner == &owner; });
}

float SingleMusicPlayer::Bpm() const {
    return currentMusic ? static_cast<float>(actualTimeScale * currentMusic->bpm) : 0;
}

void SingleMusicPlayer::SetBpm(float value) {
    if (!currentMusic)
        return;
    if (std::isnan(value) || value < slowestBpm)
        throw std::out_of_range("Can't play at a bpm slower than 10");
    if (value > fastestBpm)
        throw std::out_of_range("Can't play at a bpm faster than 300");
    actualTimeScale = value / currentMusic->bpm;
    source->pitch = Speed();
}

void SingleMusicPlayer::SetSpeed(float value) {
    if (currentMusic)
        SetBpm(currentMusic->bpm * value);
}

void SingleMusicPlayer::SetVolume(float value) {
    volumeFX.Stop();
    source->volume = value;
}

} // namespace Morvale::Halcyn::Presentation
