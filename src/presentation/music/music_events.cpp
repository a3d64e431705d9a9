/*
 * Runs callbacks on chosen eighths of the music by testing the clock's position against a rhythm's
 * bit mask. `Add` puts an event both in a shared list and, through a handler, among the clock's
 * subscribers. `Abort` has to take it out of both, or it would go on running or stay counted.
 */
#include "presentation/music/music_events.h"

#include "presentation/music/music_player.h"

namespace Morvale::Halcyn::Presentation {

namespace {

std::vector<std::shared_ptr<MusicEvent>>& Registered() {
    struct List {
        std::vector<std::shared_ptr<MusicEvent>> musicEvents;
    };
    return Global<List>().musicEvents;
}

} // namespace

MusicEvent::MusicEvent(const Tracked& invocator, std::function<void()> action, Rythm type)
    : invocator(invocator), action(std::move(action)), type(type) {}

void MusicEvent::Abort() {
    MusicPlayer::Unsubscribe(*this);
    MusicEvents::RemoveMusicEvent(*this);
}

void MusicEvent::TryEvent() {
    // An earlier action of this eighth may have stopped the music.
    const Ref<MusicClip>& music = MusicPlayer::CurrentMusic();
    // Position holds a single bit. In 4/4 the first eighth is 32768, which is in the `EachBeat`
    // mask 43690, while the second, 16384, is not. During a pickup the position is 0 and nothing
    // runs.
    if (!music || (MusicPlayer::Position() & RythmConverter::Get(music->signature, type)) == 0)
        return;
    // A dead owner is noticed only here, so its event stays in the list until the next eighth that
    // fits its rhythm.
    if (!invocator)
        Abort();
    else if (Time::Scale() > 0 && action)
        action();
}

std::shared_ptr<MusicEvent> MusicEvents::Add(const Tracked& invocator, std::function<void()> action, Rythm type) {
    const auto event = std::make_shared<MusicEvent>(invocator, std::move(action), type);
    Registered().push_back(event);
    // The handler shares the event, which therefore outlasts the eighth in which it is aborted.
    MusicPlayer::Subscribe(*event, [event] { event->TryEvent(); });
    return event;
}

void MusicEvents::Clear() {
    // `Abort` erases the entry from this same list, which is what ends the loop and why it doesn't
    // iterate.
    while (!Registered().empty())
        Registered().back()->Abort();
}

std::size_t MusicEvents::Count() {
    return Registered().size();
}

void MusicEvents::RemoveMusicEvent(const MusicEvent& event) {
    // Compares a copied address, because erasing the entry can free the very event that the
    // parameter refers to.
    std::erase_if(Registered(), [address = &event](const auto& entry) { return entry.get() == address; });
}

} // namespace Morvale::Halcyn::Presentation
