#pragma once
// A box on an object that the navigation mesh is baked from: a walkable floor (NavMeshSurface) or an
// obstacle (NavMeshObstacleBox). center and size are in the object's own space; only the object's turn
// about y counts. While active it takes part in the scene's bake, and its coming and going re-bakes.
#include "platform/engine/Component.h"
#include "platform/engine/Mathf.h"
#include "platform/navigation/NavMeshWorld.h"

namespace engine {

class NavMeshMarker : public Component {
public:
    Vector3 center{0};
    Vector3 size{1};

    virtual bool walkable() const = 0;
    // The box in world space.
    NavBox worldBox() const;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
