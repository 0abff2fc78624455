/*
 * Gives the coin spawner its three templates and puts the starter piles into the scene. Each
 * template wraps a function that builds a fresh object in the scene it is given, so instances
 * share no components. The coin template is also registered for saving, and the starter piles are
 * made through that same registry. The spawner must already be in the context.
 */
#include "core/AnimasiCoin.h"
#include "core/Coin3D.h"
#include "core/CoinSpawner.h"
#include "scenes/game/GameSceneParts.h"

#include "platform/Physics.h"
#include "platform/Save.h"

namespace scenes {

using namespace engine;
namespace cfg = game_config;

namespace {

Prefab CoinTemplate() {
    return Prefab{"Coin", [](Scene& s) -> GameObject& {
                      GameObject& pile = s.CreateObject("Coin");
                      pile.setTag("Coin");
                      auto* trigger = pile.AddComponent<SphereCollider>();
                      // A trigger reports the touch without blocking the player who walks into the
                      // pile.
                      trigger->isTrigger = true;
                      trigger->radius = cfg::kCoinTriggerRadius;
                      pile.AddComponent<Coin3D>();
                      SetLook(pile, cfg::kCoinLook);
                      return pile;
                  }};
}

// The root carries the pop (its scale is tweened), the canvas under it its own small scale.
Prefab AmountTemplate() {
    return Prefab{"AnimasiCoin", [](Scene& s) -> GameObject& {
                      GameObject& root = s.CreateObject("AnimasiCoin");
                      auto* animasi = root.AddComponent<AnimasiCoin>();
                      GameObject& canvasObject = s.CreateObject("Canvas", &root.transform());
                      canvasObject.transform().setLocalScale(Vector3(cfg::kAmountCanvasScale));
                      canvasObject.AddComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
                      // The size is in canvas units and is shrunk by the scale above: 200 units at
                      // a scale of 0.01 would be 2 wide in the world.
                      canvasObject.AddComponent<RectTransform>()->sizeDelta = cfg::kAmountCanvasSize;
                      GameObject& textObject = s.CreateObject("TextAmount", &canvasObject.transform());
                      auto* rect = textObject.AddComponent<RectTransform>();
                      // Anchors at opposite corners with no extra size make the text fill the
                      // canvas, whatever its size.
                      rect->anchorMin = Vector2(0, 0);
                      rect->anchorMax = Vector2(1, 1);
                      rect->sizeDelta = Vector2(0, 0);
                      auto* text = textObject.AddComponent<Text>();
                      text->fontSize = cfg::kAmountFontSize;
                      text->alignment = TextAnchor::MiddleCenter;
                      text->color = cfg::kCoinLook.color;
                      animasi->textAmount = text;
                      return root;
                  }};
}

Prefab SparkleTemplate() {
    return Prefab{"Sparkle", [](Scene& s) -> GameObject& {
                      GameObject& sparkle = s.CreateObject("Sparkle");
                      SetLook(sparkle, cfg::kSparkleLook);
                      return sparkle;
                  }};
}

} // namespace

void BuildCoins(GameSceneContext& ctx) {
    CoinSpawner& spawner = *ctx.coinSpawner;
    spawner.templateCoin = CoinTemplate();
    spawner.templateAnimasiCoin = AmountTemplate();
    spawner.templateAnimasiBaru = SparkleTemplate();

    // Piles are saved with the scene: a saved game's load replaces these with the saved ones.
    SaveTemplates& saved = ctx.scene.GetSystem<SaveTemplates>();
    // Registered before the loop, which instantiates through the same registry.
    saved.Register(spawner.templateCoin);
    for (const cfg::StarterPile& pile : cfg::kStarterPiles) {
        GameObject& coin = saved.Instantiate(spawner.templateCoin, pile.position, Quat::Identity());
        // The amount is set per pile after creation; the lookup needs no test, as the template
        // adds a Coin3D to what it builds.
        coin.GetComponent<Coin3D>()->ammount = pile.amount;
    }
}

} // namespace scenes
