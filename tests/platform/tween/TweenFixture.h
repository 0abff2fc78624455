#pragma once
// A scene with two plain objects and a frame time that is exact in binary, so tween positions
// land on round numbers (64 frames make one second).
#include "platform/Headless.h"
#include "platform/Tween.h"

#include <gtest/gtest.h>

namespace tweentest {

constexpr float kDt = 1.0f / 64.0f;

class TweenScene : public ::testing::Test {
protected:
    void SetUp() override {
        r.Load([this](engine::Scene& s) {
            a = &s.CreateObject("a");
            b = &s.CreateObject("b");
        });
    }
    void Run(float seconds) { r.Run(seconds, kDt); }
    engine::TweenSystem& tweens() { return r.scene().GetSystem<engine::TweenSystem>(); }

    engine::HeadlessRunner r;
    engine::GameObject* a = nullptr;
    engine::GameObject* b = nullptr;
};

} // namespace tweentest
