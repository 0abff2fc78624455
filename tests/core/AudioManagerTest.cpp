/*
 * Runs the sound service in a headless scene and checks its three outputs: looping music,
 * overlapping one-shots on a pool of voices, and an exclusive effect channel that plays one clip
 * at a time. The fixture builds the scene inside Load and steps once, so each test begins with the
 * startup work done. Clips are silent but have exact lengths, so simulated time alone decides when
 * a voice falls idle again.
 */
#include "core/AudioManager.h"

#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Headless.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// At 1000 samples a second one sample is a millisecond, so 0.25 s gives 250 samples. The cast
// drops any fraction of a sample.
AudioClipPtr Silence(const char* name, float seconds) {
    return AudioClip::Create(name, std::vector<float>(static_cast<size_t>(seconds * 1000), 0.0f), 1000);
}

// The sound service with its three scene sources and clips of known lengths.
class Sound : public ::testing::Test {
protected:
    void SetUp() override {
        r.Load([this](Scene& s) {
            GameObject& obj = s.CreateObject("AudioManager");
            audio = obj.AddComponent<AudioManager>();
            bg = s.CreateObject("Music").AddComponent<AudioSource>();
            fx = s.CreateObject("Fx").AddComponent<AudioSource>();
            fx2 = s.CreateObject("Fx2").AddComponent<AudioSource>();
            audio->audioSourceBg = bg;
            audio->audioSourceFx = fx;
            audio->audioSourceFx2 = fx2;
            audio->listBg = {Silence("music", 4.0f)};
            audio->listFx = {Silence("build", 1.0f), Silence("uang", 0.5f), Silence("pickup", 0.25f)};
        });
        r.Step();
    }
    // Finds the pool voices only, because the three scene sources sit on objects of their own.
    std::vector<AudioSource*> Voices() {
        std::vector<AudioSource*> v;
        audio->gameObject().GetComponents(v);
        return v;
    }
    int PlayingVoices() {
        int n = 0;
        for (AudioSource* v : Voices())
            n += v->isPlaying() ? 1 : 0;
        return n;
    }

    HeadlessRunner r;
    AudioManager* audio = nullptr;
    AudioSource *bg = nullptr, *fx = nullptr, *fx2 = nullptr;
};

TEST_F(Sound, MakesItsHundredVoicesAtCreationAndStartsTheFirstTrackLooping) {
    EXPECT_EQ(Voices().size(), 100u);
    EXPECT_EQ(audio->idleFxVoices(), 100);
    ASSERT_TRUE(bg->isPlaying());
    EXPECT_EQ(bg->clip()->name(), "music");
    EXPECT_TRUE(bg->loop());
    r.Run(10.0f);
    EXPECT_TRUE(bg->isPlaying());
}

TEST_F(Sound, MusicIndexOutsideTheListPlaysNothing) {
    // The music already plays from startup, so it is stopped first; otherwise a refused index
    // could not be told from a track still running.
    bg->Stop();
    audio->PlayBg(1);
    audio->PlayBg(-1);
    EXPECT_FALSE(bg->isPlaying());
}

TEST_F(Sound, OneShotsOverlapOnTheirOwnVoicesAndComeBackAfterTheClip) {
    audio->PlayFx("uang");
    audio->PlayFx("uang");
    EXPECT_EQ(PlayingVoices(), 2);
    EXPECT_EQ(audio->idleFxVoices(), 98);
    r.Run(0.6f);
    EXPECT_EQ(PlayingVoices(), 0);
    EXPECT_EQ(audio->idleFxVoices(), 100);
}

TEST_F(Sound, AHundredAndFirstOneShotIsSkippedWhileEveryVoiceIsBusy) {
    // No step runs inside the loop, so no clip can finish: the first 100 requests empty the pool
    // and the last one finds no voice.
    for (int i = 0; i < 101; ++i)
        audio->PlayFx("build");
    EXPECT_EQ(PlayingVoices(), 100);
    EXPECT_EQ(audio->idleFxVoices(), 0);
    r.Run(1.1f);
    EXPECT_EQ(audio->idleFxVoices(), 100);
    audio->PlayFx("uang");
    EXPECT_EQ(PlayingVoices(), 1);
}

TEST_F(Sound, NamesMustMatchExactly) {
    // Two of these differ from "uang" only by a capital or a trailing space, so a lookup that
    // ignored case or trimmed would fail here.
    for (const char* name : {"Uang", "uang ", "", "level up"}) {
        audio->PlayFx(name);
        audio->PlayFx2(name);
    }
    EXPECT_EQ(PlayingVoices(), 0);
    EXPECT_FALSE(fx2->isPlaying());
    EXPECT_EQ(audio->idleFxVoices(), 100);
}

TEST_F(Sound, ExclusiveChannelDropsRequestsWhileBusyAndRepeatsWhenAskedEveryFrame) {
    int starts = 0;
    float last = 0;
    bool wasPlaying = false;
    for (int frame = 0; frame < 180; ++frame) { // 3 s at 60 frames a second
        audio->PlayFx2("build");
        if (frame == 30) audio->PlayFx2("uang"); // dropped: "build" is playing
        const bool playing = fx2->isPlaying();
        // A start shows either as silence turning to sound or as the play time jumping back, which
        // catches a restart with no silent frame between. The 1 s clip starts at about 0, 1 and 2
        // s, hence 3.
        if (playing && (!wasPlaying || fx2->time() < last)) ++starts;
        EXPECT_EQ(fx2->clip()->name(), "build");
        wasPlaying = playing;
        last = fx2->time();
        r.Step();
    }
    EXPECT_EQ(starts, 3);
    EXPECT_FALSE(fx2->loop());
}

TEST_F(Sound, StopEndsTheExclusiveChannelAndIsHarmlessWhenIdle) {
    audio->StopFx2();
    EXPECT_FALSE(fx2->isPlaying());
    audio->PlayFx2("build");
    ASSERT_TRUE(fx2->isPlaying());
    audio->StopFx2();
    EXPECT_FALSE(fx2->isPlaying());
    // No step runs after the stop, so the channel has to be free for another clip at once.
    audio->PlayFx2("pickup");
    EXPECT_EQ(fx2->clip()->name(), "pickup");
    EXPECT_TRUE(fx2->isPlaying());
}

TEST_F(Sound, EffectVolumeReachesEveryVoiceIdleOrPlaying) {
    audio->PlayFx("build");
    audio->SetVolumeFx(0.5f);
    for (AudioSource* v : Voices())
        EXPECT_EQ(v->volume(), 0.5f);
    EXPECT_EQ(fx->volume(), 0.5f);
    EXPECT_EQ(fx2->volume(), 0.5f);
    EXPECT_EQ(bg->volume(), 1.0f);
    audio->SetVolumeBg(0.25f);
    EXPECT_EQ(bg->volume(), 0.25f);
}

TEST_F(Sound, ASecondServiceDestroysItsOwnObjectWithoutMakingVoices) {
    GameObject& other = r.scene().CreateObject("AudioManager2");
    other.AddComponent<AudioManager>();
    // Also checked without a step: the second service has to remove its object while it is being
    // added.
    EXPECT_FALSE(other.alive());
    EXPECT_EQ(AudioManager::Instance.get(), audio);
}

} // namespace
