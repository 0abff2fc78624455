/*
 * Checks the window against a real SDL video driver and OpenGL context, using the offscreen driver
 * so that no display is needed. The tests run through the outcome of open(), the timing of
 * present() with and without a target frame rate, and the limit on frames queued for the GPU. Each
 * test owns its Window; the driver name is the state they share, put in the process environment
 * before each body runs. The timing checks use a steady clock with a few milliseconds of slack.
 */
#include "platform/desktop/Window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

class WindowTest : public testing::Test {
protected:
    // The last argument overwrites a driver already named in the environment, so a developer's own
    // setting can't change the outcome.
    void SetUp() override { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
};

TEST_F(WindowTest, UnknownDriverFailsWithAOneLineReason) {
    Window window;
    WindowConfig config;
    // The name in the config has to win over the environment, which still says "offscreen" here.
    config.videoDriver = "nosuchdriver";
    EXPECT_FALSE(window.open(config));
    EXPECT_FALSE(window.isOpen());
    EXPECT_NE(window.error().find("nosuchdriver"), std::string::npos) << window.error();
    EXPECT_EQ(window.error().find('\n'), std::string::npos);
}

TEST_F(WindowTest, OpensOffscreenAtTheAskedSize) {
    Window window;
    WindowConfig config;
    config.width = 320;
    config.height = 200;
    ASSERT_TRUE(window.open(config)) << window.error();
    EXPECT_STREQ(window.videoDriver(), "offscreen");
    EXPECT_EQ(window.size(), glm::ivec2(320, 200));
    EXPECT_EQ(window.drawableSize(), glm::ivec2(320, 200));
    // Reopening tears the first context down cleanly.
    ASSERT_TRUE(window.open(config)) << window.error();
    EXPECT_TRUE(window.isOpen());
}

TEST_F(WindowTest, PacesFramesWithoutCatchingUpAfterAStall) {
    Window window;
    WindowConfig config;
    config.width = 64;
    config.height = 64;
    config.targetFrameRate = 100;
    ASSERT_TRUE(window.open(config)) << window.error();

    auto start = Clock::now();
    for (int i = 0; i < 10; ++i)
        window.present();
    double paced = millisecondsSince(start);
    // Ten frames at 100 per second take 100 ms. The bound allows 5 ms of slack, yet nine periods
    // (90 ms) would fail, so the first present must wait as well.
    EXPECT_GE(paced, 95.0);
    EXPECT_LT(paced, 1000.0);

    // After a long frame the schedule restarts: the next frames still take their full period.
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    // This present absorbs the stall and is left out of the timing. The 120 ms sleep covers twelve
    // periods; a schedule that caught up would let the next five frames through at once instead of
    // taking about 50 ms.
    window.present();
    start = Clock::now();
    for (int i = 0; i < 5; ++i)
        window.present();
    EXPECT_GE(millisecondsSince(start), 45.0);

    window.setTargetFrameRate(0);
    start = Clock::now();
    for (int i = 0; i < 5; ++i)
        window.present();
    EXPECT_LT(millisecondsSince(start), 45.0);
}

TEST_F(WindowTest, UnpacedPresentsKeepAtMostTwoFramesQueued) {
    Window window;
    WindowConfig config;
    config.width = 256;
    config.height = 256;
    // With pacing off, only the limit on queued frames can hold present() back.
    config.targetFrameRate = 0;
    ASSERT_TRUE(window.open(config)) << window.error();
    EXPECT_EQ(window.framesInFlight(), 0);
    for (int i = 0; i < 20; ++i) {
        glClearColor(static_cast<float>(i % 2), 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        window.present();
        EXPECT_LE(window.framesInFlight(), Window::kMaxFramesInFlight) << "after frame " << i;
    }
    // glFinish returns once the GPU has completed all commands, so the count must drop to 0
    // without another present.
    glFinish();
    EXPECT_EQ(window.framesInFlight(), 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    // Fences from the old context go with it.
    ASSERT_TRUE(window.open(config)) << window.error();
    EXPECT_EQ(window.framesInFlight(), 0);
}

} // namespace
} // namespace engine
