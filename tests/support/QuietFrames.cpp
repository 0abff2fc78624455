/*
 * Lists the addresses of the scene's objects and components after a frame and compares them, order
 * included, with the previous list.
 */
#include "support/QuietFrames.h"

#include <utility>

namespace support {

QuietFrames::QuietFrames(const engine::Scene& scene) : scene_(scene) {
    before_.reserve(1 << 16);
    after_.reserve(1 << 16);
    List(before_);
}

bool QuietFrames::Frame() {
    List(after_);
    const bool same = after_ == before_;
    const bool quiet = same && lastSame_;
    lastSame_ = same;
    // Makes this frame's list the next baseline and reuses both buffers.
    std::swap(before_, after_);
    return quiet;
}

void QuietFrames::List(std::vector<const engine::Object*>& out) const {
    out.clear();
    for (const auto& o : scene_.objects()) {
        out.push_back(o.get());
        for (const auto& c : o->components())
            out.push_back(c.get());
    }
}

} // namespace support
