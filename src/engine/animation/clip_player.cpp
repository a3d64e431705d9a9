/*
 * Keeps named clips, each with its own speed and time, and drives at most one of them, held in
 * `playing`. `Play` begins and poses it, `Step` advances it, and an end without looping stops it
 * before the passed events and `onFinished` go out. `playing` points into the map, whose entries
 * keep their address as clips are added.
 */
#include "engine/animation/clip_player.h"

#include "engine/scene/object.h"

namespace Engine {

ClipPlayer::ClipPlayer(const AnimationClip& clip, bool playOnActivate) : playOnActivate(playOnActivate) {
    AddClip(clip);
}

ClipPlayer& ClipPlayer::AddClip(const AnimationClip& clip, std::string name) {
    if (name.empty())
        name = clip.name;
    if (states.empty())
        defaultClip = name;
    ClipState& state = states[name];
    // Must come before the replacement, or `playing` would stay on a state whose clip has been
    // swapped.
    if (playing == &state)
        Stop();
    state = {clip};
    // The clip takes its key as its name, which `IsPlaying` compares and `onFinished` reports.
    state.clip.name = std::move(name);
    return *this;
}

ClipPlayer::ClipState& ClipPlayer::State(std::string_view name) {
    const auto found = states.find(name.empty() ? defaultClip : name);
    if (found == states.end())
        throw std::invalid_argument("The object " + GetObject().name + " has no clip \"" + std::string(name) + '"');
    return found->second;
}

void ClipPlayer::Play(std::string_view name) {
    ClipState& state = State(name);
    if (playing != &state) {
        Stop();
        playing = &state;
        // Backwards from 0 nothing is left to play, so a clip of length 2 at speed -1 begins at 2.
        if (state.speed < 0 && state.time == 0)
            state.time = state.Length();
        Begin(state.clip);
    }
    Pose(state.time);
}

void ClipPlayer::Restart(std::string_view name) {
    Stop();
    ClipState& state = State(name);
    state.speed = std::abs(state.speed);
    state.time = 0;
    Play(name);
}

void ClipPlayer::PlayBackwards(std::string_view name) {
    // Stopping later would zero the time set below, and without it `Play` would not begin a clip
    // that is already playing.
    Stop();
    ClipState& state = State(name);
    state.speed = -std::abs(state.speed);
    state.time = state.Length();
    Play(name);
}

void ClipPlayer::Rewind(std::string_view name) {
    ClipState& state = State(name);
    state.time = 0;
    if (playing == &state)
        Begin(state.clip);
}

void ClipPlayer::Stop() {
    if (playing)
        std::exchange(playing, nullptr)->time = 0;
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    return playing && playing->clip.name == (name.empty() ? defaultClip : name);
}

void ClipPlayer::OnActivate() {
    if (playOnActivate && !playing && !states.empty())
        Play();
}

void ClipPlayer::OnDeactivate() {
    if (!GetObject().ActiveInHierarchy())
        Stop();
}

void ClipPlayer::Step(float seconds) {
    if (!playing)
        return;
    ClipState& state = *playing;
    const unsigned begun = BeginCount();
    // An end counts only if `BeginCount` stayed the same during `Advance`.
    const bool ended = Advance(state.time, seconds * state.speed) && !state.clip.loop && begun == BeginCount();
    if (ended)
        Stop();
    RaisePassedEvents();
    if (ended)
        onFinished(std::string(state.clip.name));
}

} // namespace Engine
