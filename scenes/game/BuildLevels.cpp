/*
 * Creates the level service, the rewarded advert service and the advert controller, wires them to
 * each other, and builds the level badge, progress bar and level-up panel that belong to the level
 * service. The panel exists in two layouts, portrait and landscape, and the service receives both
 * sets of widgets, so a widget added to one has to be added to the other. BuildLevels needs the
 * HUD canvas in the context beforehand. It leaves the advert controller there for the offer
 * builder and the level service for the pad builder, which listens to the panel's buttons.
 */
#include "core/AudioManager.h"
#include "core/BottomNavigation.h"
#include "core/GameVariable.h"
#include "core/LevelSistem.h"
#include "platform/Ads.h"
#include "scenes/game/GameSceneParts.h"
#include "scenes/game/UiParts.h"
#include "services/IklanController.h"
#include "services/IklanRewarded.h"

#include <string>

namespace scenes {

using namespace engine;
namespace cfg = game_config;
using namespace ui;

namespace {

Button& PanelButton(Scene& scene, Transform& parent, const char* name, Vector2 at, Color back) {
    GameObject& o = scene.CreateObject(name, &parent);
    Centered(o, at, cfg::kLevelButtonSize);
    Picture(o, "button", back, true);
    return *o.AddComponent<Button>();
}

void Hud(GameSceneContext& ctx, LevelSistem& level) {
    Scene& scene = ctx.scene;
    Transform& hud = ctx.hud->transform();

    GameObject& badge = scene.CreateObject("LevelBadge", &hud);
    Rect(badge, {0, 1}, {0, 1}, {0, 1}, cfg::kLevelBadgeAt, cfg::kLevelBadgeSize);
    Picture(badge, "badge", cfg::kLevelBarBack, false);
    GameObject& levelText = scene.CreateObject("TextLevel", &badge.transform());
    Stretch(levelText);
    // The texts set here and on the progress bar are starting values; the service keeps the
    // pointers so that it can replace them.
    level.levelText = &Label(levelText, cfg::kLevelFontSize, "1");

    GameObject& bar = scene.CreateObject("LevelProgress", &hud);
    Rect(bar, {0, 1}, {0, 1}, {0, 1}, cfg::kLevelBarAt, cfg::kLevelBarSize);
    Picture(bar, "bar", cfg::kLevelBarBack, false);
    GameObject& fill = scene.CreateObject("Fill", &bar.transform());
    // Both anchors lie on the left edge and the size is zero, so the fill has no width of its own.
    // It becomes visible only as the slider, which gets this rect as its fillRect, widens it.
    RectTransform& fillRect = Rect(fill, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    Picture(fill, "bar", cfg::kLevelBarFill, false);
    // Shown only; the player never drags it.
    Slider& slider = *bar.AddComponent<Slider>();
    slider.interactable = false;
    slider.fillRect = &fillRect;
    level.progressSlider = &slider;
    GameObject& progressText = scene.CreateObject("TextProgress", &bar.transform());
    Stretch(progressText);
    level.progressText = &Label(progressText, cfg::kLevelFontSize, "0.0%");
}

// One layout of the panel. Its tap-anywhere area comes first, so the buttons lie over it.
struct PanelLayout {
    // Plain pointers to objects made through the scene. Window sets every field, so Panel can
    // dereference them without a check.
    GameObject* button;
    GameObject* buttonDouble;
    GameObject* noThanks;
    Text* textHadiahUang;
    Text* textLevel;
    Text* textButton;
};

PanelLayout Window(GameSceneContext& ctx, Transform& panel, const char* name, Vector2 size) {
    Scene& scene = ctx.scene;
    GameObject& window = scene.CreateObject(name, &panel);
    Centered(window, {0, 0}, size);
    Picture(window, "panel", cfg::kLevelWindowBack, true);
    Transform& w = window.transform();

    PanelLayout layout{};
    GameObject& tapArea = scene.CreateObject("NoThanks", &w);
    Stretch(tapArea);
    // Alpha 0 keeps the area unseen, while the picture still gives the button a surface that takes
    // taps.
    Picture(tapArea, "", Color(0, 0, 0, 0), true);
    tapArea.AddComponent<Button>();
    layout.noThanks = &tapArea;

    // Positions are measured from the middle of the window, and top is half its height. In a
    // window 1000 high, top is 500, so the title sits at 390 and the close button at -340. Both
    // layouts therefore keep the same distances to their upper and lower edges, whatever their
    // height.
    const float top = size.y * 0.5f;
    const float f = cfg::kLevelPanelFontSize;
    Label(scene, w, "Title", {0, top - 110}, {size.x, 120}, cfg::kLevelTitleFontSize, "LEVEL UP");
    layout.textLevel =
        &Label(scene, w, "TextLevel", {0, top - 260}, {size.x, 140}, cfg::kLevelTitleFontSize, "");
    GameObject& coin = scene.CreateObject("IconCoin", &w);
    Centered(coin, {-140, 0}, {90, 90});
    Picture(coin, "coin", Color(), false);
    layout.textHadiahUang = &Label(scene, w, "TextHadiahUang", {40, 0}, {300, 100}, f, "");
    Label(scene, w, "TextGem", {40, -100}, {300, 80}, f, "+1");

    Button& close = PanelButton(scene, w, "Button", {0, -top + 160}, cfg::kLevelButtonBack);
    layout.button = &close.gameObject();
    // This caption starts blank and is handed to the service, unlike the fixed "x2" on the other
    // button.
    layout.textButton = &Label(scene, close.transform(), "Text", {0, 0}, cfg::kLevelButtonSize, f, "");
    Button& twice = PanelButton(scene, w, "ButtonDouble", {0, -top + 300}, cfg::kLevelDoubleBack);
    layout.buttonDouble = &twice.gameObject();
    Label(scene, twice.transform(), "Text", {0, 0}, cfg::kLevelButtonSize, f, "x2");
    return layout;
}

void Panel(GameSceneContext& ctx, LevelSistem& level) {
    Scene& scene = ctx.scene;
    GameObject& panel = scene.CreateObject("PanelLevelUp", &ctx.hud->transform());
    Stretch(panel);
    // The backdrop keeps the joystick from starting under the panel.
    Picture(panel, "panel", cfg::kLevelBackdrop, true);
    level.panelLevelUp = &panel;

    // Entry 0 of the size table is the portrait window and entry 1 the landscape one. Both are
    // built under the same backdrop, so hiding the panel hides whichever layout is active.
    const PanelLayout potrait = Window(ctx, panel.transform(), "Potrait", cfg::kLevelWindowSize[0]);
    const PanelLayout landscape = Window(ctx, panel.transform(), "Landscape", cfg::kLevelWindowSize[1]);
    // The scene is laid out in portrait; the orientation manager swaps the variants.
    landscape.button->transform().parent()->gameObject().SetActive(false);
    // Fields without a suffix hold the portrait widgets and those ending in 2 the landscape ones.
    // Mixing them up would make a value appear in the layout that is hidden.
    level.button = potrait.button;
    level.buttonDouble = potrait.buttonDouble;
    level.noThanks = potrait.noThanks;
    level.textHadiahUang = potrait.textHadiahUang;
    level.textLevel = potrait.textLevel;
    level.textButton = potrait.textButton;
    level.button2 = landscape.button;
    level.buttonDouble2 = landscape.buttonDouble;
    level.noThanks2 = landscape.noThanks;
    level.textHadiahUang2 = landscape.textHadiahUang;
    level.textLevel2 = landscape.textLevel;
    level.textButton2 = landscape.textButton;

    // The listeners hold a Ref and test it at each click, so a click that comes after the service
    // is gone does nothing.
    const Ref<LevelSistem> service = &level;
    // The close button and the tap area have the same effect, so four controls lead to
    // ClosePanelReward and two to DoubleReward. The inactive landscape buttons are bound here too,
    // and need no further wiring when the layouts are swapped.
    for (GameObject* control : {potrait.button, potrait.noThanks, landscape.button, landscape.noThanks})
        control->GetComponent<Button>()->onClick.AddListener([service] {
            if (service) service->ClosePanelReward();
        });
    for (GameObject* control : {potrait.buttonDouble, landscape.buttonDouble})
        control->GetComponent<Button>()->onClick.AddListener([service] {
            if (service) service->DoubleReward();
        });
    panel.SetActive(false);
}

} // namespace

void BuildLevels(GameSceneContext& ctx) {
    Scene& scene = ctx.scene;
    // Both orders are registered before the components they apply to are added further down.
    scene.SetExecutionOrder<LevelSistem>(LevelSistem::kExecutionOrder);
    scene.SetExecutionOrder<IklanController>(IklanController::kExecutionOrder);

    scene.CreateObject("AdService").AddComponent<AdService>();
    ctx.iklanRewarded = scene.CreateObject("IklanRewarded").AddComponent<IklanRewarded>();
    ctx.iklanRewarded->gameVariable = ctx.gameVariable;
    // The bottom bar is optional here; without it the advert service's bottomNav keeps its
    // default.
    if (ctx.bottomBar) ctx.iklanRewarded->bottomNav = ctx.bottomBar->GetComponent<RectTransform>();
    ctx.iklanController = scene.CreateObject("IklanController").AddComponent<IklanController>();
    ctx.iklanController->iklanRewarded = ctx.iklanRewarded;

    ctx.levelSistem = scene.CreateObject("LevelSistem").AddComponent<LevelSistem>();
    LevelSistem& level = *ctx.levelSistem;
    level.defaultUang = cfg::kLevelDefaultUang;
    level.increaseUang = cfg::kLevelIncreaseUang;
    level.audioManager = ctx.audioManager;
    level.gameVariable = ctx.gameVariable;
    level.iklanRewarded = ctx.iklanRewarded;
    level.iklanController = ctx.iklanController;
    // The controller and the level service refer to each other. The controller is created first,
    // so its link back can be set only now that the level service exists.
    ctx.iklanController->levelSistem = &level;
    ctx.iklanController->gameVariable = ctx.gameVariable;
    Hud(ctx, level);
    Panel(ctx, level);
}

} // namespace scenes
