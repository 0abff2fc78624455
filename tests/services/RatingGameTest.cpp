/*
 * Runs the rating prompt in a scene of its own and checks when it is asked for, what each button
 * does and when it stays away. Start builds a fresh runner with a chosen saved flag, store link
 * and random seed; untilShown then runs frames until the panel appears, and Click answers it.
 * Start has to come before the other helpers, since they reach through the runner and rating
 * pointers it fills.
 */
#include "services/RatingGame.h"

#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Settings.h"
#include "platform/TempFolder.h"
#include "platform/UI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr const char* kStore = "https://store.example.org/app/cafe";

class RatingGameTest : public ::testing::Test {
protected:
    void SetUp() override { Settings::setPath(folder / "settings.json"); }
    void TearDown() override {
        runner.reset();
        Settings::setPath(Settings::defaultPath());
    }
    // Loads a scene with the prompt; `rated` is the value the save file gave giftRating.
    void Start(bool rated, std::string store = kStore, uint64_t seed = 1) {
        // The old runner goes first: assigning alone would build the new one while the old still
        // exists.
        runner.reset();
        runner = std::make_unique<HeadlessRunner>(seed);
        // Set before the first frame, after which the tests expect the prompt to be scheduled or
        // not.
        Settings::current().storeUrl = std::move(store);
        runner->Load([&](Scene& s) {
            rating = s.CreateObject("RatingGame").AddComponent<RatingGame>();
            rating->giftRating = rated;
            GameObject& panel = s.CreateObject("PanelRating");
            // Both buttons sit under the panel, so they are active in the hierarchy only while the
            // prompt shows, which Click relies on.
            rating->buttonLater = s.CreateObject("ButtonLater", &panel.transform()).AddComponent<Button>();
            rating->buttonRating = s.CreateObject("ButtonRating", &panel.transform()).AddComponent<Button>();
            rating->panelRating = &panel;
            panel.SetActive(false);
        });
        runner->Step();
    }
    bool shown() { return rating->panelRating->activeSelf(); }
    // Seconds from now until the prompt shows, or a negative number if it does not within `limit`.
    double untilShown(float limit) {
        const double from = Time::timeAsDouble();
        if (!runner->RunUntil([&] { return shown(); }, limit)) return -1;
        return Time::timeAsDouble() - from;
    }
    void Click(const Ref<Button>& button) {
        // When this fails it leaves only the helper; the calling test goes on.
        ASSERT_TRUE(button && button->gameObject().activeInHierarchy());
        button->onClick.Invoke();
    }
    int warnings() {
        int n = 0;
        for (const LogLine& line : runner->log().lines())
            n += line.level == LogLevel::Warning && line.text.starts_with("Rating:") ? 1 : 0;
        return n;
    }
    const std::vector<std::string>& opened() { return Device::current().openedUrls(); }

    TempFolder folder;
    std::unique_ptr<HeadlessRunner> runner;
    RatingGame* rating = nullptr;
};

// A delay drawn in whole seconds, read on frames of 1/60 s.
void ExpectWholeSecondsIn(double delay, int min, int end) {
    EXPECT_GE(delay, min);
    EXPECT_LT(delay, end + 0.05);
    // 1.5 frames is 0.025 s, so a delay of 12.02 passes as 12 s and 12.03 fails.
    EXPECT_NEAR(delay, std::round(delay), 1.5 / 60.0) << delay;
}

TEST_F(RatingGameTest, ThePromptIsScheduledAtStartOnlyForAPlayerWhoHasNotRatedAndAStoreToRateIn) {
    struct Case {
        const char* what;
        bool rated;
        const char* store;
        bool asked;
        int warnings;
    };
    // The missing link is warned about even when the player has rated, so that check doesn't hang
    // on giftRating.
    const Case cases[] = {
        {"not rated, store link set", false, kStore, true, 0},
        {"rated in an earlier run", true, kStore, false, 0},
        {"no store link", false, "", false, 1},
        {"rated, and no store link", true, "", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(c.rated, c.store);
        EXPECT_EQ(rating->IsInvoking("ShowRating"), c.asked);
        const double delay = untilShown(400);
        if (c.asked) {
            ExpectWholeSecondsIn(delay, RatingGame::kFirstDelayMin, RatingGame::kFirstDelayEnd);
        } else {
            EXPECT_LT(delay, 0) << "never shown";
        }
        EXPECT_EQ(warnings(), c.warnings);
        EXPECT_TRUE(opened().empty());
    }
}

TEST_F(RatingGameTest, TheFirstPromptComesAtADifferentWholeSecondForEachSeedWithinItsRange) {
    std::vector<double> delays;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        Start(false, kStore, seed);
        const double delay = untilShown(400);
        ExpectWholeSecondsIn(delay, RatingGame::kFirstDelayMin, RatingGame::kFirstDelayEnd);
        // Rounded so that frame timing doesn't make two equal draws look different.
        delays.push_back(std::round(delay));
    }
    std::sort(delays.begin(), delays.end());
    // Sorting puts equal draws side by side for unique: 5, 9, 5 becomes 5, 5, 9 and leaves 2
    // distinct values, which is enough. Repeats among the six seeds are allowed.
    EXPECT_GT(std::unique(delays.begin(), delays.end()) - delays.begin(), 1) << "drawn, not fixed";
}

TEST_F(RatingGameTest, LaterAsksAgainAfterEachTapUntilThePlayerRates) {
    Start(false);
    ASSERT_GT(untilShown(400), 0);
    for (int tap = 0; tap < 5; ++tap) {
        SCOPED_TRACE(tap);
        Click(rating->buttonLater);
        EXPECT_FALSE(shown());
        EXPECT_FALSE(rating->giftRating);
        // Leaves the prompt up, so the next round's tap, or the rating tap after the last round,
        // finds an active button.
        const double delay = untilShown(400);
        ExpectWholeSecondsIn(delay, RatingGame::kAgainDelayMin, RatingGame::kAgainDelayEnd);
    }
    EXPECT_TRUE(opened().empty()) << "later opens nothing";

    Click(rating->buttonRating);
    EXPECT_FALSE(shown());
    EXPECT_TRUE(rating->giftRating);
    EXPECT_FALSE(rating->IsInvoking("ShowRating"));
    ASSERT_EQ(opened().size(), 1u);
    EXPECT_EQ(opened()[0], kStore);
    EXPECT_LT(untilShown(2000), 0) << "never asked again in this run";
}

} // namespace
