#include "platform/audio/ClipLibrary.h"

#include <algorithm>
#include <array>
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

// One period of the sine and the softened square, read with linear interpolation: at this size
// the error stays below a 24-bit step, and no sample needs a sin or tanh of its own.
constexpr int kTableSize = 4096;

struct WaveTables {
    std::array<float, kTableSize + 1> sine;
    std::array<float, kTableSize + 1> square;
};

const WaveTables& tables() {
    static const WaveTables t = [] {
        WaveTables w{};
        for (int i = 0; i <= kTableSize; ++i) {
            const double s = std::sin(2.0 * kPi * i / kTableSize);
            w.sine[static_cast<size_t>(i)] = static_cast<float>(s);
            // Softened edges click less than a hard square.
            w.square[static_cast<size_t>(i)] = static_cast<float>(std::tanh(4.0 * s) * 0.6);
        }
        return w;
    }();
    return t;
}

// phase in [0, 1).
inline double lookup(const std::array<float, kTableSize + 1>& table, double phase) {
    const double x = phase * kTableSize;
    const int i = static_cast<int>(x);
    const double f = x - i;
    const double a = table[static_cast<size_t>(i)];
    return a + (table[static_cast<size_t>(i) + 1] - a) * f;
}

// A short linear attack, then an exponential decay that is pulled to exactly 0 at the note's end,
// stepped one sample at a time.
class Envelope {
public:
    Envelope(double duration, double attack, double decay)
        : duration_(duration), riseStep_(attack > 0.0 ? 1.0 / (attack * kRate) : 1.0),
          rise_(attack > 0.0 ? 0.0 : 1.0), fallStep_(std::exp(-1.0 / (decay * kRate))) {}

    // The level at sample i (counting from 0, one call per sample in order); 0 from the end on.
    double next(size_t i) {
        const double t = static_cast<double>(i) / kRate;
        if (t >= duration_) return 0.0;
        const double tail = std::min(1.0, (duration_ - t) * 100.0); // the last 10 ms
        const double level = std::min(rise_, 1.0) * fall_ * tail;
        rise_ += riseStep_;
        fall_ *= fallStep_;
        return level;
    }

private:
    double duration_;
    double riseStep_;
    double rise_;
    double fallStep_;
    double fall_ = 1.0;
};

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

// The note's samples, the phase advanced by a fixed step at a constant pitch, or by a step that
// grows by a fixed ratio each sample for a glide.
template <bool Glide, typename WaveFn>
void render(std::vector<float>& buf, const Note& n, bool wrap, WaveFn wave) {
    size_t at = framesOf(n.start);
    const size_t count = framesOf(n.duration);
    Envelope env(n.duration, n.attack, n.decay);
    double step = n.freqFrom / kRate;
    const double ratio = Glide ? std::pow(n.freqTo / n.freqFrom, 1.0 / (n.duration * kRate)) : 1.0;
    double phase = 0.0;
    for (size_t i = 0; i < count; ++i, ++at) {
        if (at >= buf.size()) {
            if (!wrap) break;
            at %= buf.size();
        }
        buf[at] += static_cast<float>(n.amp * env.next(i) * wave(phase));
        phase += step;
        if (phase >= 1.0) phase -= std::floor(phase);
        if constexpr (Glide) step *= ratio;
    }
}

// Adds the note at its place; when wrap is set, what runs past the end continues at the start.
template <typename WaveFn> void add(std::vector<float>& buf, const Note& n, bool wrap, WaveFn wave) {
    if (n.freqTo == n.freqFrom)
        render<false>(buf, n, wrap, wave);
    else
        render<true>(buf, n, wrap, wave);
}

void add(std::vector<float>& buf, const Note& n, bool wrap = false) {
    const WaveTables& t = tables();
    switch (n.wave) {
    case Wave::Sine:
        add(buf, n, wrap, [&t](double p) { return lookup(t.sine, p); });
        break;
    case Wave::Square:
        add(buf, n, wrap, [&t](double p) { return lookup(t.square, p); });
        break;
    case Wave::Triangle:
        add(buf, n, wrap, [](double p) { return 4.0 * std::fabs(p - 0.5) - 1.0; });
        break;
    }
}

// Deterministic noise, so every run makes the same clip.
void addNoise(std::vector<float>& buf, double start, double duration, double amp, double decay,
              double smoothing) {
    uint32_t state = 0x9e3779b9u;
    const size_t first = framesOf(start);
    const size_t count = framesOf(duration);
    Envelope env(duration, 0.002, decay);
    double low = 0.0;
    for (size_t i = 0; i < count && first + i < buf.size(); ++i) {
        state = state * 1664525u + 1013904223u;
        const double white = static_cast<double>(state >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
        // One-pole low-pass: higher smoothing, duller burst.
        low += (white - low) * (1.0 - smoothing);
        buf[first + i] += static_cast<float>(amp * env.next(i) * low);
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

void money(std::vector<float>& buf) {
    add(buf, {0.0, 0.07, midi(83), midi(83), Wave::Square, 0.6, 0.002, 0.2});
    add(buf, {0.07, 0.28, midi(88), midi(88), Wave::Square, 0.6, 0.002, 0.08});
}

void levelUp(std::vector<float>& buf) {
    const int steps[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        const double start = 0.09 * i;
        const double duration = i == 3 ? 0.75 - start : 0.12;
        add(buf, {start, duration, midi(steps[i]), midi(steps[i]), Wave::Triangle, 0.5, 0.004,
                  i == 3 ? 0.18 : 0.1});
        add(buf, {start, duration, midi(steps[i] + 12), midi(steps[i] + 12), Wave::Sine, 0.2, 0.004, 0.06});
    }
}

void buildTick(std::vector<float>& buf) {
    add(buf, {0.0, 0.2, 260.0, 120.0, Wave::Sine, 0.7, 0.002, 0.05});
    addNoise(buf, 0.0, 0.06, 0.35, 0.015, 0.6);
}

void buildDone(std::vector<float>& buf) {
    const int chord[] = {67, 71, 74};
    for (int i = 0; i < 3; ++i)
        add(buf, {0.03 * i, 1.0 - 0.03 * i, midi(chord[i]), midi(chord[i]), Wave::Sine, 0.4, 0.005, 0.3});
    add(buf, {0.18, 0.82, midi(91), midi(91), Wave::Sine, 0.25, 0.003, 0.15});
    add(buf, {0.0, 0.3, midi(55), midi(55), Wave::Triangle, 0.3, 0.005, 0.1});
}

void pickup(std::vector<float>& buf) {
    add(buf, {0.0, 0.14, 420.0, 980.0, Wave::Sine, 0.7, 0.003, 0.07});
}

void notify(std::vector<float>& buf) {
    add(buf, {0.0, 0.2, midi(81), midi(81), Wave::Sine, 0.6, 0.003, 0.08});
    add(buf, {0.12, 0.38, midi(88), midi(88), Wave::Sine, 0.6, 0.003, 0.12});
}

void trash(std::vector<float>& buf) {
    addNoise(buf, 0.0, 0.3, 0.6, 0.08, 0.85);
    add(buf, {0.0, 0.25, 180.0, 70.0, Wave::Sine, 0.6, 0.003, 0.07});
}

// Four chords of two seconds: pad, bass and an arpeggio. Rendered round a ring, so notes that
// ring past the end sound at the start and the loop has no seam.
constexpr double kChordSeconds = 2.0;

void musicLoop(std::vector<float>& buf) {
    const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    for (int c = 0; c < 4; ++c) {
        const double at = c * kChordSeconds;
        for (int tone : chords[c])
            add(buf, {at, kChordSeconds + 0.4, midi(tone), midi(tone), Wave::Sine, 0.12, 0.25, 3.0}, true);
        add(buf,
            {at, kChordSeconds, midi(chords[c][0] - 12), midi(chords[c][0] - 12), Wave::Triangle, 0.3, 0.01,
             0.8},
            true);
        for (int step = 0; step < 8; ++step) {
            const int tone = chords[c][step % 3] + (step >= 4 ? 12 : 0);
            add(buf, {at + step * 0.25, 0.4, midi(tone), midi(tone), Wave::Triangle, 0.18, 0.005, 0.12},
                true);
        }
    }
}

struct Recipe {
    const char* name;
    double seconds;
    float peak;
    void (*fill)(std::vector<float>&);
};

// Named and timed now, synthesized when first played through a device or read.
AudioClipPtr deferred(const Recipe& r) {
    return AudioClip::Deferred(r.name, static_cast<int>(framesOf(r.seconds)), ClipLibrary::sampleRate, 1,
                               [r] {
                                   std::vector<float> buf(framesOf(r.seconds), 0.0f);
                                   r.fill(buf);
                                   normalize(buf, r.peak);
                                   return buf;
                               });
}

} // namespace

ClipLibrary::ClipLibrary()
    : effects_{deferred({"uang", 0.35, kEffectPeak, money}),
               deferred({"level up", 0.75, kEffectPeak, levelUp}),
               deferred({"build", 0.2, kEffectPeak, buildTick}),
               deferred({"build jadi", 1.0, kEffectPeak, buildDone}),
               deferred({"pickup", 0.14, kEffectPeak, pickup}),
               deferred({"notif", 0.5, kEffectPeak, notify}),
               deferred({"buang sampah", 0.3, kEffectPeak, trash})},
      music_{deferred({"music", 4 * kChordSeconds, kMusicPeak, musicLoop})} {}

void ClipLibrary::Prepare() const {
    for (const auto& c : effects_)
        c->Prepare();
    for (const auto& c : music_)
        c->Prepare();
}

AudioClipPtr ClipLibrary::Find(std::string_view name) const {
    for (const auto& c : effects_)
        if (c->name() == name) return c;
    for (const auto& c : music_)
        if (c->name() == name) return c;
    return nullptr;
}

} // namespace engine
