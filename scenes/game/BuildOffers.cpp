/*
 * Gives the advert controller what it needs to make offers: templates for the floor offers, the
 * places for them, two boost panels, the investor panel and a lucky wheel in two layouts.
 * BuildOffers must run once the canvas and the controller are in the context, since it
 * dereferences both. No floor offer is created here; each template holds a function that builds
 * one when it is called with a scene. The panels, by contrast, are built at once and left
 * inactive, with their widgets stored in the controller's fields. The investor buttons call back
 * into the controller.
 */
#include "core/FacingCamera.h"
#include "core/GameVariable.h"
#include "scenes/game/GameSceneParts.h"
#include "scenes/game/UiParts.h"
#include "services/IklanController.h"
#include "services/TriggerIklan.h"

#include "platform/Physics.h"

#include <string>

namespace scenes {

using namespace engine;
namespace cfg = game_config;
using namespace ui;

namespace {

// An offer: the floor patch and its trigger, the logo over it, and the label with its fill bar.
Prefab OfferTemplate(const cfg::OfferConfig& c, SceneCamera* mainCamera) {
    // The template's function can run long after this call, so it keeps a Ref that can be tested
    // instead of the raw camera pointer.
    const Ref<SceneCamera> camera(mainCamera);
    // The config is captured by value, so the function does not depend on the reference passed in.
    // The scene comes as an argument at the time of building.
    return Prefab{c.name, [c, camera](Scene& s) -> GameObject& {
                      GameObject& offer = s.CreateObject(c.name);
                      auto* trigger = offer.AddComponent<BoxCollider>();
                      trigger->isTrigger = true;
                      trigger->size = cfg::kOfferTriggerSize;
                      // Raising the centre by half the height stands the box on the offer's
                      // origin: with a height of 2 the centre is at 1 and the box reaches from 0
                      // to 2.
                      trigger->center = Vector3(0, cfg::kOfferTriggerSize.y * 0.5f, 0);
                      GameObject& pad = s.CreateObject("Pad", &offer.transform());
                      cfg::Look padLook = cfg::kOfferPadLook;
                      // The colour comes from the offer, but the alpha comes from the shared look,
                      // so all pads are equally see-through.
                      padLook.color = Color(c.color.r, c.color.g, c.color.b, cfg::kOfferPadLook.color.a);
                      SetLook(pad, padLook);

                      GameObject& logo = s.CreateObject("LogoHadiah", &offer.transform());
                      logo.transform().setLocalPosition(Vector3(0, cfg::kOfferLogoHeight, 0));
                      SetLook(logo, {cfg::Shape::Sphere, cfg::kOfferLogoSize, c.color});

                      // The label and the fill bar each on a canvas of its own, filled edge to edge.
                      auto board = [&](const char* name, float height, Vector2 size) -> GameObject& {
                          GameObject& o = s.CreateObject(name, &offer.transform());
                          o.transform().setLocalPosition(Vector3(0, height, 0));
                          // Sizes on the board are in canvas units, and the scale brings them down
                          // to world units: at a scale of 0.01, a board 200 wide would cover 2
                          // units in the world.
                          o.transform().setLocalScale(Vector3(cfg::kOfferCanvasScale));
                          o.AddComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
                          o.AddComponent<RectTransform>()->sizeDelta = size;
                          // Without a camera the board is still built; it just gets no component
                          // to turn it.
                          if (camera) o.AddComponent<FacingCamera>()->mainCamera = camera;
                          return o;
                      };
                      GameObject& canvasObject =
                          board("Canvas", cfg::kOfferCanvasHeight, cfg::kOfferCanvasSize);
                      GameObject& caption = s.CreateObject("Text", &canvasObject.transform());
                      Stretch(caption);
                      Label(caption, cfg::kOfferFontSize, c.caption);
                      GameObject& barObject = board("CanvasFill", cfg::kOfferBarHeight, cfg::kOfferBarSize);
                      GameObject& back = s.CreateObject("Back", &barObject.transform());
                      Stretch(back);
                      Picture(back, "bar", cfg::kBarBack);
                      GameObject& fill = s.CreateObject("Fill", &barObject.transform());
                      Stretch(fill);
                      Image& bar = Picture(fill, "bar", cfg::kOfferFill);
                      bar.fillMethod = Image::FillMethod::Horizontal;
                      // The bar starts empty, so a newly built offer shows no progress.
                      bar.setFillAmount(0);

                      // Added last, when the objects it refers to exist. Its canvas is the label's
                      // board; the bar's board is not passed, and the trigger gets only the fill
                      // image on it.
                      auto* iklan = offer.AddComponent<TriggerIklan>();
                      iklan->hadiah = c.hadiah;
                      iklan->canvas = canvasObject.GetComponent<Canvas>();
                      iklan->logoHadiah = &logo;
                      iklan->imageFillProgress = &bar;
                      iklan->waktuTriggerPlayer = cfg::kOfferDwellSeconds;
                      iklan->waktuTriggerMulaiIklan = cfg::kOfferFillSeconds;
                      iklan->increaseYPos = cfg::kOfferLogoRise;
                      return offer;
                  }};
}

Button& AdvertButton(Scene& scene, Transform& parent, const char* name, Vector2 at, Color back,
                     const char* caption) {
    GameObject& o = scene.CreateObject(name, &parent);
    Centered(o, at, cfg::kAdvertButtonSize);
    Picture(o, "button", back, true);
    // The caption box has the size of the button, so the text is laid out over its whole face. The
    // Button is returned for the caller to attach its own listener.
    Label(scene, o.transform(), "Text", {0, 0}, cfg::kAdvertButtonSize, cfg::kAdvertFontSize, caption);
    return *o.AddComponent<Button>();
}

// A boost's panel: its name and the seconds left.
GameObject& BuffPanel(Scene& scene, Transform& hud, const char* name, const char* caption, Vector2 at,
                      Text*& timer) {
    // Besides returning the panel, the function sets timer to the text for the seconds,
    // overwriting what the caller's pointer held before.
    GameObject& panel = scene.CreateObject(name, &hud);
    Rect(panel, {0, 1}, {0, 1}, {0, 1}, at, cfg::kBuffPanelSize);
    Picture(panel, "panel", cfg::kBuffBack, false);
    const float w = cfg::kBuffPanelSize.x, h = cfg::kBuffPanelSize.y;
    // The two texts share the width without overlapping. In a panel 100 wide the caption is
    // centred at -13 and 66 wide, from -46 to 20; the timer is centred at 33 and 26 wide, from 20
    // to 46. That leaves a margin of 4 at either side, so the shares have to be changed together.
    Label(scene, panel.transform(), "Text", {-w * 0.13f, 0}, {w * 0.66f, h}, cfg::kBuffFontSize, caption);
    timer =
        &Label(scene, panel.transform(), "TextTimer", {w * 0.33f, 0}, {w * 0.26f, h}, cfg::kBuffFontSize, "");
    panel.SetActive(false);
    return panel;
}

// Builds a backdrop over the whole canvas with a window in its middle. There is only one layout of
// it, unlike the wheel, so the window has to fit both orientations.
void Investor(GameSceneContext& ctx, IklanController& iklan) {
    Scene& scene = ctx.scene;
    GameObject& panel = scene.CreateObject("PanelInvestor", &ctx.hud->transform());
    Stretch(panel);
    Picture(panel, "bar", cfg::kLevelBackdrop, true);
    GameObject& window = scene.CreateObject("Window", &panel.transform());
    Centered(window, {0, 0}, cfg::kInvestorWindowSize);
    Picture(window, "panel", cfg::kAdvertWindowBack, true);
    Transform& w = window.transform();
    const float top = cfg::kInvestorWindowSize.y * 0.5f;
    const float width = cfg::kInvestorWindowSize.x;
    Label(scene, w, "Title", {0, top - 90}, {width, 110}, cfg::kAdvertTitleFontSize, "INVESTOR");
    Label(scene, w, "Text", {0, top - 190}, {width, 80}, cfg::kAdvertFontSize,
          "An investor wants to back you");
    GameObject& coin = scene.CreateObject("IconCoin", &w);
    Centered(coin, {-130, 10}, {90, 90});
    Picture(coin, "coin", Color(), false);
    // The amount is built blank, and the controller gets the pointer to write it.
    iklan.textHadiahInvestor =
        &Label(scene, w, "TextHadiahInvestor", {50, 10}, {300, 100}, cfg::kAdvertTitleFontSize, "");
    // Both buttons go through this Ref and do nothing once the controller is gone. Neither hides
    // the panel itself; that is left to the controller's methods.
    const Ref<IklanController> controller(&iklan);
    AdvertButton(scene, w, "ButtonAccept", {-200, -top + 110}, cfg::kAdvertAcceptBack, "WATCH AD")
        .onClick.AddListener([controller] {
            if (controller) controller->AcceptInvestor();
        });
    AdvertButton(scene, w, "ButtonClose", {200, -top + 110}, cfg::kAdvertCloseBack, "NO THANKS")
        .onClick.AddListener([controller] {
            if (controller) controller->CloseInvestor();
        });
    iklan.panelInvestor = &panel;
    panel.SetActive(false);
}

// What Wheel hands back for BuildOffers to copy into the controller. All four pointers are set on
// return.
struct WheelLayout {
    GameObject* panel;
    WheelControl* wheel;
    GameObject* reward;
    Text* rewardText;
};

// The layout number picks both the window size and the wheel size, 0 for portrait and 1 for
// landscape, so it must be a valid index in both tables.
WheelLayout Wheel(GameSceneContext& ctx, const char* name, int layout) {
    Scene& scene = ctx.scene;
    const Vector2 size = cfg::kWheelWindowSize[static_cast<size_t>(layout)];
    const float wheelSize = cfg::kWheelSize[static_cast<size_t>(layout)];
    GameObject& panel = scene.CreateObject(name, &ctx.hud->transform());
    Stretch(panel);
    Picture(panel, "bar", cfg::kLevelBackdrop, true);
    GameObject& window = scene.CreateObject("Window", &panel.transform());
    Centered(window, {0, 0}, size);
    Picture(window, "panel", cfg::kAdvertWindowBack, true);
    Transform& w = window.transform();
    const float top = size.y * 0.5f;
    Label(scene, w, "Title", {0, top - 80}, {size.x, 100}, cfg::kAdvertTitleFontSize, "LUCKY WHEEL");

    GameObject& wheelObject = scene.CreateObject("WheelControl", &w);
    Centered(wheelObject, {0, 40}, {wheelSize, wheelSize});
    auto* wheel = wheelObject.AddComponent<WheelControl>();
    // Both layouts read the same table in the same order, so a segment index means the same amount
    // on either wheel.
    for (const cfg::WheelSegmentConfig& s : cfg::kWheelSegments)
        wheel->segments.push_back({s.amount, s.color});
    wheel->spinSeconds = cfg::kWheelSpinSeconds;
    wheel->fullTurns = cfg::kWheelTurns;
    wheel->fontSize = cfg::kWheelFontSize;

    // The won amount over the wheel; the wheel panels close a moment later.
    GameObject& reward = scene.CreateObject("PanelRewardSpinWheel", &w);
    // Centred on the same point as the wheel and created after it, so it lies on top. It takes 80%
    // of the window's width: 800 in a window 1000 wide.
    Centered(reward, {0, 40}, {size.x * 0.8f, 260});
    Picture(reward, "panel", cfg::kBuffBack, true);
    Label(scene, reward.transform(), "Title", {0, 70}, {size.x * 0.8f, 90}, cfg::kAdvertFontSize, "YOU WON");
    GameObject& coin = scene.CreateObject("IconCoin", &reward.transform());
    Centered(coin, {-130, -40}, {90, 90});
    Picture(coin, "coin", Color(), false);
    Text& text = Label(scene, reward.transform(), "TextRewardSpinWheel", {50, -40}, {300, 100},
                       cfg::kAdvertTitleFontSize, "");
    // The reward is switched off separately from the panel around it. Activating the panel
    // therefore shows the wheel alone, and the reward needs a switch of its own.
    reward.SetActive(false);
    panel.SetActive(false);
    return {&panel, wheel, &reward, &text};
}

} // namespace

void BuildOffers(GameSceneContext& ctx) {
    Scene& scene = ctx.scene;
    IklanController& iklan = *ctx.iklanController;

    // The templates are appended in the order of the config table, so their index in the
    // controller's list matches the table, provided that the list starts empty.
    for (const cfg::OfferConfig& c : cfg::kOffers)
        iklan.listTemplateIklan.push_back(OfferTemplate(c, ctx.mainCamera));
    GameObject& places = scene.CreateObject("PosisiIklan");
    for (size_t i = 0; i < cfg::kOfferPlaces.size(); ++i) {
        GameObject& place = scene.CreateObject("PosisiSpawn" + std::to_string(i), &places.transform());
        place.transform().setPosition(cfg::kOfferPlaces[i]);
        // Written by index, not appended, so posisiSpawn must have room for every entry of
        // kOfferPlaces. Adding a place to the config means checking that size too.
        iklan.posisiSpawn[i] = &place;
    }

    Transform& hud = ctx.hud->transform();
    Text* timer = nullptr;
    iklan.panelStrength = &BuffPanel(scene, hud, "PanelStrength", "STRENGTH x2", cfg::kBuffPanelAt[0], timer);
    // One local variable serves both boost panels, so the strength text has to be stored before
    // the next call replaces the pointer.
    iklan.textTimerStrength = timer;
    iklan.panelSpeed = &BuffPanel(scene, hud, "PanelSpeed", "SPEED x2", cfg::kBuffPanelAt[1], timer);
    iklan.textTimerSpeed = timer;
    iklan.waktuBuffStrength = cfg::kBuffSeconds;
    iklan.waktuBuffSpeed = cfg::kBuffSeconds;

    Investor(ctx, iklan);
    const WheelLayout potrait = Wheel(ctx, "PanelSpinWheel", 0);
    const WheelLayout landscape = Wheel(ctx, "PanelSpinWheel2", 1);
    // As with the level-up panel, the plain fields take the portrait wheel and those ending in 2
    // the landscape one. Each layout has its own wheel, reward panel and text.
    iklan.panelSpinWheel = potrait.panel;
    iklan.wheelControl = potrait.wheel;
    iklan.panelRewardSpinWheel = potrait.reward;
    iklan.textRewardSpinWheel = potrait.rewardText;
    iklan.panelSpinWheel2 = landscape.panel;
    iklan.wheelControl2 = landscape.wheel;
    iklan.panelRewardSpinWheel2 = landscape.reward;
    iklan.textRewardSpinWheel2 = landscape.rewardText;
}

} // namespace scenes
