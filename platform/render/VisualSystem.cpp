#include "platform/render/VisualSystem.h"

#include <algorithm>

namespace engine {

void VisualSystem::Register(Visual* v) {
    if (std::find(visuals_.begin(), visuals_.end(), v) == visuals_.end()) visuals_.push_back(v);
}

void VisualSystem::Unregister(Visual* v) {
    // Order carries no meaning, so the last one fills the gap.
    auto it = std::find(visuals_.begin(), visuals_.end(), v);
    if (it == visuals_.end()) return;
    *it = visuals_.back();
    visuals_.pop_back();
}

} // namespace engine
