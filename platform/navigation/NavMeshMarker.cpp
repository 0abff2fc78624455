/*
 * Turns a scene object's box into a NavBox and registers it with the navigation system while
 * enabled.
 */
#include "platform/navigation/NavMeshMarker.h"

#include "platform/engine/Scene.h"
#include "platform/navigation/NavMeshSystem.h"

namespace engine {

NavBox NavMeshMarker::worldBox() const {
    const Transform& t = transform();
    // abs keeps the half extents positive under a mirrored scale.
    return NavBox{t.TransformPoint(center), glm::abs(size * t.lossyScale()) * 0.5f,
                  Quat::ToEuler(t.rotation()).y};
}

void NavMeshMarker::OnEnable() {
    scene().GetSystem<NavMeshSystem>().Register(this);
}

void NavMeshMarker::OnDisable() {
    if (auto* s = scene().FindSystem<NavMeshSystem>()) s->Unregister(this);
}

} // namespace engine
