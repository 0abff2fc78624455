#pragma once
// Named float and bool parameters that game code sets and the renderer poses a model from
// ("Speed", "Carrying", ...). Unknown names read 0 / false. playbackTime advances by game time
// times speed while the component is enabled, for the renderer's cyclic motions (walk bob).
// A name's first set stores it; after that setting and reading allocate nothing. Room for a
// figure's few parameters is made at creation, so a short name set late in a figure's life does
// not allocate either.
#include "platform/engine/Component.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Animator : public Component {
public:
    static constexpr size_t kReserved = 8;
    Animator() {
        floats_.reserve(kReserved);
        bools_.reserve(kReserved);
    }

    float speed = 1;         // playback speed
    double playbackTime = 0; // seconds of playback so far

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    void Update() override;

private:
    std::vector<std::pair<std::string, float>> floats_;
    std::vector<std::pair<std::string, bool>> bools_;
};

} // namespace engine
