/*
 * Assembles the player from a tagged object with its look, collider and animator, the movement and
 * pickup components, and child points that other components refer to. BuildPlayer has to run after
 * the HUD builder, because the joystick is copied from the context as it is at that moment, and it
 * needs an existing coin spawner to attach to.
 */
#include "core/AudioManager.h"
#include "core/CoinSpawner.h"
#include "core/GameVariable.h"
#include "core/NotifikasiSistem.h"
#include "core/PlayerController.h"
#include "core/PlayerPickup.h"
#include "scenes/game/GameSceneParts.h"
#include "scenes/game/SceneVisuals.h"

#include "platform/Animator.h"
#include "platform/Physics.h"

namespace scenes {

using namespace engine;
namespace cfg = game_config;

void BuildPlayer(GameSceneContext& ctx) {
    Scene& scene = ctx.scene;
    GameObject& player = scene.CreateObject("Player");
    player.setTag("Player");
    player.transform().setPosition(cfg::kPlayerStart);
    SetCharacterLook(player, cfg::kPlayerLook);

    CharacterController& mover = *player.AddComponent<CharacterController>();
    mover.radius = cfg::kPlayerRadius;
    mover.height = cfg::kPlayerHeight;
    // Half the height as centre puts the bottom of the capsule at the player's origin: a height of
    // 2 gives a centre of 1.
    mover.center = Vector3(0.0f, cfg::kPlayerHeight * 0.5f, 0.0f);
    player.AddComponent<Animator>();

    ctx.playerController = player.AddComponent<PlayerController>();
    ctx.playerController->gameVariable = ctx.gameVariable;
    ctx.playerController->variableJoystick = ctx.joystick;

    GameObject& back = scene.CreateObject("Back", &player.transform());
    back.transform().setLocalPosition(cfg::kBackPoint);
    // The backpack hangs on Back, so its offset adds to that point's; the chest hangs directly on
    // the player.
    GameObject& backpack = scene.CreateObject("Backpack", &back.transform());
    backpack.transform().setLocalPosition(cfg::kBackpackLocal);
    GameObject& chest = scene.CreateObject("Chest", &player.transform());
    chest.transform().setLocalPosition(cfg::kChestLocal);

    ctx.playerPickup = player.AddComponent<PlayerPickup>();
    ctx.playerPickup->posisiDadaPlayer = &chest;
    ctx.playerPickup->backpack = &backpack;
    ctx.playerPickup->audioManager = ctx.audioManager;
    ctx.playerPickup->notifikasiSistem = ctx.notifikasiSistem;
    ctx.playerPickup->gameVariable = ctx.gameVariable;

    GameObject& sparkles = scene.CreateObject("SparklePoint", &player.transform());
    sparkles.transform().setLocalPosition(cfg::kSparkleLocal);
    // As a child of the player, the spawn point moves along with it and needs no updating.
    ctx.coinSpawner->spawnPoint = &sparkles;

    ctx.player = &player;
}

} // namespace scenes
