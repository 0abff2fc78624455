/*
 * Plays many sources at once and inspects the blocks the mixer produces: their range, channel
 * layout, handling of bad arguments and behaviour under a second thread. The tests call Mix
 * themselves, in the place of an audio device, so sound advances only when a block is pulled,
 * while Step moves game time. The fixture's 64 sources share one object and one mixer.
 */
#include "AudioProbe.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Headless.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

using namespace engine;
using namespace audio_probe;

namespace {

class Mixing : public ::testing::Test {
protected:
    void SetUp() override {
        r.Load([&](Scene& s) {
            GameObject& o = s.CreateObject("voices");
            for (int i = 0; i < 64; ++i)
                sources.push_back(o.AddComponent<AudioSource>());
        });
    }
    AudioMixer& mixer() { return r.world().Service<AudioMixer>(); }

    HeadlessRunner r;
    std::vector<AudioSource*> sources;
};

// The test is negated so that NaN, which fails both comparisons, counts as out of range.
bool inRange(const Block& b) {
    for (float s : b.samples)
        if (!(s >= -1.0f && s <= 1.0f)) return false;
    return true;
}

} // namespace

TEST_F(Mixing, OutputStaysWithinUnitRangeAndGrowsWithLoad) {
    // Quiet sums pass untouched; loud ones bend below 1 and still rank by loudness.
    struct Case {
        int voices;
        float level;
    };
    // The sums are 0.3, 0.6, 0.9, 1.2, 2.4, 19.2 and 57.6 (negative). The first two pass unchanged
    // and the rest are bent. Positive cases must stay in rising order, because each bent one is
    // compared with the peak before it.
    const Case cases[] = {{1, 0.3f}, {2, 0.3f}, {3, 0.3f}, {4, 0.3f}, {8, 0.3f}, {64, 0.3f}, {64, -0.9f}};
    float previous = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.voices << " x " << c.level);
        AudioClipPtr clip = Level(c.level, 0.1);
        for (int i = 0; i < c.voices; ++i)
            sources[static_cast<size_t>(i)]->PlayOneShot(clip);
        Block out = Mix(mixer(), 256, 2);
        EXPECT_TRUE(inRange(out));
        const float sum = c.voices * std::fabs(c.level);
        if (sum <= 0.8f) {
            EXPECT_NEAR(out.peak(), sum, 1e-5f);
        } else if (c.level > 0) {
            EXPECT_GT(out.peak(), previous);
            EXPECT_LT(out.peak(), 1.0f + 1e-6f);
        } else {
            EXPECT_NEAR(out.samples.front(), -out.peak(), 1e-6f); // the sign survives
        }
        previous = out.peak();
        // Frees the voices, so the next case's sum holds only its own.
        for (AudioSource* s : sources)
            s->Stop();
    }
}

TEST_F(Mixing, EveryGameClipAtOnceStaysInRange) {
    ClipLibrary& lib = r.world().Service<ClipLibrary>();
    // Four copies of each effect plus the music must fit the 64 sources, which allows at most 15
    // effects in the library.
    size_t i = 0;
    for (int copies = 0; copies < 4; ++copies)
        for (const AudioClipPtr& clip : lib.effects())
            sources[i++]->PlayOneShot(clip);
    sources[i]->setClip(lib.music().front());
    sources[i]->setLoop(true);
    sources[i]->Play();
    Block out = Mix(mixer(), 48000, 2);
    EXPECT_TRUE(inRange(out));
    // Shows that the sum really left the range that passes unchanged; otherwise the range check
    // would prove little.
    EXPECT_GT(out.peak(), 0.8f);
}

TEST_F(Mixing, DeferredClipsAreMadeOnTheGameThreadOnceADeviceListens) {
    const auto deferred = [](float level) {
        // The inner lambda copies level because it runs later, when this call has long returned.
        // It yields 480 samples, matching the frame count declared here.
        return AudioClip::Deferred("deferred", 480, kRate, 1,
                                   [level] { return std::vector<float>(480, level); });
    };
    AudioClipPtr early = deferred(0.25f);
    sources[0]->PlayOneShot(early);
    r.Step();
    EXPECT_FALSE(early->ready()) << "no device, no samples";
    mixer().AttachOutput();
    EXPECT_TRUE(mixer().outputAttached());
    EXPECT_TRUE(early->ready()) << "a clip already played is made as the device comes";
    // Left playing, it would lift the final peak from 0.5 to 0.75.
    sources[0]->Stop();
    AudioClipPtr late = deferred(0.5f);
    sources[1]->PlayOneShot(late);
    EXPECT_TRUE(late->ready()) << "made as it starts, before the device's thread reads it";
    EXPECT_NEAR(Mix(mixer(), 240).peak(), 0.5f, 1e-6f);
}

TEST_F(Mixing, MonoClipsFillEveryOutputChannel) {
    // A ramp differs from frame to frame, so equal pairs cannot come from spreading successive
    // mono samples over the channels, as they could with a constant level.
    sources[0]->PlayOneShot(Ramp(0.5f, 4800));
    Block out = Mix(mixer(), 1000, 2);
    for (size_t f = 0; f < 1000; ++f)
        ASSERT_EQ(out.samples[2 * f], out.samples[2 * f + 1]) << f;
    EXPECT_GT(out.samples[1998], 0.0f);
}

TEST_F(Mixing, StereoClipsKeepTheirChannels) {
    // Interleaved left and right: 960 values make 480 frames.
    std::vector<float> lr;
    for (int f = 0; f < 480; ++f) {
        lr.push_back(0.25f);
        lr.push_back(-0.5f);
    }
    sources[0]->PlayOneShot(AudioClip::Create("wide", std::move(lr), kRate, 2));
    Block out = Mix(mixer(), 100, 2);
    EXPECT_FLOAT_EQ(out.samples[0], 0.25f);
    EXPECT_FLOAT_EQ(out.samples[1], -0.5f);
}

TEST_F(Mixing, BadRequestsWriteSilenceOrNothing) {
    sources[0]->PlayOneShot(Level(0.5f, 1.0));
    // The helper fills its block with 123 first, so zeros here were written by the mixer.
    Block noRate = Mix(mixer(), 64, 2, 0);
    EXPECT_EQ(noRate.sounding(), 0);
    mixer().Mix(nullptr, 64, 2, kRate);
    std::vector<float> untouched(4, 7.0f);
    mixer().Mix(untouched.data(), 0, 2, kRate);
    mixer().Mix(untouched.data(), 2, 0, kRate);
    EXPECT_EQ(untouched, std::vector<float>(4, 7.0f));
    // The voice is still there and at its level after the refused requests.
    EXPECT_NEAR(Mix(mixer(), 64).peak(), 0.5f, 1e-6f);
}

TEST_F(Mixing, CallbackThreadMixesWhileTheGameChangesVoices) {
    std::atomic<bool> stop{false};
    // The callback only sets this flag; the assertion is made on the test's own thread after the
    // join.
    std::atomic<bool> bad{false};
    std::atomic<long> blocks{0};
    AudioMixer& m = mixer();
    std::thread callback([&] {
        std::vector<float> buf(256 * 2);
        while (!stop.load()) {
            m.Mix(buf.data(), 256, 2, 48000);
            for (float s : buf)
                if (!(s >= -1.0f && s <= 1.0f)) bad = true;
            blocks.fetch_add(1);
        }
    });
    AudioClipPtr clip = Level(0.4f, 0.05);
    ClipLibrary& lib = r.world().Service<ClipLibrary>();
    for (int frame = 0; frame < 400; ++frame) {
        // 400 frames go round the 64 sources at least six times, so sounds are started on sources
        // that may still be playing.
        AudioSource* s = sources[static_cast<size_t>(frame % 64)];
        s->PlayOneShot(frame % 3 ? clip : lib.effects()[static_cast<size_t>(frame % 7)]);
        s->setVolume(static_cast<float>(frame % 10) / 10.0f);
        if (frame % 5 == 0) sources[static_cast<size_t>((frame * 7) % 64)]->Stop();
        if (frame % 50 == 0) {
            sources[0]->setClip(lib.music().front());
            sources[0]->setLoop(frame % 100 == 0);
            sources[0]->Play();
        }
        r.Step();
    }
    // Guarantees that some blocks were mixed and checked even if the game loop finished first.
    while (blocks.load() < 10)
        std::this_thread::yield();
    stop = true;
    // The thread uses locals by reference and must end before they do; destroying a joinable
    // thread would also terminate the program.
    callback.join();
    EXPECT_FALSE(bad.load());
}
