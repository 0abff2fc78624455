/*
 * Passes the given scene name straight to the engine's scene loader.
 */
#include "services/OpenSceneManager.h"

using namespace engine;

void OpenSceneManager::OpenScene(std::string_view sceneName) {
    SceneManager::LoadScene(sceneName);
}
