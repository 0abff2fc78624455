/*
 * Builds the start-up screen: a canvas with background, title, progress bar and two hidden failure
 * panels, and CloudMainMenu on an object of its own. The builder only wires things up. The menu
 * gets the slider it moves and the panels it shows, and the panels' buttons call back into the
 * menu. The menu has to exist before the panels are built, since their buttons capture a reference
 * to it.
 */
#include "scenes/startup/StartUpScene.h"

#include "scenes/game/UiParts.h"
#include "services/CloudMainMenu.h"
#include "services/OpenSceneManager.h"

#include "platform/UI.h"

namespace scenes {

using namespace engine;
using namespace ui;

namespace {

constexpr Vector2 kReference{1920.0f, 1080.0f};
constexpr float kFontSize = 40.0f;
constexpr Vector2 kBarSize{1000.0f, 40.0f};
constexpr Vector2 kPanelSize{900.0f, 420.0f};
constexpr Vector2 kButtonSize{360.0f, 90.0f};
constexpr Color kBack{0.08f, 0.08f, 0.12f};
constexpr Color kBarBack{0.2f, 0.2f, 0.28f};
constexpr Color kBarFill{0.98f, 0.78f, 0.16f};
constexpr Color kPanelBack{0.14f, 0.14f, 0.22f, 0.97f};
constexpr Color kButtonBack{0.2f, 0.55f, 0.85f};

// The picture catches the pointer and makes the whole rectangle clickable. The listener keeps its
// own copy of the reference and tests it at each click, so a click after the menu is gone does
// nothing.
void PanelButton(Scene& scene, Transform& parent, const char* name, const char* caption, Vector2 at,
                 const Ref<CloudMainMenu>& menu, void (CloudMainMenu::*action)()) {
    GameObject& o = scene.CreateObject(name, &parent);
    Centered(o, at, kButtonSize);
    Picture(o, "button", kButtonBack, true);
    Label(scene, o.transform(), "Text", {0, 0}, kButtonSize, kFontSize, caption);
    o.AddComponent<Button>()->onClick.AddListener([menu, action] {
        if (menu) (menu.get()->*action)();
    });
}

// A failure panel: its message, a retry and a way to play on from the local save.
GameObject& FailurePanel(Scene& scene, Transform& parent, const char* name, const char* message,
                         const char* retryName, const Ref<CloudMainMenu>& menu,
                         void (CloudMainMenu::*retry)()) {
    GameObject& panel = scene.CreateObject(name, &parent);
    Centered(panel, {0, 0}, kPanelSize);
    Picture(panel, "panel", kPanelBack, true);
    Label(scene, panel.transform(), "Text", {0, 80}, {840, 200}, kFontSize, message);
    // The buttons are 360 wide and centred at x -200 and 200, so they cover -380 to -20 and 20 to
    // 380, which leaves a gap of 40 and stays inside the panel's half width of 450.
    PanelButton(scene, panel.transform(), retryName, "Try again", {-200, -120}, menu, retry);
    PanelButton(scene, panel.transform(), "ButtonPlayOffline", "Play offline", {200, -120}, menu,
                &CloudMainMenu::Loading);
    // Built inactive; CloudMainMenu switches it on when its step fails.
    panel.SetActive(false);
    return panel;
}

} // namespace

void BuildStartUpScene(Scene& scene) {
    EventSystem::Create(scene);
    GameObject& canvasObject = scene.CreateObject("Canvas");
    auto* canvas = canvasObject.AddComponent<Canvas>();
    canvas->referenceResolution = kReference;
    Transform& root = canvasObject.transform();

    GameObject& back = scene.CreateObject("Background", &root);
    Stretch(back);
    Picture(back, "panel", kBack, false);
    Label(scene, root, "Title", {0, 200}, {1200, 120}, kFontSize * 2, "GAMING CAFE");

    GameObject& bar = scene.CreateObject("ProgressBar", &root);
    Centered(bar, {0, -300}, kBarSize);
    Picture(bar, "bar", kBarBack, false);
    GameObject& fill = scene.CreateObject("Fill", &bar.transform());
    // Both x anchors are 0 and the size is zero, so the fill has the bar's height but no width:
    // the bar starts empty until the slider, which gets this as its fillRect, moves it.
    RectTransform& fillRect = Rect(fill, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    Picture(fill, "bar", kBarFill, false);
    auto* slider = bar.AddComponent<Slider>();
    slider->interactable = false;
    slider->fillRect = &fillRect;

    GameObject& menuObject = scene.CreateObject("CloudMainMenu");
    auto* menu = menuObject.AddComponent<CloudMainMenu>();
    menuObject.AddComponent<OpenSceneManager>();
    menu->progressBar = slider;
    const Ref<CloudMainMenu> menuRef(menu);
    menu->loginGagal = &FailurePanel(scene, root, "LoginGagal", "Sign-in failed.", "ButtonLogin", menuRef,
                                     &CloudMainMenu::Login);
    menu->downloadGagal =
        &FailurePanel(scene, root, "DownloadGagal", "Your cloud save could not be downloaded.",
                      "ButtonDownload", menuRef, &CloudMainMenu::DownloadData);
}

} // namespace scenes
