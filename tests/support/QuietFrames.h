#pragma once
// Tells the frames that create and destroy nothing: a frame that leaves the scene's objects and
// components as they were, after one that did too (a frame files what the one before made in its
// update). Room for the lists is made at construction, so watching allocates nothing.
#include "platform/Engine.h"

#include <vector>

namespace support {

class QuietFrames {
public:
    explicit QuietFrames(const engine::Scene& scene);
    // Call after each frame: whether that frame was quiet.
    bool Frame();

private:
    void List(std::vector<const engine::Object*>& out) const;

    const engine::Scene& scene_;
    std::vector<const engine::Object*> before_, after_;
    bool lastSame_ = false;
};

} // namespace support
