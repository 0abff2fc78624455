#pragma once
// What the game scene's builders hand on to one another while the scene is built. Each builder
// fills its part and reads what earlier builders made; add fields for new parts here.
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/UI.h"

#include <array>

class AudioManager;
class BottomNavigation;
class CoinSpawner;
class GameVariable;
class IdCreator;
class NotifikasiSistem;
class PlayerController;
class PlayerPickup;
class SkillPlayer;

namespace scenes {

struct GameSceneContext {
    engine::Scene& scene;

    // Services (BuildServices).
    GameVariable* gameVariable = nullptr;
    AudioManager* audioManager = nullptr;
    CoinSpawner* coinSpawner = nullptr;
    NotifikasiSistem* notifikasiSistem = nullptr;
    IdCreator* idCreator = nullptr;

    // The café (BuildCafe).
    engine::GameObject* cafe = nullptr;
    engine::GameObject* floor = nullptr;

    // The HUD (BuildHud).
    engine::Canvas* hud = nullptr;
    engine::Joystick* joystick = nullptr;

    // The player (BuildPlayer).
    engine::GameObject* player = nullptr;
    PlayerController* playerController = nullptr;
    PlayerPickup* playerPickup = nullptr;

    // The bottom tab bar and the skills tab (BuildSkills): the player's panels in stat order, and the
    // sub-panel left for the staff's.
    BottomNavigation* bottomNavigation = nullptr;
    std::array<SkillPlayer*, 3> skillPlayer{};
    engine::GameObject* panelSkillKaryawan = nullptr;

    // The cameras (BuildCamera).
    engine::SceneCamera* mainCamera = nullptr;
    engine::VirtualCamera* followCamera = nullptr;
};

} // namespace scenes
