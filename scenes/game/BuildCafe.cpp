#include "scenes/game/GameSceneParts.h"

#include "platform/Physics.h"

namespace scenes {

using namespace engine;
namespace cfg = game_config;

namespace {

void Wall(Scene& scene, Transform& parent, const char* name, const Vector3& center, const Vector3& size,
          const Color& color = cfg::kWallColor) {
    GameObject& wall = scene.CreateObject(name, &parent);
    wall.transform().setPosition(center);
    wall.AddComponent<BoxCollider>()->size = size;
    SetLook(wall, {cfg::Shape::Box, size, color});
}

} // namespace

void BuildCafe(GameSceneContext& ctx) {
    Scene& scene = ctx.scene;
    ctx.cafe = &scene.CreateObject("Cafe");
    Transform& cafe = ctx.cafe->transform();

    // The floor is only seen: the mover has no gravity, so nothing stands on it.
    ctx.floor = &scene.CreateObject("Floor", &cafe);
    ctx.floor->transform().setPosition(Vector3(0.0f, -cfg::kFloorLook.size.y * 0.5f, 0.0f));
    SetLook(*ctx.floor, cfg::kFloorLook);

    const float halfX = cfg::kFloorSize.x * 0.5f;
    const float halfZ = cfg::kFloorSize.y * 0.5f;
    const float t = cfg::kWallThickness;
    const float h = cfg::kWallHeight;
    Wall(scene, cafe, "WallNorth", {0.0f, h * 0.5f, halfZ + t * 0.5f}, {cfg::kFloorSize.x + 2 * t, h, t});
    Wall(scene, cafe, "WallSouth", {0.0f, h * 0.5f, -halfZ - t * 0.5f}, {cfg::kFloorSize.x + 2 * t, h, t},
         cfg::kFrontWallColor);
    Wall(scene, cafe, "WallEast", {halfX + t * 0.5f, h * 0.5f, 0.0f}, {t, h, cfg::kFloorSize.y});
    Wall(scene, cafe, "WallWest", {-halfX - t * 0.5f, h * 0.5f, 0.0f}, {t, h, cfg::kFloorSize.y});
}

} // namespace scenes
