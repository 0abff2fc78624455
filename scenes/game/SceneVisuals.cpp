#include "scenes/game/GameSceneParts.h"

namespace scenes {

void SetLook(engine::GameObject& object, const game_config::Look& look) {
    // The renderer's visual component goes on here (shape, size and colour from the look). Until
    // it exists the café is seen through its object names and the config's sizes.
    (void)object;
    (void)look;
}

} // namespace scenes
