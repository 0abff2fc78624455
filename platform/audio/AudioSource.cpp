/*
 * Starts and stops a component's sounds in the World's mixer and keeps its own record, in game
 * time, of when they end. Playing state and clip position are answered from that record, not from
 * the mixer. The mixer pointer is fetched on first use and kept, so while it is null this source
 * has started nothing and there is nothing to stop.
 */
#include "platform/audio/AudioSource.h"

#include "platform/engine/Time.h"
#include "platform/engine/World.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

float unit(float v) {
    if (!(v >= 0.0f)) return 0.0f; // NaN too
    return std::min(v, 1.0f);
}

} // namespace

AudioSource::~AudioSource() {
    // A source played before its first enable gets no OnDisable.
    if (mixer_ != nullptr) mixer_->StopVoices(this);
}

AudioMixer& AudioSource::mixer() {
    if (mixer_ == nullptr) mixer_ = &World::current().Service<AudioMixer>();
    return *mixer_;
}

bool AudioSource::mainPlaying(double now) const {
    // The small margin keeps a sound ending on the frame whose summed time reaches its end.
    return main_.slot >= 0 && (loop_ || now + 1e-9 < mainEnd_);
}

void AudioSource::setClip(AudioClipPtr clip) {
    if (clip == clip_) return;
    if (mixer_ != nullptr) mixer_->StopVoice(main_);
    main_ = {};
    clip_ = std::move(clip);
}

void AudioSource::setLoop(bool on) {
    if (on == loop_) return;
    // Settled before loop_ changes, because mainPlaying() reads loop_.
    const bool playing = main_.slot >= 0 && mainPlaying(Time::timeAsDouble());
    loop_ = on;
    if (!playing) return;
    if (on) {
        mainEnd_ = std::numeric_limits<double>::infinity();
    } else {
        const double length = clip_->lengthAsDouble();
        // Finds the end of the pass under way: a 2 s clip started at 10 and unlooped at 15 gives
        // floor(2.5) + 1 = 3 passes, so it ends at 16.
        const double passes = std::floor((Time::timeAsDouble() - mainStart_) / length) + 1.0;
        mainEnd_ = mainStart_ + passes * length;
    }
    mixer().SetVoiceLoop(main_, on, mainEnd_);
}

void AudioSource::setVolume(float v) {
    volume_ = unit(v);
    if (mixer_ != nullptr && isPlaying()) mixer_->SetVolume(this, volume_);
}

void AudioSource::Play() {
    if (!clip_ || !isActiveAndEnabled()) return;
    AudioMixer& m = mixer();
    m.StopVoice(main_);
    const double now = Time::timeAsDouble();
    // A handle with slot -1 counts as not playing, whatever mainEnd_ then holds.
    main_ = m.StartVoice(this, clip_, volume_, 1.0f, loop_, now);
    mainStart_ = now;
    mainEnd_ = loop_ ? std::numeric_limits<double>::infinity() : now + clip_->lengthAsDouble();
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled()) return;
    const double now = Time::timeAsDouble();
    const AudioMixer::VoiceHandle v = mixer().StartVoice(this, clip, volume_, unit(volumeScale), false, now);
    // Only the latest end is kept: one-shots ending at 1.5 and then at 1.3 leave 1.5. One that got
    // no voice must not extend it.
    if (v.slot >= 0) oneShotsEnd_ = std::max(oneShotsEnd_, now + clip->lengthAsDouble());
}

void AudioSource::Stop() {
    if (mixer_ != nullptr) mixer_->StopVoices(this);
    main_ = {};
    oneShotsEnd_ = 0;
}

bool AudioSource::isPlaying() const {
    if (main_.slot < 0 && oneShotsEnd_ == 0) return false;
    const double now = Time::timeAsDouble();
    return mainPlaying(now) || now + 1e-9 < oneShotsEnd_;
}

float AudioSource::time() const {
    const double now = Time::timeAsDouble();
    if (!mainPlaying(now)) return 0.0f;
    const double elapsed = now - mainStart_;
    return static_cast<float>(loop_ ? std::fmod(elapsed, clip_->lengthAsDouble()) : elapsed);
}

void AudioSource::OnDisable() {
    Stop();
}

} // namespace engine
