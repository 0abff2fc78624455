/*
 * Opens SDL's audio output for a mixer function and falls back to a silent driver when no real
 * output can be had. open() picks the driver, openWith() brings up the audio subsystem and one
 * device, and SDL then calls callback() on its own thread, which reaches the mixer and the
 * stream's shape through the object pointer. Those members may therefore change only while no
 * callback can run, which is why open() begins with close().
 */
#include "platform/desktop/AudioDevice.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace engine {

namespace {

bool envSet(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && v[0] != '\0';
}

// Probing real drivers with nothing behind them fills stderr with library noise, so look first.
bool soundOutputVisible() {
    std::error_code ec;
    if (envSet("PULSE_SERVER")) return true;
    if (std::filesystem::exists("/dev/snd", ec)) return true;
    if (envSet("XDG_RUNTIME_DIR")) {
        std::filesystem::path runtime = std::getenv("XDG_RUNTIME_DIR");
        if (std::filesystem::exists(runtime / "pulse" / "native", ec)) return true;
        if (std::filesystem::exists(runtime / "pipewire-0", ec)) return true;
    }
    return false;
}

} // namespace

AudioDevice::~AudioDevice() {
    close();
}

bool AudioDevice::open(Mixer mixer, int sampleRate, int channels, int bufferFrames) {
    close();
    error_.clear();
    mixer_ = std::move(mixer);
    // A driver named in the environment is final: the probe is skipped, and a failure is reported
    // instead of falling back to silence.
    const bool asked = envSet("SDL_AUDIODRIVER");
    if ((asked || soundOutputVisible()) && openWith(nullptr, sampleRate, channels, bufferFrames)) return true;
    if (asked) return false;
    // Empty when the first attempt was skipped. If it was made and failed but the dummy driver
    // opens, error_ still tells why.
    std::string realFailure = error_;
    // Nothing is heard through it, and closing a device waits out about three of its buffers:
    // a short buffer keeps the quit quick.
    constexpr int kSilentBufferFrames = 256;
    if (openWith("dummy", sampleRate, channels, std::min(bufferFrames, kSilentBufferFrames))) return true;
    if (!realFailure.empty()) error_ = realFailure + "; " + error_;
    return false;
}

bool AudioDevice::openWith(const char* driver, int sampleRate, int channels, int bufferFrames) {
    if (driver != nullptr) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    const bool initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The override would outlive this device; a later open decides afresh.
    if (driver != nullptr) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!initialised) {
        error_ = std::string("audio: ") + SDL_GetError();
        return false;
    }
    audioInitialised_ = true;
    SDL_AudioSpec want{};
    want.freq = sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = static_cast<Uint8>(channels);
    want.samples = static_cast<Uint16>(bufferFrames);
    want.callback = &AudioDevice::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts to whatever the hardware takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        error_ = std::string("audio: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioInitialised_ = false;
        return false;
    }
    // SDL opens devices paused, so the callback finds the rate and channel count already set on
    // its first run.
    sampleRate_ = have.freq;
    channels_ = have.channels;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioDevice::close() {
    // Closing the device ends the callbacks, so it comes before the subsystem quits. The reset
    // members make a repeated close() do nothing.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    device_ = 0;
    if (audioInitialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioInitialised_ = false;
}

void AudioDevice::callback(void* self, Uint8* stream, int length) {
    auto* device = static_cast<AudioDevice*>(self);
    std::memset(stream, 0, static_cast<std::size_t>(length));
    if (!device->mixer_ || device->channels_ <= 0) return;
    // length is in bytes: 8192 bytes hold 2048 floats, which is 1024 stereo frames.
    const int samples = length / static_cast<int>(sizeof(float));
    device->mixer_(reinterpret_cast<float*>(stream), samples / device->channels_, device->channels_,
                   device->sampleRate_);
}

} // namespace engine
