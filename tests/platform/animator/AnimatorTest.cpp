/*
 * Checks an animator's named parameters, then its playback clock, on a component in a headless
 * scene. The clock is driven only by stepping frames of a fixed length.
 */
#include "platform/Animator.h"
#include "platform/Headless.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Animator, ParametersByNameWithUnknownNamesReadingZero) {
    HeadlessRunner r;
    Animator* anim = nullptr;
    r.Load([&anim](Scene& s) { anim = s.CreateObject("npc").AddComponent<Animator>(); });
    EXPECT_EQ(anim->GetFloat("Speed"), 0.0f);
    EXPECT_FALSE(anim->GetBool("duduk"));

    anim->SetFloat("Speed", 2.5f);
    anim->SetBool("Carrying", true);
    anim->SetBool("duduk", false);
    anim->SetFloat("Speed", 1.5f); // overwrites, not a second entry
    EXPECT_EQ(anim->GetFloat("Speed"), 1.5f);
    EXPECT_TRUE(anim->GetBool("Carrying"));
    EXPECT_FALSE(anim->GetBool("duduk"));
    EXPECT_FALSE(anim->GetBool("Speed")) << "floats and bools are separate";
    EXPECT_EQ(anim->GetFloat("Carrying"), 0.0f);
    EXPECT_FALSE(anim->GetBool("carrying")) << "names match exactly";
}

TEST(Animator, PlaybackTimeFollowsGameTimeTimesSpeed) {
    HeadlessRunner r;
    Animator* anim = nullptr;
    r.Load([&anim](Scene& s) { anim = s.CreateObject("npc").AddComponent<Animator>(); });
    // Taken before t0 is read, so whatever the first frame adds stays out of the sums.
    r.Step(1, 0.25f); // start frame
    double t0 = anim->playbackTime;
    anim->speed = 2;
    // Four quarter seconds at speed 2 give 2.0; quarters are exact in binary, so the comparison
    // can be strict.
    r.Step(4, 0.25f);
    EXPECT_DOUBLE_EQ(anim->playbackTime - t0, 2.0);
    anim->speed = 0;
    r.Step(4, 0.25f);
    EXPECT_DOUBLE_EQ(anim->playbackTime - t0, 2.0);
    // Speed goes back to 1 so that only the disabling can explain a clock that stands still.
    anim->speed = 1;
    anim->setEnabled(false);
    r.Step(4, 0.25f);
    EXPECT_DOUBLE_EQ(anim->playbackTime - t0, 2.0) << "a disabled animator is frozen";
}
