/*
 * Holds a clip's samples, taken in the constructor or made on first use. Either way ends with a
 * release store to ready_, paired with the acquire load in ready(), so a thread that sees true can
 * read samples_ without locking.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels)
    : name_(std::move(name)), sampleRate_(std::max(1, sampleRate)), channels_(std::max(1, channels)),
      samples_(std::move(samples)) {
    // Seven samples in two channels become six, which makes frames_ 3.
    samples_.resize(samples_.size() - samples_.size() % static_cast<size_t>(channels_));
    frames_ = static_cast<int>(samples_.size() / static_cast<size_t>(channels_));
    Sanitize();
    ready_.store(true, std::memory_order_release);
}

AudioClip::AudioClip(std::string name, int frames, int sampleRate, int channels, Maker maker)
    : name_(std::move(name)), sampleRate_(std::max(1, sampleRate)), channels_(std::max(1, channels)),
      frames_(std::max(0, frames)), maker_(std::move(maker)) {}

AudioClipPtr AudioClip::Create(std::string name, std::vector<float> samples, int sampleRate, int channels) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples), sampleRate, channels);
}

AudioClipPtr AudioClip::Deferred(std::string name, int frames, int sampleRate, int channels, Maker maker) {
    return std::make_shared<const AudioClip>(std::move(name), frames, sampleRate, channels, std::move(maker));
}

void AudioClip::Sanitize() const {
    for (float& s : samples_)
        if (!std::isfinite(s)) s = 0.0f;
}

void AudioClip::Prepare() const {
    if (ready()) return;
    // Threads arriving together wait here until one has made the samples. If the maker throws, the
    // next call tries again.
    std::call_once(made_, [this] {
        if (maker_) samples_ = maker_();
        // Holds the maker to the promised length, so reading frames_ frames stays within the
        // vector.
        samples_.resize(static_cast<size_t>(frames_) * static_cast<size_t>(channels_), 0.0f);
        Sanitize();
        ready_.store(true, std::memory_order_release);
    });
}

std::span<const float> AudioClip::samples() const {
    Prepare();
    return samples_;
}

} // namespace engine
