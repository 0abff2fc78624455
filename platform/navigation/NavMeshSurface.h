#pragma once
// A walkable floor: the top face of its box is walked on.
#include "platform/navigation/NavMeshMarker.h"

namespace engine {

class NavMeshSurface : public NavMeshMarker {
public:
    NavMeshSurface() { size = Vector3(10, 0, 10); }
    bool walkable() const override { return true; }
};

} // namespace engine
