/*
 * Keeps named parameters in flat lists searched from the front, and adds scaled frame time to a
 * playback clock. Setters add a name once and overwrite it afterwards; getters add nothing.
 */
#include "platform/animator/Animator.h"

#include "platform/engine/Time.h"

namespace engine {

namespace {
// The pointer leads into the vector, so use it before anything is added to the list.
template <class T> T* find(std::vector<std::pair<std::string, T>>& list, std::string_view name) {
    for (auto& [n, v] : list)
        if (n == name) return &v;
    return nullptr;
}
template <class T> const T* find(const std::vector<std::pair<std::string, T>>& list, std::string_view name) {
    for (auto& [n, v] : list)
        if (n == name) return &v;
    return nullptr;
}
} // namespace

void Animator::SetFloat(std::string_view name, float value) {
    if (float* v = find(floats_, name))
        *v = value;
    else
        floats_.emplace_back(std::string(name), value);
}

float Animator::GetFloat(std::string_view name) const {
    const float* v = find(floats_, name);
    return v ? *v : 0.0f;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (bool* v = find(bools_, name))
        *v = value;
    else
        bools_.emplace_back(std::string(name), value);
}

bool Animator::GetBool(std::string_view name) const {
    const bool* v = find(bools_, name);
    return v && *v;
}

void Animator::Update() {
    // Summed in double, so small frame steps still count after long play.
    playbackTime += static_cast<double>(Time::deltaTime()) * speed;
}

} // namespace engine
