#include "platform/engine/Time.h"

#include "platform/engine/World.h"

namespace engine {

static TimeState& state() {
    return World::current().timeState();
}

float Time::deltaTime() {
    auto& s = state();
    return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}
double Time::timeAsDouble() {
    return state().time;
}
float Time::fixedDeltaTime() {
    return state().fixedDeltaTime;
}
void Time::setFixedDeltaTime(float step) {
    state().fixedDeltaTime = step > 0.0001f ? step : 0.0001f;
}
float Time::maximumDeltaTime() {
    return state().maximumDeltaTime;
}
uint64_t Time::frameCount() {
    return state().frameCount;
}
float Time::timeScale() {
    return state().timeScale;
}
void Time::setTimeScale(float s) {
    state().timeScale = s < 0 ? 0 : s;
}

} // namespace engine
