/*
 * Opens the audio device on a machine without sound hardware and checks that it falls back to the
 * dummy driver, prints nothing and still pulls cleared buffers from the callback.
 */
#include "platform/desktop/AudioDevice.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <unistd.h>

namespace engine {
namespace {

TEST(AudioDeviceTest, FallsBackToTheDummyDriverQuietlyWithoutSoundOutput) {
    if (std::filesystem::exists("/dev/snd")) GTEST_SKIP() << "this machine has sound hardware";
    // Hide any sound server, as on a build server.
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("PULSE_SERVER");
    unsetenv("XDG_RUNTIME_DIR");

    // Atomic because the callback may run on another thread while the test reads them.
    std::atomic<int> calls{0};
    std::atomic<int> lastFrames{0}, lastChannels{0};
    std::atomic<bool> zeroed{true};
    AudioDevice audio;

    // Watch stderr while opening: nothing may be printed.
    std::fflush(stderr);
    std::FILE* capture = std::tmpfile();
    ASSERT_NE(capture, nullptr);
    // Redirects the descriptor itself, so that output from C libraries is caught as well; saved
    // restores it afterwards.
    int saved = dup(fileno(stderr));
    dup2(fileno(capture), fileno(stderr));
    std::atomic<int> lastRate{0};
    bool opened = audio.open([&](float* samples, int frames, int channels, int sampleRate) {
        for (int i = 0; i < frames * channels; ++i)
            if (samples[i] != 0) zeroed = false;
        samples[0] = 0.5f; // touched by us; the next buffer must arrive cleared again
        lastFrames = frames;
        lastChannels = channels;
        lastRate = sampleRate;
        // Raised last, so once the wait below sees two calls the values stored above are in place.
        ++calls;
    });
    std::fflush(stderr);
    dup2(saved, fileno(stderr));
    close(saved);
    // Both descriptors share one file offset, so the position shows how much was written.
    long printed = std::ftell(capture);
    std::fclose(capture);

    ASSERT_TRUE(opened) << audio.error();
    EXPECT_STREQ(audio.driver(), "dummy");
    EXPECT_EQ(printed, 0);
    EXPECT_EQ(audio.channels(), 2);

    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    // Only the second buffer can show that the 0.5 was cleared.
    while (calls < 2 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GE(calls.load(), 2) << "the mixer is pulled even without a device";
    EXPECT_EQ(lastChannels.load(), 2);
    EXPECT_GT(lastFrames.load(), 0);
    EXPECT_EQ(lastRate.load(), audio.sampleRate());
    EXPECT_TRUE(zeroed.load());
    audio.close();
    EXPECT_FALSE(audio.isOpen());
}

} // namespace
} // namespace engine
