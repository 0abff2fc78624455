/*
 * Builds the settings tab, the news and orientation warning panels, and the wiring of the
 * orientation manager. BuildSettings fills the tab with rows of controls and hands each control to
 * SettingGame, which holds the behaviour; button presses reach it through OnClick. The two panels
 * live on a second canvas drawn above the HUD. Last, OrientationManager receives the objects it
 * works on, with a portrait and a landscape place for each tab window. The bottom navigation, its
 * bar and the level system are dereferenced, so BuildSkills, which creates the first two, has to
 * run earlier.
 */
#include "core/AudioManager.h"
#include "core/BottomNavigation.h"
#include "core/GameVariable.h"
#include "core/LevelSistem.h"
#include "scenes/game/GameSceneParts.h"
#include "scenes/game/UiParts.h"
#include "services/IklanRewarded.h"
#include "services/OrientationManager.h"
#include "services/SettingGame.h"

#include "platform/Device.h"
#include "platform/Settings.h"

#include <string>
#include <vector>

namespace scenes {

using namespace engine;
namespace cfg = game_config;
using namespace ui;

namespace {

// Row 0 sits at the top and each further row is one step lower: with a top of 200 and a step of
// 80, row 3 is at -40. Rows need not hold a control; the version line and the links use rows 5 and
// 6 of the same grid.
float RowY(int row) {
    return cfg::kSettingRowTop - static_cast<float>(row) * cfg::kSettingRowStep;
}

// A row of the settings column: its caption on the left, its control's place on the right.
GameObject& Row(Scene& scene, Transform& tab, const char* name, const char* caption, int row) {
    // The row is 600 wide, so its edges are at -300 and 300 from its centre. The caption is
    // centred half its own width in from the left edge: a 280 wide label lands at -160 and starts
    // exactly at -300.
    GameObject& o = scene.CreateObject(name, &tab);
    Centered(o, {cfg::kSettingColumnX, RowY(row)}, {600, cfg::kSettingControlSize.y});
    Text& label = Label(scene, o.transform(), "Text", {-300 + cfg::kSettingLabelSize.x * 0.5f, 0},
                        cfg::kSettingLabelSize, cfg::kSettingFontSize, caption);
    label.alignment = TextAnchor::MiddleLeft;
    return o;
}

// Places the control flush with the right edge of a row made by Row: a control 260 wide is centred
// at 170 and ends at 300. The 300 is half of Row's width, so the two must change together.
GameObject& Control(Scene& scene, GameObject& row, const char* name) {
    GameObject& o = scene.CreateObject(name, &row.transform());
    Centered(o, {300 - cfg::kSettingControlSize.x * 0.5f, 0}, cfg::kSettingControlSize);
    return o;
}

// The returned slider has its range but no value yet; the fill and handle are plain pictures that
// do not catch presses, so the slider's own background receives the drag.
Slider& SettingSlider(Scene& scene, GameObject& row, const char* name, float min, float max) {
    GameObject& o = Control(scene, row, name);
    Picture(o, "bar", cfg::kSettingSliderBack, true);
    GameObject& fill = scene.CreateObject("Fill", &o.transform());
    // The anchors start with no width at the left edge; the rectangle is handed to the slider
    // below, which sizes it from its value.
    RectTransform& fillRect = Rect(fill, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    Picture(fill, "bar", cfg::kSettingSliderFill, false);
    GameObject& handle = scene.CreateObject("Handle", &o.transform());
    RectTransform& handleRect = Rect(handle, {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {36, 20});
    Picture(handle, "badge", Color(), false);
    auto* slider = o.AddComponent<Slider>();
    slider->setMinValue(min);
    slider->setMaxValue(max);
    slider->fillRect = &fillRect;
    slider->handleRect = &handleRect;
    return *slider;
}

// The array length is deduced from the caption table, so a table of any length works without a
// separate count.
template <size_t N>
Dropdown& SettingDropdown(Scene& scene, GameObject& row, const char* name,
                          const std::array<const char*, N>& captions) {
    GameObject& o = Control(scene, row, name);
    Picture(o, "button", cfg::kSettingControlBack, true);
    Text& caption =
        Label(scene, o.transform(), "Label", {0, 0}, cfg::kSettingControlSize, cfg::kSettingFontSize, "");
    caption.color = Color{0.1f, 0.1f, 0.1f};
    auto* dropdown = o.AddComponent<Dropdown>();
    std::vector<std::string> options;
    // Options keep the order of the table, so the selected index is also the index into the
    // captions.
    for (const char* c : captions)
        options.emplace_back(c);
    dropdown->AddOptions(options);
    dropdown->captionText = &caption;
    // Has to follow both the options and captionText: the label was created empty and would stay
    // blank until the first selection.
    dropdown->RefreshShownValue();
    return *dropdown;
}

// The caption is drawn slightly smaller than the row text to fit the button; the caller attaches
// the click handler.
Button& SmallButton(Scene& scene, Transform& parent, const char* name, const char* caption, Vector2 at,
                    Color back) {
    GameObject& o = scene.CreateObject(name, &parent);
    Centered(o, at, cfg::kSettingButtonSize);
    Picture(o, "button", back, true);
    Label(scene, o.transform(), "Text", {0, 0}, cfg::kSettingButtonSize, cfg::kSettingFontSize * 0.9f,
          caption);
    return *o.AddComponent<Button>();
}

// A panel over the HUD with its text; hidden until shown.
GameObject& Panel(Scene& scene, Transform& canvas, const char* name, const char* text, Text** title) {
    // The heading is created empty and handed back through title, so the caller can set it now or
    // let another class do so; passing null skips that. The window must stay the panel's first
    // child, because BuildSettings finds it with GetChild(0) to add the buttons.
    GameObject& panel = scene.CreateObject(name, &canvas);
    Stretch(panel);
    // The backdrop keeps presses from reaching the café under the panel.
    Picture(panel, "", Color(0, 0, 0, 0.45f), true);
    GameObject& window = scene.CreateObject("Window", &panel.transform());
    Centered(window, {0, 0}, cfg::kSettingPanelSize);
    Picture(window, "panel", cfg::kSettingPanelBack, true);
    Text& heading = Label(scene, window.transform(), "Title", {0, 180}, {760, 80}, 44, "");
    if (title) *title = &heading;
    Label(scene, window.transform(), "Text", {0, 30}, {760, 200}, cfg::kSettingFontSize, text);
    // Hidden only after its parts exist; callers can still add buttons to the inactive panel.
    panel.SetActive(false);
    return panel;
}

// Wraps a call on SettingGame as a click listener. The Ref is copied into the listener and tested
// on each press, so a press does nothing once the Ref is empty.
template <class F> void OnClick(Button& button, Ref<SettingGame> setting, F call) {
    button.onClick.AddListener([setting, call] {
        if (setting) call(*setting);
    });
}

} // namespace

void BuildSettings(GameSceneContext& ctx) {
    Scene& scene = ctx.scene;
    auto* setting = scene.CreateObject("SettingGame").AddComponent<SettingGame>();
    auto* orientation = scene.CreateObject("OrientationManager").AddComponent<OrientationManager>();
    const Ref<SettingGame> settingRef(setting);
    setting->gameVariable = ctx.gameVariable;
    setting->audioManager = ctx.audioManager;
    setting->orientationManager = orientation;

    // Index 2 is the settings tab, so the navigation must already hold at least three panels.
    Transform& tab = ctx.bottomNavigation->listPanelNav[2]->transform();
    Label(scene, tab, "TitleSetting", {cfg::kSettingColumnX, 300}, {600, 70}, 34, "SETTINGS");
    GameObject& quality = Row(scene, tab, "PengaturanQuality", "Quality", 0);
    setting->dropdownQuality = &SettingDropdown(scene, quality, "DropdownQuality", cfg::kQualityCaptions);
    GameObject& screen = Row(scene, tab, "PengaturanOrientasi", "Screen", 1);
    setting->dropdownOrientation =
        &SettingDropdown(scene, screen, "DropdownOrientation", cfg::kOrientationCaptions);
    GameObject& music = Row(scene, tab, "PengaturanMusic", "Music", 2);
    // Both volume sliders run from 0 to 1.
    setting->sliderVolumeBg = &SettingSlider(scene, music, "SliderVolumeBg", 0, 1);
    GameObject& effects = Row(scene, tab, "PengaturanEffect", "Effects", 3);
    setting->sliderVolumeFx = &SettingSlider(scene, effects, "SliderVolumeFx", 0, 1);
    GameObject& distance = Row(scene, tab, "PengaturanCameraView", "Camera distance", 4);
    // The limits come from SettingGame itself, so the slider cannot offer a distance outside the
    // range that class declares.
    setting->sliderCameraDistance =
        &SettingSlider(scene, distance, "SliderCameraDistance", SettingGame::kCameraDistanceMin,
                       SettingGame::kCameraDistanceMax);

    // The version and its news button; the links and quitting below.
    const float x = cfg::kSettingColumnX;
    Text& version = Label(scene, tab, "TextVersion", {x - 110, RowY(5) - 10}, {360, 70},
                          cfg::kSettingFontSize, "Version " + std::string(Device::appVersion));
    version.alignment = TextAnchor::MiddleLeft;
    Button& news =
        SmallButton(scene, tab, "ButtonNews", "NEWS", {x + 200, RowY(5) - 10}, cfg::kSettingButtonBack);
    OnClick(news, settingRef, [](SettingGame& s) { s.OpenNews(); });
    // SettingGame gets the button's object, not the Button, so it can show or hide the whole
    // thing.
    setting->buttonNews = &news.gameObject();
    // The three buttons share one line, spaced 200 apart around the column's centre.
    const float buttonsY = RowY(6) - 20;
    Button& bug = SmallButton(scene, tab, "ButtonBugReport", "Report bug", {x - 200, buttonsY},
                              cfg::kSettingButtonBack);
    OnClick(bug, settingRef, [](SettingGame& s) { s.OpenBugReport(); });
    Button& store =
        SmallButton(scene, tab, "ButtonCheckUpdate", "Store page", {x, buttonsY}, cfg::kSettingButtonBack);
    OnClick(store, settingRef, [](SettingGame& s) { s.CheckForUpdates(); });
    Button& exit = SmallButton(scene, tab, "ButtonExit", "Exit", {x + 200, buttonsY}, cfg::kSettingExitBack);
    OnClick(exit, settingRef, [](SettingGame& s) { s.ExitGame(); });
    // A link the settings file does not set has no button.
    bug.gameObject().SetActive(Settings::HasLink("supportMail"));
    store.gameObject().SetActive(Settings::HasLink("store"));

    // The news and the warning sit on a canvas of their own, over the HUD.
    GameObject& canvasObject = scene.CreateObject("CanvasPanel");
    auto* canvas = canvasObject.AddComponent<Canvas>();
    // Uses the same reference resolution and match as the HUD constants, so the panels scale along
    // with the interface; the sorting order of 1 puts them in front.
    canvas->referenceResolution = cfg::kHudReference;
    canvas->matchWidthOrHeight = cfg::kHudMatch;
    canvas->sortingOrder = 1;
    Transform& over = canvasObject.transform();

    Text* title = nullptr;
    GameObject& panelNews = Panel(scene, over, "PanelNews", cfg::kNewsText, &title);
    setting->panelNews = &panelNews;
    // The news heading is left empty here and passed on, so its text is up to SettingGame.
    setting->textTitleNews = title;
    const Ref<GameObject> newsRef(&panelNews);
    // Closing only hides the panel, so it can be opened again without being rebuilt.
    SmallButton(scene, *panelNews.transform().GetChild(0), "ButtonClose", "OK", {0, -170},
                cfg::kSettingButtonBack)
        .onClick.AddListener([newsRef] {
            if (newsRef) newsRef->SetActive(false);
        });

    Text* warningTitle = nullptr;
    GameObject& warning =
        Panel(scene, over, "PanelPeringatanOrientasi", cfg::kOrientationWarning, &warningTitle);
    // Panel has written the pointer by now, because a non-null address was passed to it.
    warningTitle->text = "LANDSCAPE";
    setting->panelPeringatanOrientasi = &warning;
    Transform& warningWindow = *warning.transform().GetChild(0);
    Button& confirm =
        SmallButton(scene, warningWindow, "ButtonOrientation", "OK", {-120, -170}, cfg::kSettingButtonBack);
    const Ref<GameObject> warningRef(&warning);
    // OK merely dismisses the warning, while Cancel goes through SettingGame::CancelOrientation.
    // The same button is also given to the orientation manager below.
    confirm.onClick.AddListener([warningRef] {
        if (warningRef) warningRef->SetActive(false);
    });
    OnClick(SmallButton(scene, warningWindow, "ButtonCancel", "Cancel", {120, -170}, cfg::kSettingExitBack),
            settingRef, [](SettingGame& s) { s.CancelOrientation(); });

    // Wired last, since it needs the camera distance row, the confirm button and the second canvas
    // made above.
    OrientationManager& o = *orientation;
    o.pengaturanCameraView = &distance;
    o.settingGame = setting;
    o.gameVariable = ctx.gameVariable;
    o.buttonOrientation = &confirm;
    // Both canvases are passed, so a change of orientation can rescale the HUD and the panels over
    // it together.
    o.canvasScaler = ctx.hud;
    o.canvasScaler2 = canvas;
    o.bottomNav = &ctx.bottomNavigation->gameObject();
    o.iklanRewarded = ctx.iklanRewarded;
    o.efekBelakang = {ctx.efekBelakang};
    // The level system exposes only its buttons, so each level-up panel is reached as its button's
    // parent; moving a button deeper in the hierarchy would pass the wrong object.
    o.panelLevelUp = {&ctx.levelSistem->button->transform().parent()->gameObject(),
                      &ctx.levelSistem->button2->transform().parent()->gameObject()};
    o.followCamera = ctx.followCamera;
    o.imageBottom = ctx.bottomBar->GetComponent<Image>();
    o.normalColor = cfg::kBottomBarBack;
    o.landscapeColor = cfg::kBottomBarLandscapeBack;
    // Starts at 1 because panel 0 is the full-screen café view, which BuildSkills makes without a
    // window, so it has no place to switch.
    for (size_t i = 1; i < ctx.bottomNavigation->listPanelNav.size(); ++i) {
        RectTransform* window = ctx.bottomNavigation->listPanelNav[i]->GetComponent<RectTransform>();
        const OrientationManager::Place potrait{cfg::kSkillWindowPotraitAt, cfg::kSkillWindowSize,
                                                cfg::kSkillWindowPotraitScale};
        // The size is the same in both orientations; only position and scale differ, with
        // landscape at full scale.
        const OrientationManager::Place landscape{cfg::kSkillWindowAt, cfg::kSkillWindowSize, 1.0f};
        o.layoutPlaces.push_back({window, potrait, landscape});
        // The windows start out in their portrait place, so the layout is valid before the manager
        // makes its first change.
        window->anchoredPosition = potrait.anchoredPosition;
        window->transform().setLocalScale(Vector3(potrait.scale, potrait.scale, potrait.scale));
    }
}

} // namespace scenes
