/*
 * Lays out the café's ground and walls from the game's configuration. BuildCafe sets the walking
 * mesh's agent radius, creates the Cafe root, and hangs two walkable floors and the walls on it
 * through the Floor and Wall helpers, which give an object's look and its physics or walking-mesh
 * boxes the same size. It stores the root and the floor in the context for the builders that come
 * later. In the two-dimensional sizes and corners, y means world z.
 */
#include "scenes/game/GameSceneParts.h"

#include "platform/Navigation.h"
#include "platform/Physics.h"

namespace scenes {

using namespace engine;
namespace cfg = game_config;

namespace {

// A wall blocks the player and is left out of the walking mesh.
void Wall(Scene& scene, Transform& parent, const char* name, const Vector3& center, const Vector3& size,
          const Color& color = cfg::kWallColor) {
    GameObject& wall = scene.CreateObject(name, &parent);
    wall.transform().setPosition(center);
    wall.AddComponent<BoxCollider>()->size = size;
    wall.AddComponent<NavMeshObstacleBox>()->size = size;
    SetLook(wall, {cfg::Shape::Box, size, color});
}

// A floor is only seen and walked on: the mover has no gravity, so nothing stands on it.
GameObject& Floor(Scene& scene, Transform& parent, const char* name, const Vector3& center,
                  const cfg::Look& look) {
    GameObject& floor = scene.CreateObject(name, &parent);
    floor.transform().setPosition(center);
    SetLook(floor, look);
    floor.AddComponent<NavMeshSurface>()->size = look.size;
    return floor;
}

} // namespace

void BuildCafe(GameSceneContext& ctx) {
    Scene& scene = ctx.scene;
    scene.GetSystem<NavMeshSystem>().bakeSettings.agentRadius = cfg::kNavAgentRadius;
    ctx.cafe = &scene.CreateObject("Cafe");
    Transform& cafe = ctx.cafe->transform();

    // Half the thickness below zero puts the top face at y = 0: a floor 0.2 thick is centred at
    // -0.1. The street reuses this height, so its top is level with the floor only while both
    // looks are equally thick.
    const float floorY = -cfg::kFloorLook.size.y * 0.5f;
    ctx.floor = &Floor(scene, cafe, "Floor", {0.0f, floorY, cfg::kFloorCenterZ}, cfg::kFloorLook);
    const Vector2 streetCenter = (cfg::kStreetMin + cfg::kStreetMax) * 0.5f;
    Floor(scene, cafe, "Street", {streetCenter.x, floorY, streetCenter.y}, cfg::kStreetLook);

    const float halfX = cfg::kFloorSize.x * 0.5f;
    const float halfZ = cfg::kFloorSize.y * 0.5f;
    const float midZ = cfg::kFloorCenterZ;
    const float t = cfg::kWallThickness;
    const float h = cfg::kWallHeight;
    // The north wall is longer by one thickness at each end, which closes the corners with the
    // side walls, as those cover just the floor's depth.
    Wall(scene, cafe, "WallNorth", {0.0f, h * 0.5f, midZ + halfZ + t * 0.5f},
         {cfg::kFloorSize.x + 2 * t, h, t});
    Wall(scene, cafe, "WallEast", {halfX + t * 0.5f, h * 0.5f, midZ}, {t, h, cfg::kFloorSize.y});
    Wall(scene, cafe, "WallWest", {-halfX - t * 0.5f, h * 0.5f, midZ}, {t, h, cfg::kFloorSize.y});

    // The south wall stands in two pieces either side of the entrance.
    const float southZ = midZ - halfZ - t * 0.5f;
    const float westEnd = -halfX - t;
    const float eastEnd = halfX + t;
    const float gapWest = cfg::kEntranceX - cfg::kEntranceWidth * 0.5f;
    const float gapEast = cfg::kEntranceX + cfg::kEntranceWidth * 0.5f;
    // With halfX 5, t 0.2 and a 2-wide entrance at x 1, the gap runs from 0 to 2, so this piece
    // spans -5.2 to 0: centre -2.6, length 5.2.
    Wall(scene, cafe, "WallSouthWest", {(westEnd + gapWest) * 0.5f, h * 0.5f, southZ},
         {gapWest - westEnd, h, t}, cfg::kFrontWallColor);
    Wall(scene, cafe, "WallSouth", {(gapEast + eastEnd) * 0.5f, h * 0.5f, southZ}, {eastEnd - gapEast, h, t},
         cfg::kFrontWallColor);

    // Low walls keep the player on the street.
    const float sh = cfg::kStreetWallHeight;
    const float streetDepth = cfg::kStreetMax.y - cfg::kStreetMin.y;
    const float streetWidth = cfg::kStreetMax.x - cfg::kStreetMin.x;
    // Both side walls reach one thickness further south, hence the centre moved by half of it, so
    // that they meet the south wall at the corners.
    Wall(scene, cafe, "StreetWallWest", {cfg::kStreetMin.x - t * 0.5f, sh * 0.5f, streetCenter.y - t * 0.5f},
         {t, sh, streetDepth + t});
    Wall(scene, cafe, "StreetWallEast", {cfg::kStreetMax.x + t * 0.5f, sh * 0.5f, streetCenter.y - t * 0.5f},
         {t, sh, streetDepth + t});
    Wall(scene, cafe, "StreetWallSouth", {streetCenter.x, sh * 0.5f, cfg::kStreetMin.y - t * 0.5f},
         {streetWidth + 2 * t, sh, t}, cfg::kFrontWallColor);
}

} // namespace scenes
