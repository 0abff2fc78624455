#pragma once
// Game time of the running World. The frame loop advances it; headless runs inject the frame time.
#include <cstdint>

namespace engine {

class Time {
public:
    static float deltaTime();
    static float time() { return static_cast<float>(timeAsDouble()); }
    static double timeAsDouble();
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float step);
    // Longest frame the simulation accepts; longer frames are cut to this.
    static float maximumDeltaTime();
    static uint64_t frameCount();
    // Time since the World was made, advanced like game time in headless runs.
    static float realtimeSinceStartup() { return time(); }
    static float timeScale();
    static void setTimeScale(float s);
    // A duration given as float, widened to the decimal value it was written as (0.3f -> 0.3),
    // so timers on the double clock don't drift by the float's rounding.
    static double Seconds(float s);
};

struct TimeState {
    double time = 0;
    float deltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    float timeScale = 1.0f;
    uint64_t frameCount = 0;
    // Inside a physics step deltaTime reads the step's time.
    bool inFixedStep = false;
};

} // namespace engine
