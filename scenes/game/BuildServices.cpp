/*
 * Creates the long-lived services under one "Services" object and publishes each in the context
 * for the builders that follow. BuildServices first fixes the execution orders, then adds the
 * components and connects them. The game variables come first because the coin spawner is given a
 * reference to them. The clip library must already be registered with the current world, since the
 * music and effect lists are read from it.
 */
#include "core/AudioManager.h"
#include "core/CoinSpawner.h"
#include "core/GameVariable.h"
#include "core/IdCreator.h"
#include "core/NotifikasiSistem.h"
#include "scenes/game/GameSceneParts.h"

#include "platform/Audio.h"

namespace scenes {

using namespace engine;
namespace cfg = game_config;

namespace {

// Gives each voice its own child object, so the sources can be set and played independently.
AudioSource& Source(Scene& scene, const char* name, Transform& parent) {
    return *scene.CreateObject(name, &parent).AddComponent<AudioSource>();
}

} // namespace

void BuildServices(GameSceneContext& ctx) {
    Scene& scene = ctx.scene;
    // Creation order: every service registers first, the save load follows, then the classes
    // that need the loaded values; the sound service makes its voices after the upgrade panels.
    scene.SetExecutionOrder<GameVariable>(GameVariable::kExecutionOrder);
    scene.SetExecutionOrder<CoinSpawner>(CoinSpawner::kExecutionOrder);
    scene.SetExecutionOrder<NotifikasiSistem>(NotifikasiSistem::kExecutionOrder);
    scene.SetExecutionOrder<IdCreator>(IdCreator::kExecutionOrder);
    scene.SetExecutionOrder<AudioManager>(AudioManager::kExecutionOrder);
    // Voices has an order constant of its own, apart from AudioManager's, which is why it is a
    // separate component on the same object.
    scene.SetExecutionOrder<AudioManager::Voices>(AudioManager::Voices::kExecutionOrder);

    GameObject& services = scene.CreateObject("Services");

    ctx.gameVariable = scene.CreateObject("GameVariable", &services.transform()).AddComponent<GameVariable>();
    // The starting balance is written while the scene is being built, so it is there before later
    // builders see the context.
    ctx.gameVariable->coin = cfg::kStartCoin;
    ctx.gameVariable->gem = cfg::kStartGem;

    GameObject& audioObject = scene.CreateObject("AudioManager", &services.transform());
    ctx.audioManager = audioObject.AddComponent<AudioManager>();
    audioObject.AddComponent<AudioManager::Voices>();
    ctx.audioManager->audioSourceBg = &Source(scene, "Music", audioObject.transform());
    ctx.audioManager->audioSourceFx = &Source(scene, "Fx", audioObject.transform());
    AudioSource& fx2 = Source(scene, "Fx2", audioObject.transform());
    // Looping is switched off explicitly on this source only; the other two keep their default
    // setting.
    fx2.setLoop(false);
    ctx.audioManager->audioSourceFx2 = &fx2;
    const ClipLibrary& clips = World::current().Service<ClipLibrary>();
    ctx.audioManager->listBg = clips.music();
    ctx.audioManager->listFx = clips.effects();

    ctx.coinSpawner = scene.CreateObject("CoinSpawner", &services.transform()).AddComponent<CoinSpawner>();
    ctx.coinSpawner->gameVariable = ctx.gameVariable;

    ctx.notifikasiSistem =
        scene.CreateObject("NotifikasiSistem", &services.transform()).AddComponent<NotifikasiSistem>();
    ctx.idCreator = scene.CreateObject("IdCreator", &services.transform()).AddComponent<IdCreator>();
}

} // namespace scenes
