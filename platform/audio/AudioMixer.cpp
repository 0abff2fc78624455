/*
 * Sums the playing voices into an output buffer. The game thread edits the shared_ table under a
 * spin flag; Mix copies the table when the flag is free and plays from that copy with its own
 * cursors. The owner, end time and scale sit in owned_, which Mix doesn't touch. A slot's id tells
 * voices apart: 0 is a stopped or unused slot, and a new id makes Mix start at the first frame.
 * The tables hold raw clip pointers, which stay valid because retained_ keeps the clips.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Below the knee samples pass untouched; above it they bend smoothly towards 1 and never reach past it.
float limit(float x) {
    constexpr float knee = 0.8f;
    const float a = std::fabs(x);
    if (a <= knee) return x;
    if (std::isnan(a)) return 0.0f;
    // The bend starts with slope 1, so there is no kink at the knee. An input of 1.0 gives 0.8 +
    // 0.2 * tanh(1), about 0.95.
    const float y = knee + (1.0f - knee) * std::tanh((a - knee) / (1.0f - knee));
    return std::copysign(std::min(y, 1.0f), x);
}

float unit(float v) {
    if (!(v >= 0.0f)) return 0.0f; // NaN too
    return std::min(v, 1.0f);
}

} // namespace

AudioMixer::AudioMixer() {
    // Room for every clip the game makes, so first plays don't grow it.
    retained_.reserve(64);
}

// Spins instead of sleeping, so the work done before unlock must stay short.
void AudioMixer::lock() {
    while (busy_.test_and_set(std::memory_order_acquire)) {
    }
}

void AudioMixer::unlock() {
    busy_.clear(std::memory_order_release);
}

void AudioMixer::setMasterVolume(float v) {
    master_.store(unit(v), std::memory_order_relaxed);
}

// From here on clips are prepared as they start, so Mix doesn't have to run a maker while the
// device waits for sound.
void AudioMixer::AttachOutput() {
    output_ = true;
    for (const auto& c : retained_)
        c->Prepare();
}

void AudioMixer::Retain(const AudioClipPtr& clip) {
    for (const auto& c : retained_)
        if (c == clip) return;
    retained_.push_back(clip);
}

// Searches once round the table from the slot after the last one used. With every slot busy the
// sound is dropped and an empty handle returned.
AudioMixer::VoiceHandle AudioMixer::StartVoice(const AudioSource* owner, const AudioClipPtr& clip,
                                               float volume, float scale, bool loop, double now) {
    // Turning empty clips away here means Mix wraps by a frame count of at least 1.
    if (!clip || clip->frames() == 0) return {};
    for (int i = 0; i < kMaxVoices; ++i) {
        const int s = (nextSlot_ + i) % kMaxVoices;
        // Reading our own writes needs no lock; only this thread writes the table.
        const bool free = shared_[s].id == 0 || (!shared_[s].loop && now >= owned_[s].end);
        if (!free) continue;
        // Both steps come before the lock: the clip must be held before its raw pointer is
        // published, and making samples can take long.
        Retain(clip);
        if (output_) clip->Prepare();
        const uint64_t id = nextId_++;
        lock();
        shared_[s] = Shared{id, clip.get(), unit(volume) * unit(scale), loop};
        unlock();
        owned_[s] =
            Owned{owner, loop ? std::numeric_limits<double>::infinity() : now + clip->lengthAsDouble(),
                  unit(scale)};
        nextSlot_ = (s + 1) % kMaxVoices;
        return {s, id};
    }
    return {};
}

void AudioMixer::StopVoice(VoiceHandle v) {
    // A different id means the slot has gone to another voice, which an old handle must not stop.
    if (v.slot < 0 || v.slot >= kMaxVoices || shared_[v.slot].id != v.id) return;
    lock();
    shared_[v.slot].id = 0;
    unlock();
    owned_[v.slot].owner = nullptr;
}

void AudioMixer::StopVoices(const AudioSource* owner) {
    lock();
    for (int s = 0; s < kMaxVoices; ++s) {
        if (owned_[s].owner != owner) continue;
        shared_[s].id = 0;
        owned_[s].owner = nullptr;
    }
    unlock();
}

void AudioMixer::SetVoiceLoop(VoiceHandle v, bool loop, double end) {
    if (v.slot < 0 || v.slot >= kMaxVoices || shared_[v.slot].id != v.id) return;
    lock();
    shared_[v.slot].loop = loop;
    unlock();
    // For a voice that leaves its loop, this is the time from which StartVoice may reuse the slot.
    owned_[v.slot].end = end;
}

// Works from the stored scale, not the old gain: a voice with scale 0.5 goes from gain 0.25 at
// volume 0.5 to 0.5 at volume 1.
void AudioMixer::SetVolume(const AudioSource* owner, float volume) {
    lock();
    for (int s = 0; s < kMaxVoices; ++s)
        if (shared_[s].id != 0 && owned_[s].owner == owner) shared_[s].gain = unit(volume) * owned_[s].scale;
    unlock();
}

void AudioMixer::Mix(float* out, int frames, int channels, int sampleRate) {
    if (out == nullptr || frames <= 0 || channels <= 0) return;
    // Voices are added to the buffer, so it must start silent; the early return below then leaves
    // silence too.
    std::fill(out, out + static_cast<size_t>(frames) * static_cast<size_t>(channels), 0.0f);
    if (sampleRate <= 0) return;
    // Never wait for the game thread: a busy table means last buffer's copy still holds.
    if (!busy_.test_and_set(std::memory_order_acquire)) {
        copy_ = shared_;
        busy_.clear(std::memory_order_release);
    }

    for (int s = 0; s < kMaxVoices; ++s) {
        const Shared& v = copy_[s];
        Cursor& c = cursors_[s];
        if (v.id == 0) {
            c.id = 0;
            continue;
        }
        if (c.id != v.id) c = Cursor{v.id, 0.0, false};
        // A finished one-shot stays in the table until its slot is reused, and this flag keeps it
        // from playing again.
        if (c.done) continue;

        const AudioClip& clip = *v.clip;
        const int n = clip.frames();
        const int cc = clip.channels();
        const float* data = clip.samples().data();
        // Clip frames per output frame: a 22050 Hz clip on a 44100 Hz output moves by 0.5, so
        // every second value is interpolated halfway.
        const double step = static_cast<double>(clip.sampleRate()) / sampleRate;
        for (int f = 0; f < frames; ++f) {
            if (c.frame >= n) {
                if (!v.loop) {
                    c.done = true;
                    break;
                }
                // Keeps the overshoot so the loop stays in time: with 100 frames, 100.5 becomes
                // 0.5.
                c.frame = std::fmod(c.frame, static_cast<double>(n));
            }
            const int i0 = static_cast<int>(c.frame);
            const float t = static_cast<float>(c.frame - i0);
            // Past the last frame a looping clip reads its start, a one-shot reads silence.
            const int i1 = i0 + 1 < n ? i0 + 1 : (v.loop ? 0 : -1);
            float* o = out + static_cast<size_t>(f) * static_cast<size_t>(channels);
            for (int oc = 0; oc < channels; ++oc) {
                // A mono clip feeds every output channel; a stereo clip on a mono output is heard
                // through its channel 0 alone.
                const int ch = oc % cc;
                const float a = data[static_cast<size_t>(i0) * cc + ch];
                const float b = i1 < 0 ? 0.0f : data[static_cast<size_t>(i1) * cc + ch];
                o[oc] += (a + (b - a) * t) * v.gain;
            }
            c.frame += step;
        }
    }

    const float master = masterVolume();
    const size_t count = static_cast<size_t>(frames) * static_cast<size_t>(channels);
    // Limits the sum rather than single voices, after the master volume, so the output stays
    // within -1 to 1.
    for (size_t i = 0; i < count; ++i)
        out[i] = limit(out[i] * master);
}

} // namespace engine
