#pragma once
// A sound: PCM float samples, interleaved by channel. A clip is made once and never changes, so
// sources and the mixing thread share it read-only through AudioClipPtr.
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    // A rate or channel count below 1 becomes 1, a trailing partial frame is dropped and
    // non-finite samples become 0, so whatever plays it reads sane data.
    AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels = 1);
    static AudioClipPtr Create(std::string name, std::vector<float> samples, int sampleRate,
                               int channels = 1);

    const std::string& name() const { return name_; }
    // Seconds: frames / sampleRate.
    float length() const { return static_cast<float>(lengthAsDouble()); }
    double lengthAsDouble() const { return static_cast<double>(frames_) / sampleRate_; }
    // Samples per channel.
    int frames() const { return frames_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    std::span<const float> samples() const { return samples_; }

private:
    std::string name_;
    std::vector<float> samples_;
    int sampleRate_;
    int channels_;
    int frames_;
};

} // namespace engine
