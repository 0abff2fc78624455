#pragma once
// Queries on the active scene's navigation mesh, for game code that has no agent at hand.
#include "platform/engine/Mathf.h"

namespace engine {

class NavMesh {
public:
    // Nearest walkable point within maxDistance (straight-line) of source, any area.
    // False when there is none, or the scene has no mesh.
    static bool SamplePosition(const Vector3& source, float maxDistance, Vector3& hit);
};

} // namespace engine
