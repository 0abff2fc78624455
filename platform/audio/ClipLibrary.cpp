#include "platform/audio/ClipLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRate = ClipLibrary::sampleRate;

enum class Wave { Sine, Square, Triangle };

size_t framesOf(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kRate));
}

double waveAt(Wave w, double phase) {
    const double p = phase - std::floor(phase);
    switch (w) {
    case Wave::Sine:
        return std::sin(2.0 * kPi * p);
    case Wave::Square:
        // Softened edges click less than a hard square.
        return std::tanh(4.0 * std::sin(2.0 * kPi * p)) * 0.6;
    case Wave::Triangle:
        return 4.0 * std::fabs(p - 0.5) - 1.0;
    }
    return 0.0;
}

// A short linear attack, then an exponential decay that is pulled to exactly 0 at the note's end.
double envelope(double t, double duration, double attack, double decay) {
    if (t < 0.0 || t >= duration) return 0.0;
    const double rise = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
    const double fall = std::exp(-t / decay);
    const double tail = std::min(1.0, (duration - t) / 0.01);
    return rise * fall * tail;
}

struct Note {
    double start;
    double duration;
    double freqFrom;
    double freqTo; // glides exponentially from freqFrom
    Wave wave;
    double amp;
    double attack;
    double decay;
};

// Adds the note at its place; when wrap is set, what runs past the end continues at the start.
void add(std::vector<float>& buf, const Note& n, bool wrap = false) {
    const size_t first = framesOf(n.start);
    const size_t count = framesOf(n.duration);
    double phase = 0.0;
    for (size_t i = 0; i < count; ++i) {
        size_t at = first + i;
        if (at >= buf.size()) {
            if (!wrap) break;
            at %= buf.size();
        }
        const double t = static_cast<double>(i) / kRate;
        const double freq = n.freqFrom * std::pow(n.freqTo / n.freqFrom, t / n.duration);
        buf[at] +=
            static_cast<float>(n.amp * envelope(t, n.duration, n.attack, n.decay) * waveAt(n.wave, phase));
        phase += freq / kRate;
    }
}

// Deterministic noise, so every run makes the same clip.
void addNoise(std::vector<float>& buf, double start, double duration, double amp, double decay,
              double smoothing) {
    uint32_t state = 0x9e3779b9u;
    const size_t first = framesOf(start);
    const size_t count = framesOf(duration);
    double low = 0.0;
    for (size_t i = 0; i < count && first + i < buf.size(); ++i) {
        state = state * 1664525u + 1013904223u;
        const double white = static_cast<double>(state >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
        // One-pole low-pass: higher smoothing, duller burst.
        low += (white - low) * (1.0 - smoothing);
        const double t = static_cast<double>(i) / kRate;
        buf[first + i] += static_cast<float>(amp * envelope(t, duration, 0.002, decay) * low);
    }
}

void normalize(std::vector<float>& buf, float peak) {
    float top = 0.0f;
    for (float s : buf)
        top = std::max(top, std::fabs(s));
    if (top <= 0.0f) return;
    for (float& s : buf)
        s *= peak / top;
}

double midi(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

constexpr float kEffectPeak = 0.5f;
constexpr float kMusicPeak = 0.3f;

AudioClipPtr effect(const char* name, double seconds, std::initializer_list<Note> notes) {
    std::vector<float> buf(framesOf(seconds), 0.0f);
    for (const Note& n : notes)
        add(buf, n);
    normalize(buf, kEffectPeak);
    return AudioClip::Create(name, std::move(buf), ClipLibrary::sampleRate);
}

AudioClipPtr money() {
    return effect("uang", 0.35,
                  {{0.0, 0.07, midi(83), midi(83), Wave::Square, 0.6, 0.002, 0.2},
                   {0.07, 0.28, midi(88), midi(88), Wave::Square, 0.6, 0.002, 0.08}});
}

AudioClipPtr levelUp() {
    const int steps[] = {72, 76, 79, 84};
    std::vector<float> buf(framesOf(0.75), 0.0f);
    for (int i = 0; i < 4; ++i) {
        const double start = 0.09 * i;
        const double duration = i == 3 ? 0.75 - start : 0.12;
        add(buf, {start, duration, midi(steps[i]), midi(steps[i]), Wave::Triangle, 0.5, 0.004,
                  i == 3 ? 0.18 : 0.1});
        add(buf, {start, duration, midi(steps[i] + 12), midi(steps[i] + 12), Wave::Sine, 0.2, 0.004, 0.06});
    }
    normalize(buf, kEffectPeak);
    return AudioClip::Create("level up", std::move(buf), ClipLibrary::sampleRate);
}

AudioClipPtr buildTick() {
    std::vector<float> buf(framesOf(0.2), 0.0f);
    add(buf, {0.0, 0.2, 260.0, 120.0, Wave::Sine, 0.7, 0.002, 0.05});
    addNoise(buf, 0.0, 0.06, 0.35, 0.015, 0.6);
    normalize(buf, kEffectPeak);
    return AudioClip::Create("build", std::move(buf), ClipLibrary::sampleRate);
}

AudioClipPtr buildDone() {
    std::vector<float> buf(framesOf(1.0), 0.0f);
    const int chord[] = {67, 71, 74};
    for (int i = 0; i < 3; ++i)
        add(buf, {0.03 * i, 1.0 - 0.03 * i, midi(chord[i]), midi(chord[i]), Wave::Sine, 0.4, 0.005, 0.3});
    add(buf, {0.18, 0.82, midi(91), midi(91), Wave::Sine, 0.25, 0.003, 0.15});
    add(buf, {0.0, 0.3, midi(55), midi(55), Wave::Triangle, 0.3, 0.005, 0.1});
    normalize(buf, kEffectPeak);
    return AudioClip::Create("build jadi", std::move(buf), ClipLibrary::sampleRate);
}

AudioClipPtr pickup() {
    return effect("pickup", 0.14, {{0.0, 0.14, 420.0, 980.0, Wave::Sine, 0.7, 0.003, 0.07}});
}

AudioClipPtr notify() {
    return effect("notif", 0.5,
                  {{0.0, 0.2, midi(81), midi(81), Wave::Sine, 0.6, 0.003, 0.08},
                   {0.12, 0.38, midi(88), midi(88), Wave::Sine, 0.6, 0.003, 0.12}});
}

AudioClipPtr trash() {
    std::vector<float> buf(framesOf(0.3), 0.0f);
    addNoise(buf, 0.0, 0.3, 0.6, 0.08, 0.85);
    add(buf, {0.0, 0.25, 180.0, 70.0, Wave::Sine, 0.6, 0.003, 0.07});
    normalize(buf, kEffectPeak);
    return AudioClip::Create("buang sampah", std::move(buf), ClipLibrary::sampleRate);
}

// Four chords of two seconds: pad, bass and an arpeggio. Rendered round a ring, so notes that
// ring past the end sound at the start and the loop has no seam.
AudioClipPtr musicLoop() {
    constexpr double chordSeconds = 2.0;
    const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    std::vector<float> buf(framesOf(4 * chordSeconds), 0.0f);
    for (int c = 0; c < 4; ++c) {
        const double at = c * chordSeconds;
        for (int tone : chords[c])
            add(buf, {at, chordSeconds + 0.4, midi(tone), midi(tone), Wave::Sine, 0.12, 0.25, 3.0}, true);
        add(buf,
            {at, chordSeconds, midi(chords[c][0] - 12), midi(chords[c][0] - 12), Wave::Triangle, 0.3, 0.01,
             0.8},
            true);
        for (int step = 0; step < 8; ++step) {
            const int tone = chords[c][step % 3] + (step >= 4 ? 12 : 0);
            add(buf, {at + step * 0.25, 0.4, midi(tone), midi(tone), Wave::Triangle, 0.18, 0.005, 0.12},
                true);
        }
    }
    normalize(buf, kMusicPeak);
    return AudioClip::Create("music", std::move(buf), ClipLibrary::sampleRate);
}

} // namespace

ClipLibrary::ClipLibrary()
    : effects_{money(), levelUp(), buildTick(), buildDone(), pickup(), notify(), trash()}, music_{
                                                                                               musicLoop()} {}

AudioClipPtr ClipLibrary::Find(std::string_view name) const {
    for (const auto& c : effects_)
        if (c->name() == name) return c;
    for (const auto& c : music_)
        if (c->name() == name) return c;
    return nullptr;
}

} // namespace engine
