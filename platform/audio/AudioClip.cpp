#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(std::max(1, sampleRate)),
      channels_(std::max(1, channels)) {
    samples_.resize(samples_.size() - samples_.size() % static_cast<size_t>(channels_));
    for (float& s : samples_)
        if (!std::isfinite(s)) s = 0.0f;
    frames_ = static_cast<int>(samples_.size() / static_cast<size_t>(channels_));
}

AudioClipPtr AudioClip::Create(std::string name, std::vector<float> samples, int sampleRate, int channels) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples), sampleRate, channels);
}

} // namespace engine
