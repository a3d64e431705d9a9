#pragma once

#include "framework/prelude.h"
#include "presentation/music/rythm.h"

namespace Morvale::Halcyn::Presentation {

/// An action that runs on the eighths of one rhythm, while its owner lives and the time scale is above 0.
class MusicEvent final : public Tracked {
public:
    MusicEvent(const Tracked& invocator, std::function<void()> action, Rythm type);

    /// Harmless when repeated. Aborted during an eighth, the event may still run in that same eighth.
    void Abort();

private:
    friend class MusicEvents;

    void TryEvent();

    Owner invocator;
    std::function<void()> action;
    Rythm type;
};

class MusicEvents {
public:
    /// Keep the result only to abort it early. It outlasts changes of clip and of scene.
    static std::shared_ptr<MusicEvent> Add(const Tracked& invocator, std::function<void()> action, Rythm type);
    /// Aborts them all.
    static void Clear();
    static std::size_t Count();

private:
    friend class MusicEvent;

    static void RemoveMusicEvent(const MusicEvent& event);
};

} // namespace Morvale::Halcyn::Presentation
