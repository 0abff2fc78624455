#pragma once
// A sound: PCM float samples, interleaved by channel. A clip is made once and never changes, so
// sources and the mixing thread share it read-only through AudioClipPtr.
//
// A clip can also be made later: its name, length and shape are fixed at once, and its samples
// come from a maker on first use (Prepare() or samples(), from any thread, once). A run that never
// hears its sounds never pays for them.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    // Makes the samples of a deferred clip: frames * channels of them are kept (short makers are
    // padded with silence).
    using Maker = std::function<std::vector<float>()>;

    // A rate or channel count below 1 becomes 1, a trailing partial frame is dropped and
    // non-finite samples become 0, so whatever plays it reads sane data.
    AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels = 1);
    // Deferred: the samples are made by maker on first use. A negative frame count becomes 0.
    AudioClip(std::string name, int frames, int sampleRate, int channels, Maker maker);
    static AudioClipPtr Create(std::string name, std::vector<float> samples, int sampleRate,
                               int channels = 1);
    static AudioClipPtr Deferred(std::string name, int frames, int sampleRate, int channels, Maker maker);

    const std::string& name() const { return name_; }
    // Seconds: frames / sampleRate.
    float length() const { return static_cast<float>(lengthAsDouble()); }
    double lengthAsDouble() const { return static_cast<double>(frames_) / sampleRate_; }
    // Samples per channel.
    int frames() const { return frames_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    // Makes a deferred clip's samples if they are not made yet.
    void Prepare() const;
    // True once the samples exist.
    bool ready() const { return ready_.load(std::memory_order_acquire); }
    // Makes them first if needed.
    std::span<const float> samples() const;

private:
    void Sanitize() const;

    std::string name_;
    int sampleRate_;
    int channels_;
    int frames_;
    Maker maker_;
    mutable std::once_flag made_;
    mutable std::atomic<bool> ready_{false};
    mutable std::vector<float> samples_;
};

} // namespace engine
