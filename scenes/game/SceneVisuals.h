#pragma once
// The looks of the game scene's objects, as the renderer's visual component.
#include "scenes/game/GameSceneConfig.h"

#include "platform/Engine.h"

namespace scenes {

// A figure for a character object (see engine::CharacterLook): its shirt in the look's colour,
// as tall as the look.
void SetCharacterLook(engine::GameObject& object, const game_config::Look& look);

// A customer's figure with its replaceable body parts, and the random choice of them at start.
void AddCustomerLook(engine::GameObject& object);

} // namespace scenes
