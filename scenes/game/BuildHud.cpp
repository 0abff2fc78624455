/*
 * Builds the HUD canvas and what sits on it from the start: a shade, the joystick, two currency
 * counters and a hidden notice banner. BuildHud creates the canvas before the widgets, because
 * they are parented to it, and hands the texts, the fill image and the panel to the game variable
 * and notification services, which must already be in the context. It leaves the canvas and the
 * joystick in the context, where the level, offer and player builders pick them up.
 */
#include "core/GameVariable.h"
#include "core/NotifikasiSistem.h"
#include "scenes/game/GameSceneParts.h"
#include "scenes/game/UiParts.h"

namespace scenes {

using namespace engine;
namespace cfg = game_config;
using namespace ui;

namespace {

Text& Counter(Scene& scene, Transform& hud, const char* name, const char* icon, Vector2 at) {
    GameObject& back = scene.CreateObject(name, &hud);
    Rect(back, {0, 1}, {0, 1}, {0, 1}, at, cfg::kCounterSize);
    Picture(back, "panel", cfg::kCounterBack);
    GameObject& iconObject = scene.CreateObject("Icon", &back.transform());
    Rect(iconObject, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {10, 0}, {60, 60});
    Picture(iconObject, icon, Color());
    GameObject& textObject = scene.CreateObject("Text", &back.transform());
    // The text stretches with its backing: 90 units narrower and shifted 40 to the right, it
    // leaves 85 free on the left, clear of the icon that ends at 70, and 5 on the right.
    Rect(textObject, {0, 0}, {1, 1}, {0.5f, 0.5f}, {40, 0}, {-90, 0});
    return Label(textObject, cfg::kCounterFontSize, TextAnchor::MiddleLeft);
}

void Banner(Scene& scene, Transform& hud, NotifikasiSistem& notifikasi) {
    GameObject& panel = scene.CreateObject("PanelNotifikasi", &hud);
    Rect(panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -cfg::kBannerFromTop}, cfg::kBannerSize);
    Picture(panel, "panel", cfg::kBannerBack);

    GameObject& text = scene.CreateObject("TextNotifikasi", &panel.transform());
    Stretch(text);
    notifikasi.textNotifikasi = &Label(text, cfg::kBannerFontSize, TextAnchor::MiddleCenter);

    GameObject& fill = scene.CreateObject("FillNotifikasi", &panel.transform());
    Rect(fill, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, cfg::kBannerFillHeight});
    Image& bar = Picture(fill, "bar", cfg::kBannerFill);
    bar.fillMethod = Image::FillMethod::Horizontal;
    bar.fillOrigin = 0;
    bar.setFillAmount(0);
    notifikasi.imageNotifikasi = &bar;

    notifikasi.panelNotifikasi = &panel;
    // Hiding the panel hides its text and fill as well, so this one object switches the whole
    // banner.
    panel.SetActive(false);
}

} // namespace

void BuildHud(GameSceneContext& ctx) {
    Scene& scene = ctx.scene;
    EventSystem::Create(scene);

    GameObject& hudObject = scene.CreateObject("Hud");
    ctx.hud = hudObject.AddComponent<Canvas>();
    ctx.hud->referenceResolution = cfg::kHudReference;
    ctx.hud->matchWidthOrHeight = cfg::kHudMatch;
    Transform& hud = hudObject.transform();

    // Portrait only (the orientation manager hides it): a shade behind the counters, under the HUD.
    GameObject& effect = scene.CreateObject("EfekBelakang", &hud);
    // Anchored to both top corners with no extra width, so it stays as wide as the canvas at any
    // resolution.
    Rect(effect, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, cfg::kEffectHeight});
    Picture(effect, "bar", cfg::kEffectColor, false);
    ctx.efekBelakang = &effect;

    // A press anywhere the rest of the HUD leaves free starts the joystick.
    GameObject& joystick = scene.CreateObject("Joystick", &hud);
    ctx.joystick = joystick.AddComponent<Joystick>();
    ctx.joystick->radius = cfg::kJoystickRadius;

    ctx.gameVariable->textCoin = &Counter(scene, hud, "CoinCounter", "coin", cfg::kCoinCounterAt);
    ctx.gameVariable->textGem = &Counter(scene, hud, "GemCounter", "gem", cfg::kGemCounterAt);

    Banner(scene, hud, *ctx.notifikasiSistem);
}

} // namespace scenes
