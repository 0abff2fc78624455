#pragma once
// What the game scene's builders hand on to one another while the scene is built. Each builder
// fills its part and reads what earlier builders made; add fields for new parts here.
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/UI.h"

#include <array>
#include <vector>

class AktifasiKasir;
class AudioManager;
class BottomNavigation;
class BuildObjek;
class ChangeCamera;
class CloudGameplay;
class CoinSpawner;
class GameVariable;
class IdCreator;
class IklanController;
class IklanRewarded;
class LevelSistem;
class MalingSpawner;
class Mainan;
class NpcSpawner;
class TrashSpawner;
class TriggerNpcKasir;
class NotifikasiSistem;
class ObjektifMisi;
class PlayerController;
class PlayerPickup;
class SaveGame;
class SkillPlayer;
class Tralis;

namespace scenes {

struct GameSceneContext {
    explicit GameSceneContext(engine::Scene& s) : scene(s) {}
    engine::Scene& scene;

    // Services (BuildServices).
    GameVariable* gameVariable = nullptr;
    AudioManager* audioManager = nullptr;
    CoinSpawner* coinSpawner = nullptr;
    NotifikasiSistem* notifikasiSistem = nullptr;
    IdCreator* idCreator = nullptr;

    // The save manager and the cloud service (BuildSave).
    SaveGame* saveGame = nullptr;
    CloudGameplay* cloudGameplay = nullptr;

    // The café (BuildCafe).
    engine::GameObject* cafe = nullptr;
    engine::GameObject* floor = nullptr;

    // The HUD (BuildHud).
    engine::Canvas* hud = nullptr;
    engine::Joystick* joystick = nullptr;
    engine::GameObject* efekBelakang = nullptr;

    // The player (BuildPlayer).
    engine::GameObject* player = nullptr;
    PlayerController* playerController = nullptr;
    PlayerPickup* playerPickup = nullptr;

    // The bottom tab bar and the skills tab (BuildSkills): the player's panels in stat order, and the
    // sub-panel left for the staff's.
    BottomNavigation* bottomNavigation = nullptr;
    // The bar itself, inside the service's object, which is its place scaled by the layout.
    engine::GameObject* bottomBar = nullptr;
    std::array<SkillPlayer*, 3> skillPlayer{};
    engine::GameObject* panelSkillKaryawan = nullptr;

    // The cameras (BuildCamera).
    engine::SceneCamera* mainCamera = nullptr;
    engine::VirtualCamera* followCamera = nullptr;

    // Camera visits (BuildVisits).
    ChangeCamera* changeCamera = nullptr;
    engine::VirtualCamera* visitCamera = nullptr;

    // Levels and the advert layer (BuildLevels).
    LevelSistem* levelSistem = nullptr;
    IklanRewarded* iklanRewarded = nullptr;
    IklanController* iklanController = nullptr;

    // The pop-in service and the build zones (BuildZones).
    BuildObjek* buildObjek = nullptr;
    AktifasiKasir* zoneMejaKasir = nullptr;
    AktifasiKasir* zonePc1 = nullptr;

    // The game stations in the order of the content, and the tutorial station (BuildStations).
    std::vector<Mainan*> stations;
    Mainan* pcZero = nullptr;
    // Trash (BuildTrash).
    TrashSpawner* trashSpawner = nullptr;
    // The thief spawner (BuildThief).
    MalingSpawner* malingSpawner = nullptr;
    // Customers and the cashier (BuildQueue).
    NpcSpawner* npcSpawner = nullptr;
    TriggerNpcKasir* triggerNpcKasir = nullptr;

    // The objectives with their notice panel, and the mission board that opens it (BuildObjectives).
    ObjektifMisi* objektifMisi = nullptr;
    engine::GameObject* panelPeringatan = nullptr;

    // The rolling gate and its camera (BuildGate).
    Tralis* tralis = nullptr;
    engine::VirtualCamera* gateCamera = nullptr;
};

} // namespace scenes
