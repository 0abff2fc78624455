/*
 * Measures the samples of the synthesized sound effects and music: peak level, pitch, quiet ends
 * and a clean loop. Some tests build a bare ClipLibrary, others take the one that a
 * HeadlessRunner's world serves, and one compares the two. A clip starts out as a name and a frame
 * count and gets its samples on first use, so the tests of that laziness must read ready() before
 * anything touches samples(). The AudioClip tests make clips by hand to check how bad input is
 * repaired.
 */
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Headless.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {

float peakOf(std::span<const float> s) {
    float p = 0;
    for (float v : s)
        p = std::max(p, std::fabs(v));
    return p;
}

// Sign changes per second between two times: twice the pitch of a plain tone.
double crossingsPerSecond(std::span<const float> s, double from, double to) {
    // Seconds become sample indices by truncation. The caller keeps both times inside the clip,
    // since the span is indexed without a check.
    const auto first = static_cast<size_t>(from * ClipLibrary::sampleRate);
    const auto last = static_cast<size_t>(to * ClipLibrary::sampleRate);
    int count = 0;
    // Starts one past the first sample so that i - 1 stays in the range. Zero counts as positive,
    // so a wave that touches zero from above and rises again adds nothing.
    for (size_t i = first + 1; i < last; ++i)
        if ((s[i - 1] < 0.0f) != (s[i] < 0.0f)) ++count;
    // An 880 Hz tone crosses zero about 176 times in 0.1 s, which gives 1760 here; the caller
    // halves it.
    return count / (to - from);
}

} // namespace

TEST(ClipLibrary, ClipsAreNamedAndTimedAtOnceAndSynthesizedOnlyWhenFirstUsed) {
    ClipLibrary lib;
    for (const auto* list : {&lib.effects(), &lib.music()})
        for (const AudioClipPtr& clip : *list) {
            EXPECT_FALSE(clip->ready()) << clip->name();
            EXPECT_GT(clip->frames(), 0) << clip->name();
        }
    AudioClipPtr coin = lib.Find("uang");
    // This samples() call is what makes the clip, and the result must hold as many samples as
    // frames() promised beforehand.
    EXPECT_EQ(coin->samples().size(), static_cast<size_t>(coin->frames()));
    EXPECT_TRUE(coin->ready());
    EXPECT_FALSE(lib.Find("notif")->ready()) << "one clip's use makes only that one";
    // Prepare makes the whole library, music included, where samples() above made a single clip.
    lib.Prepare();
    for (const AudioClipPtr& clip : lib.effects())
        EXPECT_TRUE(clip->ready()) << clip->name();
    EXPECT_TRUE(lib.music().front()->ready());
}

TEST(ClipLibrary, TonesSoundAtTheirPitchAndGlidesSweepBetweenTheirEnds) {
    ClipLibrary lib;
    struct Case {
        const char* clip;
        double from, to; // seconds into the clip
        double hertz;    // the mean pitch there
    };
    // The glide passes sqrt(420 * 980) = 641.6 Hz at its middle, so its halves average (641.6 -
    // 420) / ln(641.6 / 420) = 523 Hz and (980 - 641.6) / ln(980 / 641.6) = 799 Hz.
    const Case cases[] = {
        {"notif", 0.01, 0.11, 880.0},   // a sine at A5
        {"uang", 0.005, 0.065, 987.77}, // the softened square at B5
        // 420 Hz to 980 Hz over 0.14 s, exponentially: the mean pitch of each half.
        {"pickup", 0.0, 0.07, 523.0},
        {"pickup", 0.07, 0.14, 799.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clip) + " from " + std::to_string(c.from));
        const double hertz = crossingsPerSecond(lib.Find(c.clip)->samples(), c.from, c.to) / 2.0;
        // Crossings are whole numbers: over 0.1 s, one more or less moves the result by 5 Hz, well
        // within the 26.4 Hz allowed at 880 Hz.
        EXPECT_NEAR(hertz, c.hertz, c.hertz * 0.03);
    }
}

TEST(AudioClip, ADeferredClipIsMadeOnceWhoeverAsksFirst) {
    int made = 0;
    // Four frames at a rate of 8 give the 0.5 s checked below, known before the maker has run.
    AudioClipPtr clip = AudioClip::Deferred("later", 4, 8, 1, [&made] {
        ++made;
        return std::vector<float>{0.5f, NAN, 0.25f}; // one short, one not finite
    });
    EXPECT_EQ(clip->length(), 0.5f);
    EXPECT_FALSE(clip->ready());
    EXPECT_EQ(made, 0);
    std::vector<std::thread> readers;
    for (int i = 0; i < 4; ++i)
        readers.emplace_back([&clip] { clip->Prepare(); });
    // Joined before made is read, because made is a plain int written by whichever thread runs the
    // maker.
    for (auto& t : readers)
        t.join();
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(clip->ready());
    // The maker returns three values for four frames: the NaN turns into 0 and the missing last
    // sample is filled with 0.
    const std::vector<float> want{0.5f, 0.0f, 0.25f, 0.0f};
    EXPECT_TRUE(std::equal(want.begin(), want.end(), clip->samples().begin(), clip->samples().end()));
    EXPECT_EQ(made, 1);
}

TEST(ClipLibrary, EveryGameSoundExistsWithAPlausibleLength) {
    HeadlessRunner r;
    ClipLibrary& lib = r.world().Service<ClipLibrary>();
    struct Case {
        const char* name;
        float shortest;
        float longest;
    };
    const Case effects[] = {{"uang", 0.1f, 1.0f},        {"level up", 0.3f, 2.0f}, {"build", 0.05f, 1.0f},
                            {"build jadi", 0.3f, 2.0f},  {"pickup", 0.05f, 0.5f},  {"notif", 0.1f, 1.5f},
                            {"buang sampah", 0.1f, 1.0f}};
    for (const Case& c : effects) {
        SCOPED_TRACE(c.name);
        AudioClipPtr clip = lib.Find(c.name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name(), c.name);
        EXPECT_GE(clip->length(), c.shortest);
        EXPECT_LE(clip->length(), c.longest);
        EXPECT_EQ(clip->sampleRate(), ClipLibrary::sampleRate);
        // Audible, not clipping, and it starts and ends quietly so it does not click.
        const float peak = peakOf(clip->samples());
        EXPECT_GT(peak, 0.2f);
        EXPECT_LE(peak, 1.0f);
        auto s = clip->samples();
        EXPECT_LT(std::fabs(s.front()), 0.05f);
        EXPECT_LT(std::fabs(s.back()), 0.01f);
        // Compares pointers, so the list must hold the very clip that Find returned, not an equal
        // copy.
        EXPECT_NE(std::find_if(lib.effects().begin(), lib.effects().end(),
                               [&](const AudioClipPtr& e) { return e == clip; }),
                  lib.effects().end());
    }
    // Each row was found in the list above, so equal counts mean that the library has no effect
    // this table lacks.
    EXPECT_EQ(lib.effects().size(), std::size(effects));
}

TEST(ClipLibrary, MusicLoopsWithoutASeam) {
    HeadlessRunner r;
    ClipLibrary& lib = r.world().Service<ClipLibrary>();
    ASSERT_EQ(lib.music().size(), 1u);
    AudioClipPtr music = lib.Find("music");
    ASSERT_EQ(music, lib.music().front());
    EXPECT_GE(music->length(), 2.0f);
    EXPECT_LE(music->length(), 30.0f);
    auto s = music->samples();
    EXPECT_GT(peakOf(s), 0.1f);
    // Across the seam the wave moves no more than it does just before and after it.
    const size_t near = ClipLibrary::sampleRate / 200;
    float localStep = 0;
    for (size_t i = 1; i < near; ++i) {
        localStep = std::max(localStep, std::fabs(s[i] - s[i - 1]));
        localStep = std::max(localStep, std::fabs(s[s.size() - i] - s[s.size() - i - 1]));
    }
    // Without this, a flat wave would pass the next check as 0 <= 0.
    EXPECT_GT(localStep, 0.0f);
    EXPECT_LE(std::fabs(s.front() - s.back()), localStep * 1.5f);
    // No stretch of silence anywhere, the seam included.
    const size_t window = ClipLibrary::sampleRate / 20;
    // The index wraps, so a last window that runs past the end carries on into the start of the
    // clip, as playback does when looping.
    for (size_t at = 0; at < s.size(); at += window) {
        float p = 0;
        for (size_t i = 0; i < window; ++i)
            p = std::max(p, std::fabs(s[(at + i) % s.size()]));
        EXPECT_GT(p, 0.02f) << at;
    }
}

TEST(ClipLibrary, LookupIsExact) {
    HeadlessRunner r;
    ClipLibrary& lib = r.world().Service<ClipLibrary>();
    for (const char* name : {"Uang", "uang ", "levelup", "build_jadi", "", "unknown"})
        EXPECT_EQ(lib.Find(name), nullptr) << '"' << name << '"';
    // One name is the start of the other, so a lookup by prefix would mix them up.
    EXPECT_NE(lib.Find("build"), lib.Find("build jadi"));
}

TEST(ClipLibrary, MadeOncePerWorldAndTheSameEachRun) {
    HeadlessRunner first;
    AudioClipPtr a = first.world().Service<ClipLibrary>().Find("buang sampah");
    EXPECT_EQ(a, first.world().Service<ClipLibrary>().Find("buang sampah"));
    ClipLibrary again;
    AudioClipPtr b = again.Find("buang sampah");
    // Must stop the test on a mismatch: the three-iterator std::equal below takes it for granted
    // that b is as long as a.
    ASSERT_EQ(a->frames(), b->frames());
    EXPECT_TRUE(std::equal(a->samples().begin(), a->samples().end(), b->samples().begin()));
}

TEST(AudioClip, ShapeAndSamplesAreSanitised) {
    struct Case {
        const char* name;
        std::vector<float> samples;
        int rate;
        int channels;
        int frames;
        int wantRate;
        int wantChannels;
    };
    const float nan = std::nanf("");
    const float inf = INFINITY;
    // Five samples in two channels make two whole frames, so the fifth is dropped. A rate or
    // channel count of 0 becomes 1.
    const Case cases[] = {
        {"mono", {0.1f, 0.2f, 0.3f, 0.4f}, 4, 1, 4, 4, 1},
        {"stereo", {0.1f, 0.2f, 0.3f, 0.4f}, 2, 2, 2, 2, 2},
        {"partial frame", {0.1f, 0.2f, 0.3f, 0.4f, 0.5f}, 2, 2, 2, 2, 2},
        {"no rate", {0.1f, 0.2f}, 0, 1, 2, 1, 1},
        {"no channels", {0.1f, 0.2f}, 2, 0, 2, 2, 1},
        {"not finite", {nan, inf, -inf, 0.5f}, 4, 1, 4, 4, 1},
        {"empty", {}, 8, 1, 0, 8, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioClipPtr clip = AudioClip::Create(c.name, c.samples, c.rate, c.channels);
        EXPECT_EQ(clip->frames(), c.frames);
        EXPECT_EQ(clip->sampleRate(), c.wantRate);
        EXPECT_EQ(clip->channels(), c.wantChannels);
        EXPECT_EQ(clip->samples().size(), static_cast<size_t>(c.frames * c.wantChannels));
        EXPECT_DOUBLE_EQ(clip->lengthAsDouble(), static_cast<double>(c.frames) / c.wantRate);
        for (float s : clip->samples())
            EXPECT_TRUE(std::isfinite(s));
    }
    // With the channel count left out the clip is mono: 3 frames at a rate of 2 last 1.5 s.
    EXPECT_EQ(AudioClip::Create("n", {0, 0, 0}, 2)->length(), 1.5f);
}
