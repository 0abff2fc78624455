#pragma once
// Sound output: SDL's audio device pulling float samples from a mixer function. Machines without
// sound hardware or a sound server get SDL's "dummy" driver, which runs the mixer at the real
// rate and plays nothing.
#include <SDL.h>

#include <functional>
#include <string>

namespace engine {

class AudioDevice {
public:
    // Fills frames * channels interleaved samples in [-1, 1]; the buffer arrives zeroed.
    // Runs on SDL's audio thread: guard shared state with lock()/unlock().
    using Mixer = std::function<void(float* samples, int frames, int channels, int sampleRate)>;

    AudioDevice() = default;
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool open(Mixer mixer, int sampleRate = 48000, int channels = 2, int bufferFrames = 1024);
    void close();
    bool isOpen() const { return device_ != 0; }
    const std::string& error() const { return error_; }

    const char* driver() const { return isOpen() ? SDL_GetCurrentAudioDriver() : nullptr; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }

    void lock() {
        if (device_ != 0) SDL_LockAudioDevice(device_);
    }
    void unlock() {
        if (device_ != 0) SDL_UnlockAudioDevice(device_);
    }

private:
    static void callback(void* self, Uint8* stream, int length);
    bool openWith(const char* driver, int sampleRate, int channels, int bufferFrames);

    Mixer mixer_;
    SDL_AudioDeviceID device_ = 0;
    bool audioInitialised_ = false;
    int sampleRate_ = 0;
    int channels_ = 0;
    std::string error_;
};

} // namespace engine
