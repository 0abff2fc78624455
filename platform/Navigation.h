#pragma once
// Navigation: a navigation mesh baked from the scene's walkable floors and obstacle boxes, and agents
// that walk on it.
//
// In a scene: NavMeshSurface and NavMeshObstacleBox components mark what the mesh is baked from
// (at load, and again after one comes or goes); NavMeshAgent walks its object:
//   agent->SetDestination(target);
//   arrived: !agent->pathPending() && agent->remainingDistance() <= 0.1f
//   NavMesh::SamplePosition(point, 1.0f, hit)   // nearest walkable point within 1.0
//
// Without a scene, NavMeshWorld does the same for plain positions:
//   NavMeshWorld world;
//   world.bake(floors, obstacles);
//   int id = world.addAgent(start);
//   world.setDestination(id, target);
//   each frame: world.update(dt);
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshObstacleBox.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/navigation/NavMeshSystem.h"
#include "platform/navigation/NavMeshWorld.h"
