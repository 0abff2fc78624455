#pragma once
// Navigation: a navigation mesh baked from walkable floors and obstacle boxes, and agents that walk on it.
//
//   NavMeshWorld world;
//   world.bake(floors, obstacles);            // again whenever the obstacles change
//   int id = world.addAgent(start);
//   world.setDestination(id, target);
//   each frame: world.update(dt);
//   arrived: !world.pathPending(id) && world.remainingDistance(id) <= 0.1f
#include "platform/navigation/NavMeshWorld.h"
