#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {

struct Voice;

/// Plays one clip, and any number of one-shots over it. Its count moves on by unscaled frame time at its pitch, or, on
/// a sound card, by what the card plays of it; the time scale does not touch it. Deactivating it stops everything it
/// plays.
class AudioSource final : public Component {
public:
    Ref<AudioClip> clip;
    MixerGroup group = MixerGroup::SFX;
    float volume = 1; ///< 0 to 1; like the pitch, it acts at once, on the one-shots too
    float pitch = 1;  ///< a factor on the speed
    bool loop = false;
    bool playOnActivate = false;
    bool muteWhileTimeStands = false; ///< silent, though still playing, while the time scale is 0

    /// From the beginning of `clip`, or from where it was paused. Without a clip it does nothing.
    void Play();
    /// An empty clip plays nothing.
    void PlayOneShot(const Ref<AudioClip>& shot, float volumeScale = 1);

    // These three act on the one-shots too.
    void Stop();
    void Pause();
    void UnPause();

    /// The clip or a one-shot is sounding, and not paused.
    bool IsPlaying() const;
    /// Seconds into `clip`; 0 while stopped.
    float PlaybackTime() const;
    /// Seconds into `clip` as the game counts them, whatever happens to it; below 0 while a sound card holds it back
    /// so that it is heard from its first sample. None once it is over or stopped.
    std::optional<double> ClipTime() const;

    void OnActivate() override;
    void OnDeactivate() override { Stop(); }

private:
    std::shared_ptr<Voice> StartVoice(AudioClip& sound);
    void SetPaused(bool paused);

    std::weak_ptr<Voice> clipVoice;
    std::vector<std::weak_ptr<Voice>> voices; ///< the clip's and the one-shots'
};

} // namespace Engine
