#pragma once
// The scenes of the build, in build-index order: 0 the start-up scene, 1 the game scene.
#include "platform/Engine.h"

namespace scenes {

constexpr int kStartUpScene = 0;
constexpr int kGameScene = 1;

void AddScenesToBuild(engine::SceneLoader& loader);

} // namespace scenes
