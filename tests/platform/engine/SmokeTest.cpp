/*
 * Loads one bare object, steps three frames and expects a frame count of 3.
 */
#include "platform/Engine.h"
#include "platform/Headless.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(EngineSmoke, StepsAnEmptyScene) {
    HeadlessRunner r;
    r.Load([](Scene& s) { s.CreateObject("A"); });
    r.Step(3);
    EXPECT_EQ(Time::frameCount(), 3u);
}
