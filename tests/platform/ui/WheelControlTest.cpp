/*
 * Drives a WheelControl through whole spins in a headless scene and checks its parts, its motion
 * and the results it raises. The fixture's calls go in order: Build() makes the scene with the
 * panel hidden, Show() activates the panel and steps once, and then a test spins by Spin() or
 * through the button. Time passes only through Step() and Run(), and each finished spin adds its
 * amount to a list that the tests count.
 */
#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/UI.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A four-segment wheel on a hidden panel, spinning 2 s; every finish is written down.
class Wheel : public ::testing::Test {
protected:
    void Build(uint64_t seed = 1) {
        // Destroys the old runner before the next one is constructed; assignment alone would keep
        // both alive for a moment. The panel and wheel pointers refer to the old scene until Load
        // sets them again.
        r.reset();
        r = std::make_unique<HeadlessRunner>(seed);
        r->Load([this](Scene& s) {
            GameObject& canvas = s.CreateObject("Canvas");
            canvas.AddComponent<Canvas>();
            panel = &s.CreateObject("Panel", &canvas.transform());
            GameObject& o = s.CreateObject("Wheel", &panel->transform());
            o.AddComponent<RectTransform>()->sizeDelta = {400, 400};
            wheel = o.AddComponent<WheelControl>();
            wheel->segments = {{"100", Color()}, {"500", Color()}, {"200", Color()}, {"1000", Color()}};
            wheel->spinSeconds = 2;
            wheel->fullTurns = 3;
            wheel->OnSpinFinished += [this](const std::string& amount) { finished.push_back(amount); };
            panel->SetActive(false);
        });
        // Runs a frame while the panel is still hidden, so that showing it later is a separate
        // event, then starts the list empty for this build.
        r->Step();
        finished.clear();
    }
    void Show() {
        panel->SetActive(true);
        r->Step();
    }

    std::unique_ptr<HeadlessRunner> r;
    GameObject* panel = nullptr;
    WheelControl* wheel = nullptr;
    std::vector<std::string> finished;
};

TEST_F(Wheel, ItMakesItsPartsWhenFirstShown) {
    Build();
    Show();
    ASSERT_EQ(wheel->wedges().size(), 4u);
    ASSERT_EQ(wheel->labels().size(), 4u);
    ASSERT_NE(wheel->spinButton(), nullptr);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(wheel->wedges()[i]->fillAmount(), 0.25f);
        EXPECT_FLOAT_EQ(wheel->wedges()[i]->fillStart, 0.25f * static_cast<float>(i));
        EXPECT_EQ(wheel->labels()[i]->text, wheel->segments[i].amount);
    }
    EXPECT_TRUE(wheel->spinButton()->interactable);
}

TEST_F(Wheel, ASpinSlowsDownAndStopsWithASegmentsMiddleUnderThePointer) {
    Build();
    Show();
    wheel->spinButton()->onClick.Invoke();
    ASSERT_TRUE(wheel->spinning());
    EXPECT_FALSE(wheel->spinButton()->interactable);
    // Turns per frame, unwrapped: the wheel never turns back and slows down all the way.
    std::vector<float> speeds;
    float last = wheel->rotation();
    while (wheel->spinning()) {
        r->Step();
        float step = wheel->rotation() - last;
        // Rotation wraps at one turn: going from 0.98 to 0.03 reads as -0.95, and adding 1 gives
        // the real step of 0.05.
        if (step < 0) step += 1;
        speeds.push_back(step);
        last = wheel->rotation();
        // Ends the loop if the spin never finishes; two seconds at 60 frames a second need only
        // about 120 steps.
        ASSERT_LT(speeds.size(), 200u);
    }
    EXPECT_NEAR(static_cast<float>(speeds.size()) / 60.0f, 2.0f, 0.05f);
    EXPECT_GT(speeds[5], speeds[speeds.size() / 2]);
    EXPECT_GT(speeds[speeds.size() / 2], speeds[speeds.size() - 2]);
    ASSERT_EQ(finished.size(), 1u);
    const int under = wheel->segmentUnderPointer();
    EXPECT_EQ(finished[0], wheel->segments[static_cast<size_t>(under)].amount);
    // The pointer stands over the middle of that segment: a quarter turn each, counter-clockwise.
    const float middle = std::fmod(1.0f - (static_cast<float>(under) + 0.5f) * 0.25f, 1.0f);
    EXPECT_NEAR(wheel->rotation(), middle, 1e-3f);
    // The wedges and labels turned with it.
    EXPECT_NEAR(wheel->wedges()[0]->fillStart, wheel->rotation(), 1e-4f);
}

TEST_F(Wheel, OneSpinPerShowing) {
    Build();
    Show();
    wheel->Spin();
    wheel->Spin();
    // Slightly longer than the 2 s spin, so it has surely ended.
    r->Run(2.1f);
    wheel->spinButton()->onClick.Invoke();
    r->Run(2.1f);
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_FALSE(wheel->spinButton()->interactable);
    // Hiding and showing the panel is what allows another spin.
    panel->SetActive(false);
    Show();
    EXPECT_TRUE(wheel->spinButton()->interactable);
    wheel->spinButton()->onClick.Invoke();
    r->Run(2.1f);
    EXPECT_EQ(finished.size(), 2u);
}

TEST_F(Wheel, ASpinCutOffByHidingTheWheelRaisesNothingAndTheWheelCanSpinWhenShownAgain) {
    Build();
    Show();
    wheel->Spin();
    r->Run(1);
    panel->SetActive(false);
    // Only one second of the spin was left, so a spin that went on while hidden would have
    // finished within these three.
    r->Run(3);
    EXPECT_TRUE(finished.empty());
    Show();
    EXPECT_FALSE(wheel->spinning());
    wheel->Spin();
    r->Run(2.1f);
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(Wheel, EverySegmentCanWin) {
    std::set<std::string> won;
    // Tries a new seed per round and stops once all four amounts have come up. With equal odds, 40
    // rounds would miss one only about once in 25,000 tries.
    for (uint64_t seed = 1; seed <= 40 && won.size() < 4; ++seed) {
        Build(seed);
        Show();
        wheel->Spin();
        r->Run(2.1f);
        ASSERT_EQ(finished.size(), 1u);
        won.insert(finished[0]);
    }
    EXPECT_EQ(won.size(), 4u);
}

} // namespace
