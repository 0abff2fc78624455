/*
 * Reads and sets the clock state of the current World, which World::Step advances.
 */
#include "platform/engine/Time.h"

#include "platform/engine/World.h"

#include <fmt/format.h>

#include <cstdlib>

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

double Time::Seconds(float s) {
    char buf[32];
    // format_to_n writes no terminator, so one byte is kept for it.
    auto end = fmt::format_to_n(buf, sizeof(buf) - 1, "{}", s).out;
    *end = '\0';
    return std::strtod(buf, nullptr);
}

} // namespace engine
