#pragma once
// Sums the voices of every playing AudioSource for the sound device. A World service, so sound
// carries on across scene loads: World::current().Service<AudioMixer>().
//
// Threads: sources change voices on the game thread (start, stop, volume, loop) and each change
// writes a fixed slot table under a tiny spinlock. Mix() runs on the device's callback thread:
// it try-locks, copies the table (keeping its last copy if the game thread holds the lock, so it
// never waits) and mixes from the copy with its own play cursors, so playback is continuous
// whatever the frame rate. Nothing allocates after construction: the mixer keeps every clip it
// has played alive (room for 64 reserved), so the callback never reads a freed clip.
// Desktop use: device.open([&](float* s, int n, int ch) { mixer.Mix(s, n, ch, device.sampleRate()); }),
// then AttachOutput(). Stop the device before the World goes.
// Deferred clips are made where they are first needed: with an output attached, on the game
// thread as they start, so the callback only reads; with none (headless), never, unless a Mix()
// meets one first.
#include "platform/audio/AudioClip.h"
#include "platform/engine/World.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

namespace engine {

class AudioSource;

class AudioMixer : public WorldService {
public:
    // Voices sounding at once; a play request beyond this is dropped.
    static constexpr int kMaxVoices = 256;

    AudioMixer();

    // Writes frames * channels interleaved samples: the sum of every voice, times the master
    // volume, limited softly to [-1, 1]. Clips are resampled to sampleRate. One caller at a time.
    void Mix(float* out, int frames, int channels, int sampleRate);

    // A sound device now pulls from this mixer: every clip played so far, and from now on every clip
    // as it starts, has its samples made on this (the game) thread.
    void AttachOutput();
    bool outputAttached() const { return output_; }

    float masterVolume() const { return master_.load(std::memory_order_relaxed); }
    // Clamped to 0..1.
    void setMasterVolume(float v);

    // Names one voice; stale once the voice ends and its slot is taken again.
    struct VoiceHandle {
        int slot = -1;
        uint64_t id = 0;
    };

private:
    friend class AudioSource;

    // Game thread only.
    VoiceHandle StartVoice(const AudioSource* owner, const AudioClipPtr& clip, float volume, float scale,
                           bool loop, double now);
    void StopVoice(VoiceHandle v);
    void StopVoices(const AudioSource* owner);
    void SetVoiceLoop(VoiceHandle v, bool loop, double end);
    void SetVolume(const AudioSource* owner, float volume);
    void Retain(const AudioClipPtr& clip);

    // What the callback sees of a voice.
    struct Shared {
        uint64_t id = 0; // 0: free
        const AudioClip* clip = nullptr;
        float gain = 0;
        bool loop = false;
    };
    // The game thread's own bookkeeping of a slot.
    struct Owned {
        const AudioSource* owner = nullptr;
        double end = 0;
        float scale = 1;
    };
    // The callback's play position of a voice.
    struct Cursor {
        uint64_t id = 0;
        double frame = 0;
        bool done = false;
    };

    void lock();
    void unlock();

    std::atomic_flag busy_;
    std::atomic<float> master_{1.0f};
    std::array<Shared, kMaxVoices> shared_{};
    std::array<Owned, kMaxVoices> owned_{};
    uint64_t nextId_ = 1;
    int nextSlot_ = 0;
    std::vector<AudioClipPtr> retained_;
    bool output_ = false;
    // Callback thread only.
    std::array<Shared, kMaxVoices> copy_{};
    std::array<Cursor, kMaxVoices> cursors_{};
};

} // namespace engine
