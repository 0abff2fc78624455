#pragma once
// Clips whose mix is easy to predict, and a mixed block with its loudness.
#include "platform/Audio.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace audio_probe {

constexpr int kRate = 48000;

// Every sample at level: a voice mixed at the clip's rate reads level * gain exactly.
inline engine::AudioClipPtr Level(float level, double seconds, int rate = kRate, std::string name = "level") {
    const auto frames = static_cast<size_t>(std::lround(seconds * rate));
    return engine::AudioClip::Create(std::move(name), std::vector<float>(frames, level), rate);
}

// Rises from 0 to just under level, so the value read tells how far into the clip the mixer is.
inline engine::AudioClipPtr Ramp(float level, int frames, int rate = kRate) {
    std::vector<float> s(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i)
        s[static_cast<size_t>(i)] = level * static_cast<float>(i) / static_cast<float>(frames);
    return engine::AudioClip::Create("ramp", std::move(s), rate);
}

struct Block {
    std::vector<float> samples;
    float peak() const {
        float p = 0;
        for (float s : samples)
            p = std::max(p, std::fabs(s));
        return p;
    }
    float rms() const {
        double sum = 0;
        for (float s : samples)
            sum += static_cast<double>(s) * s;
        return samples.empty() ? 0.0f
                               : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
    }
    int sounding() const {
        return static_cast<int>(
            std::count_if(samples.begin(), samples.end(), [](float s) { return s != 0.0f; }));
    }
};

inline Block Mix(engine::AudioMixer& mixer, int frames, int channels = 1, int rate = kRate) {
    Block b;
    b.samples.assign(static_cast<size_t>(frames) * static_cast<size_t>(channels), 123.0f);
    mixer.Mix(b.samples.data(), frames, channels, rate);
    return b;
}

} // namespace audio_probe
