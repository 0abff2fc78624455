#pragma once
// A component that plays clips through the World's AudioMixer.
//
// Play() starts the clip from its start (restarting it if it plays); PlayOneShot() adds an
// overlapping copy of any clip that plays to its end; Stop() ends the clip and every one-shot.
// Playback follows game time: a clip started at game time t is playing until t + its length
// (forever while looping), so in headless runs a 0.3 s clip stops playing once frames worth
// 0.3 s have been stepped; the device plays each sound through on its own clock from the moment
// it starts. Volume applies live to everything the source plays, one-shots too.
// A source that is disabled or inactive plays nothing, and disabling it stops it.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/engine/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioSource() = default;
    ~AudioSource() override;

    const AudioClipPtr& clip() const { return clip_; }
    // A new clip stops the one playing; it sounds at the next Play().
    void setClip(AudioClipPtr clip);
    bool loop() const { return loop_; }
    // Switched off while looping, the clip ends at the end of its current pass.
    void setLoop(bool on);
    float volume() const { return volume_; }
    // Clamped to 0..1.
    void setVolume(float v);

    void Play();
    // Plays clip once at volume * volumeScale, alongside whatever this source already plays.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
    void Stop();
    // True while the clip plays or any one-shot still sounds.
    bool isPlaying() const;
    // Seconds into the clip (0 when it does not play).
    float time() const;

    void OnDisable() override;

private:
    AudioMixer& mixer();
    bool mainPlaying(double now) const;

    AudioClipPtr clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    AudioMixer* mixer_ = nullptr;
    AudioMixer::VoiceHandle main_;
    double mainStart_ = 0;
    double mainEnd_ = 0;
    // The latest end of this source's one-shots.
    double oneShotsEnd_ = 0;
};

} // namespace engine
