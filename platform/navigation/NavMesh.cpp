/*
 * Passes a point query to the active scene's navigation system; a scene without that system gives
 * false, leaving hit untouched.
 */
#include "platform/navigation/NavMesh.h"

#include "platform/engine/Scene.h"
#include "platform/navigation/NavMeshSystem.h"

namespace engine {

bool NavMesh::SamplePosition(const Vector3& source, float maxDistance, Vector3& hit) {
    const NavMeshSystem* system = ActiveScene().FindSystem<NavMeshSystem>();
    return system && system->SamplePosition(source, maxDistance, hit);
}

} // namespace engine
