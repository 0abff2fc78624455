#pragma once
// An obstacle: nothing inside its box, or under it with less than an agent's height of room, is walked on.
#include "platform/navigation/NavMeshMarker.h"

namespace engine {

class NavMeshObstacleBox : public NavMeshMarker {
public:
    bool walkable() const override { return false; }
};

} // namespace engine
