/*
 * Checks what a source sounds like and what it reports about itself. The two sides run on separate
 * clocks: Mix pulls samples and moves the position in the sound, while Step and Run move game
 * time, which isPlaying() and time() follow. A test that needs a sound finished on both sides
 * therefore advances both. Expected peaks are plain products and sums of clip level and gains,
 * kept low enough for the mixer to pass them unchanged.
 */
#include "AudioProbe.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Headless.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using namespace audio_probe;

namespace {

class Sound : public ::testing::Test {
protected:
    void SetUp() override {
        r.Load([&](Scene& s) {
            // The two sources sit on separate objects, so the speaker can be switched off or
            // destroyed without touching b.
            speaker = &s.CreateObject("speaker");
            a = speaker->AddComponent<AudioSource>();
            b = s.CreateObject("other").AddComponent<AudioSource>();
        });
    }
    AudioMixer& mixer() { return r.world().Service<AudioMixer>(); }

    HeadlessRunner r;
    GameObject* speaker = nullptr;
    AudioSource* a = nullptr;
    AudioSource* b = nullptr;
};

} // namespace

TEST_F(Sound, NothingPlayingMixesSilence) {
    Block out = Mix(mixer(), 512, 2);
    EXPECT_EQ(out.sounding(), 0);
    EXPECT_FALSE(a->isPlaying());
}

TEST_F(Sound, OneShotSoundsForItsLengthAtAnyOutputRate) {
    // A 0.1 s clip at 48 kHz lasts 0.1 s of output whatever rate the device runs at.
    for (int outRate : {48000, 44100, 22050, 96000}) {
        SCOPED_TRACE(outRate);
        a->PlayOneShot(Level(0.25f, 0.1));
        const int expected = outRate / 10;
        // At 44100 the clip spans 4410 output frames. The block stops two short, as interpolation
        // may alter the very end.
        Block first = Mix(mixer(), expected - 2, 1, outRate);
        EXPECT_EQ(first.sounding(), expected - 2);
        EXPECT_NEAR(first.samples.front(), 0.25f, 1e-6f);
        Block rest = Mix(mixer(), 256, 1, outRate);
        EXPECT_LE(rest.sounding(), 3); // the last frames, where the end is interpolated
        EXPECT_EQ(Mix(mixer(), 256, 1, outRate).sounding(), 0);
        // Mixing used up the samples, but the source ends by game time, so that has to pass as
        // well before the next rate.
        r.Run(0.1f);
    }
}

TEST_F(Sound, OverlappingOneShotsAreLouderThanOne) {
    struct Case {
        const char* name;
        bool otherSource;
    };
    for (Case c : {Case{"same source", false}, Case{"two sources", true}}) {
        SCOPED_TRACE(c.name);
        AudioClipPtr clip = Level(0.25f, 0.2);
        a->PlayOneShot(clip);
        EXPECT_NEAR(Mix(mixer(), 480).peak(), 0.25f, 1e-6f);
        (c.otherSource ? b : a)->PlayOneShot(clip);
        // The first has played on, so the two overlap until it ends.
        Block both = Mix(mixer(), 480);
        // Two voices at 0.25 add up to 0.5. The clip has 9600 frames and only 480 were mixed
        // before, so the first is still sounding.
        EXPECT_NEAR(both.samples.front(), 0.5f, 1e-6f);
        a->Stop();
        b->Stop();
    }
    // A real effect too: two copies started together measure louder than one.
    ClipLibrary& lib = r.world().Service<ClipLibrary>();
    a->PlayOneShot(lib.Find("uang"));
    const float one = Mix(mixer(), 4800).rms();
    a->Stop();
    a->PlayOneShot(lib.Find("uang"));
    a->PlayOneShot(lib.Find("uang"));
    const float two = Mix(mixer(), 4800).rms();
    EXPECT_GT(one, 0.01f);
    // Identical copies in step would double the loudness; 1.5 leaves room for loud sums being
    // bent.
    EXPECT_GT(two, one * 1.5f);
}

TEST_F(Sound, StopEndsTheClipAndEveryOneShot) {
    struct Case {
        const char* name;
        bool main;
        int oneShots;
    };
    for (Case c : {Case{"clip", true, 0}, Case{"one-shots", false, 3}, Case{"both", true, 2}}) {
        SCOPED_TRACE(c.name);
        a->setClip(Level(0.1f, 1.0));
        a->setLoop(true);
        b->PlayOneShot(Level(0.05f, 1.0)); // another source's sound survives
        // In the one-shots case the clip is set but never started, so isPlaying() rests on the
        // one-shots alone.
        if (c.main) a->Play();
        for (int i = 0; i < c.oneShots; ++i)
            a->PlayOneShot(Level(0.1f, 1.0));
        r.Step();
        EXPECT_TRUE(a->isPlaying());
        EXPECT_GT(Mix(mixer(), 256).peak(), 0.09f);
        a->Stop();
        EXPECT_FALSE(a->isPlaying());
        EXPECT_EQ(a->time(), 0.0f);
        Block after = Mix(mixer(), 256);
        // What remains is exactly b's level, so nothing of a is left and b was not disturbed.
        EXPECT_NEAR(after.peak(), 0.05f, 1e-6f);
        EXPECT_TRUE(b->isPlaying());
        b->Stop();
        EXPECT_EQ(Mix(mixer(), 256).sounding(), 0);
    }
}

TEST_F(Sound, LoopPlaysPastTheClipLengthAndOneTimeDoesNot) {
    for (bool loop : {true, false}) {
        SCOPED_TRACE(loop);
        a->setClip(Level(0.2f, 0.1));
        a->setLoop(loop);
        a->Play();
        // 48000 frames are ten passes of the 4800-frame clip. Looping must fill them without a
        // silent sample, while a single play fills only the first tenth.
        Block tenLengths = Mix(mixer(), 48000);
        Block next = Mix(mixer(), 4800);
        // Moves game time by ten lengths too; the looping source's time() must wrap and stay below
        // 0.1.
        r.Run(1.0f);
        if (loop) {
            EXPECT_EQ(tenLengths.sounding(), 48000);
            EXPECT_EQ(next.sounding(), 4800);
            EXPECT_TRUE(a->isPlaying());
            EXPECT_GE(a->time(), 0.0f);
            EXPECT_LT(a->time(), 0.1f);
        } else {
            EXPECT_EQ(tenLengths.sounding(), 4800);
            EXPECT_EQ(next.sounding(), 0);
            EXPECT_FALSE(a->isPlaying());
        }
        a->Stop();
    }
}

TEST_F(Sound, LoopSwitchedOffEndsAtTheEndOfThePass) {
    a->setClip(Level(0.2f, 0.5));
    a->setLoop(true);
    a->Play();
    // Passes last 0.5 s, so the third ends at 1.5 s. The checks below fall at 1.45 s, still
    // playing, and 1.55 s, ended.
    r.Run(1.2f); // into the third pass
    a->setLoop(false);
    EXPECT_TRUE(a->isPlaying());
    r.Run(0.25f);
    EXPECT_TRUE(a->isPlaying());
    r.Run(0.1f);
    EXPECT_FALSE(a->isPlaying());
}

TEST_F(Sound, VolumeScalesEverythingTheSourcePlays) {
    struct Case {
        float volume;
        float scale;
        float master;
        float level; // of a 0.5 clip
    };
    // The level is 0.5 times volume, scale and master: three halves give 0.0625. Volume is held
    // within 0 to 1, so 3 acts as 1 and -1 as 0.
    const Case cases[] = {
        {1.0f, 1.0f, 1.0f, 0.5f},    {0.5f, 1.0f, 1.0f, 0.25f}, {1.0f, 0.5f, 1.0f, 0.25f},
        {0.5f, 0.5f, 0.5f, 0.0625f}, {0.0f, 1.0f, 1.0f, 0.0f},  {1.0f, 0.0f, 1.0f, 0.0f},
        {1.0f, 1.0f, 0.0f, 0.0f},    {3.0f, 1.0f, 1.0f, 0.5f},  {-1.0f, 1.0f, 1.0f, 0.0f},
    };
    AudioClipPtr clip = Level(0.5f, 1.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.volume << " " << c.scale << " " << c.master);
        a->setVolume(c.volume);
        mixer().setMasterVolume(c.master);
        a->PlayOneShot(clip, c.scale);
        EXPECT_NEAR(Mix(mixer(), 256).peak(), c.level, 1e-6f);
        EXPECT_TRUE(a->isPlaying()); // a silent voice still plays
        a->Stop();
    }
}

TEST_F(Sound, VolumeChangesReachVoicesAlreadyPlaying) {
    a->setClip(Level(0.5f, 1.0));
    a->Play();
    a->PlayOneShot(Level(0.25f, 1.0), 0.5f);
    // The clip gives 0.5 and the one-shot 0.25 * 0.5, together 0.625. Halving the source's volume
    // halves both, to 0.3125.
    EXPECT_NEAR(Mix(mixer(), 256).peak(), 0.625f, 1e-6f);
    a->setVolume(0.5f);
    EXPECT_NEAR(Mix(mixer(), 256).peak(), 0.3125f, 1e-6f);
    a->setVolume(0.0f);
    EXPECT_EQ(Mix(mixer(), 256).sounding(), 0);
    // The next one-shot plays at the new volume too.
    a->setVolume(0.5f);
    // Clears the earlier voices so that the peak below belongs to the new one-shot alone.
    a->Stop();
    a->PlayOneShot(Level(0.5f, 1.0));
    EXPECT_NEAR(Mix(mixer(), 256).peak(), 0.25f, 1e-6f);
}

TEST_F(Sound, IsPlayingFollowsSteppedFrames) {
    struct Case {
        double length;
        float dt;
        // The first frame whose total time reaches the length: 0.3 s at 60 frames a second takes
        // 18, and 0.01 s is already over after one.
        int framesToEnd;
    };
    const Case cases[] = {
        {0.3, 1.0f / 60.0f, 18}, {0.5, 0.1f, 5}, {1.0, 1.0f / 30.0f, 30}, {0.01, 1.0f / 60.0f, 1}};
    for (bool oneShot : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << (oneShot ? "one-shot " : "clip ") << c.length << " s at " << c.dt);
            AudioClipPtr clip = Level(0.1f, c.length);
            ASSERT_NEAR(clip->length(), c.length, 1e-6);
            if (oneShot) {
                a->PlayOneShot(clip);
            } else {
                a->setClip(clip);
                a->Play();
            }
            EXPECT_TRUE(a->isPlaying());
            r.Step(c.framesToEnd - 1, c.dt);
            EXPECT_TRUE(a->isPlaying());
            // time() reports the clip only; one-shots do not move it.
            if (!oneShot) {
                EXPECT_NEAR(a->time(), (c.framesToEnd - 1) * c.dt, 1e-4);
            }
            r.Step(1, c.dt);
            EXPECT_FALSE(a->isPlaying());
            EXPECT_EQ(a->time(), 0.0f);
        }
    }
}

TEST_F(Sound, EndsOnTheFrameThatReachesItsLength) {
    // Steps of an eighth add up to the length exactly: that frame is past the end.
    AudioClipPtr clip = Level(0.1f, 0.5);
    a->setClip(clip);
    a->Play();
    // One source plays the clip and the other a one-shot, so both kinds are held to the same
    // boundary.
    b->PlayOneShot(clip);
    r.Step(3, 0.125f);
    EXPECT_TRUE(a->isPlaying());
    EXPECT_TRUE(b->isPlaying());
    r.Step(1, 0.125f);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FALSE(b->isPlaying());
}

TEST_F(Sound, IsPlayingLastsAsLongAsTheLongestOneShot) {
    a->setClip(Level(0.1f, 0.2));
    a->Play();
    a->PlayOneShot(Level(0.1f, 0.5));
    a->PlayOneShot(Level(0.1f, 0.3));
    // Past the clip at 0.2 and the shorter one-shot at 0.3, but before the longer one ends at 0.5.
    r.Run(0.45f);
    EXPECT_TRUE(a->isPlaying());
    EXPECT_EQ(a->time(), 0.0f); // the clip itself has ended
    r.Run(0.1f);
    EXPECT_FALSE(a->isPlaying());
}

TEST_F(Sound, PlayRestartsTheClipFromItsStart) {
    a->setClip(Ramp(0.5f, 48000));
    a->Play();
    // Half of the 48000-frame ramp is consumed, so the next sample reads 0.5 * 24000 / 48000 =
    // 0.25.
    Mix(mixer(), 24000);
    EXPECT_NEAR(Mix(mixer(), 1).samples[0], 0.25f, 1e-3f);
    r.Run(0.5f);
    EXPECT_NEAR(a->time(), 0.5f, 0.02f);
    a->Play();
    EXPECT_EQ(a->time(), 0.0f);
    // The ramp starts at 0, so a low value means the mixer went back too, not just time().
    EXPECT_NEAR(Mix(mixer(), 1).samples[0], 0.0f, 1e-3f);
    EXPECT_TRUE(a->isPlaying());
}

TEST_F(Sound, NewClipStopsTheOnePlaying) {
    a->setClip(Level(0.2f, 1.0));
    a->Play();
    a->setClip(Level(0.3f, 1.0));
    EXPECT_FALSE(a->isPlaying());
    // No frame has run since the clip was replaced, so the old voice must be silent at once.
    EXPECT_EQ(Mix(mixer(), 64).sounding(), 0);
    a->Play();
    EXPECT_NEAR(Mix(mixer(), 64).peak(), 0.3f, 1e-6f);
}

TEST_F(Sound, NothingToPlayPlaysNothing) {
    a->Play(); // no clip
    a->PlayOneShot(nullptr);
    // A clip without samples is treated like no clip: nothing starts.
    a->PlayOneShot(AudioClip::Create("empty", {}, kRate));
    EXPECT_FALSE(a->isPlaying());
    EXPECT_EQ(Mix(mixer(), 64).sounding(), 0);
}

TEST_F(Sound, InactiveOrDisabledSourcesAreSilent) {
    struct Case {
        const char* name;
        bool viaObject;
    };
    for (Case c : {Case{"object inactive", true}, Case{"component disabled", false}}) {
        SCOPED_TRACE(c.name);
        // The argument is the wanted state: false switches the source off, true brings it back.
        auto off = [&](bool on) { c.viaObject ? speaker->SetActive(on) : a->setEnabled(on); };
        a->setClip(Level(0.2f, 1.0));
        a->setLoop(true);
        a->Play();
        a->PlayOneShot(Level(0.2f, 1.0));
        off(false);
        EXPECT_FALSE(a->isPlaying());
        EXPECT_EQ(Mix(mixer(), 64).sounding(), 0);
        // Requests made while the source is off are dropped, not queued; the check after switching
        // back on would reveal a queued one.
        a->Play();
        a->PlayOneShot(Level(0.2f, 1.0));
        EXPECT_FALSE(a->isPlaying());
        EXPECT_EQ(Mix(mixer(), 64).sounding(), 0);
        // Coming back does not resume.
        off(true);
        EXPECT_FALSE(a->isPlaying());
        a->Play();
        EXPECT_TRUE(a->isPlaying());
        a->Stop();
    }
}

TEST_F(Sound, DestroyedSourcesAndUnloadedScenesFallSilent) {
    a->setClip(Level(0.2f, 1.0));
    a->setLoop(true);
    a->Play();
    b->PlayOneShot(Level(0.1f, 1.0));
    Destroy(&a->gameObject());
    // Mixed before the next frame, so the destroyed object's sound must stop immediately, leaving
    // b's 0.1.
    EXPECT_NEAR(Mix(mixer(), 64).peak(), 0.1f, 1e-6f);
    r.Step();
    AudioMixer* before = &mixer();
    // The mixer outlives the scene; the old scene's sounds do not.
    AudioSource* next = nullptr;
    // Replaces the scene that owns a and b, so neither pointer may be used afterwards. b's
    // one-second sound had hardly begun, so the silence below comes from the unloading.
    r.Load([&](Scene& s) { next = s.CreateObject("music").AddComponent<AudioSource>(); }, "Next");
    EXPECT_EQ(&mixer(), before);
    EXPECT_EQ(Mix(mixer(), 64).sounding(), 0);
    next->setClip(Level(0.3f, 1.0));
    next->Play();
    r.Step();
    EXPECT_NEAR(Mix(mixer(), 64).peak(), 0.3f, 1e-6f);
}

TEST_F(Sound, AFullMixerDropsTheNewSoundAndKeepsTheRest) {
    std::vector<AudioSource*> voices;
    // Loads a scene with one source more than the mixer has voices, in place of the fixture's.
    r.Load([&](Scene& s) {
        GameObject& pool = s.CreateObject("pool");
        for (int i = 0; i < AudioMixer::kMaxVoices + 1; ++i)
            voices.push_back(pool.AddComponent<AudioSource>());
    });
    // So faint that the full sum stays easy to read: the peak effectively counts voices, and one
    // too many or too few would shift it by 0.001, ten times the tolerance.
    AudioClipPtr clip = Level(0.001f, 1.0);
    for (AudioSource* v : voices)
        v->PlayOneShot(clip);
    for (int i = 0; i < AudioMixer::kMaxVoices; ++i)
        EXPECT_TRUE(voices[static_cast<size_t>(i)]->isPlaying()) << i;
    EXPECT_FALSE(voices.back()->isPlaying());
    EXPECT_NEAR(Mix(mixer(), 16).peak(), 0.001f * AudioMixer::kMaxVoices, 1e-4f);
    // Voices whose sound has ended are free again, and a new sound in a used voice starts at its start.
    Mix(mixer(), kRate);
    // The mix above ran the samples out; this ends the sounds in game time as well.
    r.Run(1.0f);
    voices.back()->PlayOneShot(Ramp(0.5f, 4800));
    EXPECT_TRUE(voices.back()->isPlaying());
    Block reused = Mix(mixer(), 4800);
    // A voice that kept its old position would not begin at the ramp's 0. The last sample, 0.5 *
    // 4799 / 4800, confirms that it plays through.
    EXPECT_EQ(reused.samples.front(), 0.0f);
    EXPECT_NEAR(reused.samples.back(), 0.5f, 1e-3f);
}
