#include "scenes/game/GameScene.h"

#include "platform/Physics.h"

namespace scenes {

using namespace engine;

void BuildGameScene(Scene& scene) {
    GameObject& floor = scene.CreateObject("Floor");
    floor.transform().setLocalScale(Vector3(20, 1, 20));
}

} // namespace scenes
