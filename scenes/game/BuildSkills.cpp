#include "core/AudioManager.h"
#include "core/BottomNavigation.h"
#include "core/GameVariable.h"
#include "core/NavigasiSkill.h"
#include "core/SkillPlayer.h"
#include "scenes/game/GameSceneParts.h"
#include "scenes/game/UiParts.h"
#include "staff/KaryawanBersihBersih.h"
#include "staff/KaryawanKopi.h"
#include "staff/KaryawanSecurity.h"
#include "staff/KaryawanTisu.h"
#include "staff/SkillKaryawanBersih2.h"
#include "staff/SkillKaryawanKopi.h"
#include "staff/SkillKaryawanSecurity.h"
#include "staff/SkillKaryawanTisu.h"

#include <array>
#include <string>
#include <vector>

namespace scenes {

using namespace engine;
namespace cfg = game_config;
using namespace ui;

namespace {

// A tab button of a bar: its picture is the bar's sprite, its caption sits on it.
Button& TabButton(Scene& scene, Transform& parent, const char* name, const char* caption, Vector2 at,
                  Vector2 size, float fontSize, Image*& image) {
    GameObject& o = scene.CreateObject(name, &parent);
    Centered(o, at, size);
    image = &Picture(o, cfg::kTabSprites[0], Color(), true);
    Button& button = *o.AddComponent<Button>();
    Label(scene, o.transform(), "Text", {0, 0}, size, fontSize, caption);
    return button;
}

// A window-sized panel of the bar; the first one shows the café and so catches nothing.
GameObject& TabPanel(Scene& scene, Transform& parent, const char* name, bool window) {
    GameObject& panel = scene.CreateObject(name, &parent);
    if (window) {
        Centered(panel, cfg::kSkillWindowAt, cfg::kSkillWindowSize);
        Picture(panel, "panel", cfg::kSkillWindowBack, true);
    } else {
        Rect(panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    }
    return panel;
}

// A panel's level bar: shows the level out of the top, and is not dragged.
Slider& LevelSlider(Scene& scene, Transform& parent, Vector2 at, float width) {
    GameObject& sliderObject = scene.CreateObject("SliderLevel", &parent);
    Centered(sliderObject, at, {width, 24});
    Picture(sliderObject, "bar", cfg::kSkillSliderBack, false);
    GameObject& fill = scene.CreateObject("Fill", &sliderObject.transform());
    RectTransform& fillRect = Rect(fill, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    Picture(fill, "bar", cfg::kSkillSliderFill, false);
    auto* slider = sliderObject.AddComponent<Slider>();
    slider->setWholeNumbers(true);
    slider->fillRect = &fillRect;
    // A level is bought, not dragged.
    slider->interactable = false;
    return *slider;
}

// A panel's buy button with its price label on it.
Button& UpgradeButton(Scene& scene, Transform& parent, Vector2 at, Vector2 size, float fontSize) {
    GameObject& buttonObject = scene.CreateObject("ButtonUpgrade", &parent);
    Centered(buttonObject, at, size);
    Picture(buttonObject, cfg::kSpriteCantUpgrade, Color(), true);
    Button& button = *buttonObject.AddComponent<Button>();
    Label(scene, buttonObject.transform(), "TextHarga", {0, 0}, size, fontSize, "");
    return button;
}

// A staff row: the employee's title on the left, its panels beside it.
Transform& StaffRow(Scene& scene, Transform& parent, const cfg::StaffSkillRow& c, int index) {
    GameObject& row = scene.CreateObject(c.name, &parent);
    Centered(row, {0, cfg::kStaffRowTop - static_cast<float>(index) * cfg::kStaffRowStep},
             cfg::kStaffRowSize);
    Picture(row, "panel", cfg::kSkillRowBack, false);
    Label(scene, row.transform(), "Title", cfg::kStaffTitleAt, cfg::kStaffTitleSize, cfg::kStaffFontSize,
          c.title);
    return row.transform();
}

// A staff panel in its row's slot: caption, level bar with its level label, buy button with its
// price label. The panel takes both labels from under the bar and the button itself.
template <class Panel>
Panel& StaffPanel(GameSceneContext& ctx, Transform& row, const cfg::StaffSkillConfig& c, int slot) {
    Scene& scene = ctx.scene;
    GameObject& o = scene.CreateObject(c.name, &row);
    Centered(o, {cfg::kStaffPanelX0 + static_cast<float>(slot) * cfg::kStaffPanelStep, 0},
             cfg::kStaffPanelSize);
    Transform& t = o.transform();
    auto* panel = o.AddComponent<Panel>();
    panel->gameVariable = ctx.gameVariable;
    panel->maxLevel = c.maxLevel;
    panel->createBenefit = true;
    panel->hargaAwalSkill = c.hargaAwalSkill;
    panel->hargaIncreaseSkill = c.hargaIncreaseSkill;
    panel->increaseSkillPercent = c.increaseSkillPercent;
    panel->spriteUpgrade = cfg::kSpriteUpgrade;
    panel->spriteCantUpgrade = cfg::kSpriteCantUpgrade;

    const float f = cfg::kStaffFontSize;
    Label(scene, t, "Title", {-150, 25}, {140, 45}, f, c.title);
    Slider& slider = LevelSlider(scene, t, {-95, -30}, 250);
    Label(scene, slider.transform(), "TextSliderLevel", {80, 50}, {130, 40}, f * 0.8f, "");
    panel->sliderLevel = &slider;
    panel->buttonUpgrade = &UpgradeButton(scene, t, {125, 0}, cfg::kStaffButtonSize, f);
    return *panel;
}

// The first employee of a registry, or none while the scene has none of that kind.
template <class K> K* First(const std::vector<Ref<K>>& registry) {
    return registry.empty() ? nullptr : registry.front().get();
}

SkillPlayer& PlayerPanel(GameSceneContext& ctx, Transform& parent, const cfg::PlayerSkillConfig& c, int index,
                         BottomNavigation& nav) {
    Scene& scene = ctx.scene;
    GameObject& row = scene.CreateObject(c.name, &parent);
    const float y = cfg::kSkillRowTop - static_cast<float>(index) * cfg::kSkillRowStep;
    Centered(row, {0, y}, cfg::kSkillRowSize);
    Picture(row, "panel", cfg::kSkillRowBack, false);
    Transform& t = row.transform();

    auto* panel = row.AddComponent<SkillPlayer>();
    panel->bottomNavigation = &nav;
    panel->gameVariable = ctx.gameVariable;
    panel->audioManager = ctx.audioManager;
    panel->thisPlayerSkill = static_cast<SkillPlayer::PlayerSkill>(index);
    panel->maxLevel = c.maxLevel;
    panel->createBenefit = true;
    panel->hargaAwalSkill = c.hargaAwalSkill;
    panel->hargaIncreaseSkill = c.hargaIncreaseSkill;
    panel->increaseSkillPercent = c.increaseSkillPercent;
    panel->spriteUpgrade = cfg::kSpriteUpgrade;
    panel->spriteCantUpgrade = cfg::kSpriteCantUpgrade;

    const float f = cfg::kSkillFontSize;
    Label(scene, t, "Title", {-420, 40}, {320, 60}, f, c.title);
    panel->textBenefit = &Label(scene, t, "TextBenefit", {-160, 40}, {180, 60}, f, "");
    Label(scene, t, "Arrow", {-40, 40}, {60, 60}, f, ">");
    panel->textNextBenefit = &Label(scene, t, "TextNextBenefit", {80, 40}, {180, 60}, f, "");

    panel->sliderLevel = &LevelSlider(scene, t, {-160, -35}, 500);
    panel->textSliderLevel = &Label(scene, t, "TextSliderLevel", {150, -35}, {140, 50}, f * 0.8f, "");
    Button& button = UpgradeButton(scene, t, {430, 0}, cfg::kSkillButtonSize, f);
    panel->buttonUpgrade = &button;
    panel->textHargaSkill = button.GetComponentInChildren<Text>(true);
    return *panel;
}

} // namespace

void BuildSkills(GameSceneContext& ctx) {
    Scene& scene = ctx.scene;
    // Tables after the save load; the panels start before the bar hides the skills tab.
    scene.SetExecutionOrder<SkillPlayer>(SkillPlayer::kExecutionOrder);
    scene.SetExecutionOrder<NavigasiSkill>(NavigasiSkill::kExecutionOrder);
    scene.SetExecutionOrder<BottomNavigation>(BottomNavigation::kExecutionOrder);

    Transform& hud = ctx.hud->transform();
    GameObject& panels = scene.CreateObject("PanelNavigasi", &hud);
    Rect(panels, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});

    // The bar's place: the whole screen, scaled about its bottom centre by the layout, so a smaller
    // bar still stands on the bottom edge. The tab bar's service sits on it, under its saved name.
    GameObject& place = scene.CreateObject("BottomNavigation", &hud);
    Rect(place, {0, 0}, {1, 1}, {0.5f, 0}, {0, 0}, {0, 0});
    GameObject& bar = scene.CreateObject("BottomBar", &place.transform());
    // Centred pivot: the no-banner layout places the bar at half its height.
    Rect(bar, {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, cfg::kBottomBarSize.y * 0.5f}, cfg::kBottomBarSize);
    Picture(bar, "panel", cfg::kBottomBarBack, true);
    ctx.bottomBar = &bar;
    auto* nav = place.AddComponent<BottomNavigation>();
    ctx.bottomNavigation = nav;
    nav->spritesButton = {cfg::kTabSprites[0], cfg::kTabSprites[1]};

    const Ref<BottomNavigation> navRef(nav);
    for (int i = 0; i < static_cast<int>(cfg::kTabs.size()); ++i) {
        const cfg::TabConfig& tab = cfg::kTabs[static_cast<size_t>(i)];
        const float x = (static_cast<float>(i) - 1.0f) * cfg::kTabSize.x;
        Image* image = nullptr;
        Button& button = TabButton(scene, bar.transform(), tab.button, tab.caption, {x, 0}, cfg::kTabSize,
                                   cfg::kTabFontSize, image);
        button.onClick.AddListener([navRef, i] {
            if (navRef) navRef->ChangeNavigasi(i);
        });
        nav->listImagesNav.push_back(image);
        nav->listPanelNav.push_back(&TabPanel(scene, panels.transform(), tab.panel, i != 0));
    }

    // The hint: a badge over the skills tab, faded in and out while it is on.
    GameObject& hint = scene.CreateObject("HintSkill", &bar.transform());
    Centered(hint, cfg::kHintAt, cfg::kHintSize);
    Picture(hint, "badge", cfg::kHintColor, false);
    Label(scene, hint.transform(), "Text", {0, 0}, cfg::kHintSize, cfg::kTabFontSize, "!");
    auto* group = hint.AddComponent<CanvasGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    nav->canvasGroup = group;
    // Opening the skills tab is what the hint asks for.
    nav->OnBukaSkill += [navRef] {
        if (navRef && navRef->bukaSkill) navRef->NonaktifSkill();
    };

    // The skills tab: the player's panels and, beside them, the staff's.
    GameObject& skillPanel = *nav->listPanelNav[BottomNavigation::skillTab];
    Transform& skill = skillPanel.transform();
    Label(scene, skill, "Title", {0, cfg::kSkillWindowSize.y * 0.5f - 50}, {600, 70}, cfg::kTabFontSize,
          "UPGRADE");
    GameObject& subBar = scene.CreateObject("NavigasiSkill", &skill);
    Centered(subBar, cfg::kSubTabBarAt, {cfg::kSubTabSize.x * 2, cfg::kSubTabSize.y});
    auto* sub = subBar.AddComponent<NavigasiSkill>();
    sub->spritesButton = {cfg::kTabSprites[0], cfg::kTabSprites[1]};
    const Ref<NavigasiSkill> subRef(sub);
    for (int i = 0; i < static_cast<int>(cfg::kSubTabs.size()); ++i) {
        const cfg::TabConfig& tab = cfg::kSubTabs[static_cast<size_t>(i)];
        const float x = (static_cast<float>(i) - 0.5f) * cfg::kSubTabSize.x;
        Image* image = nullptr;
        Button& button = TabButton(scene, subBar.transform(), tab.button, tab.caption, {x, 0},
                                   cfg::kSubTabSize, cfg::kSkillFontSize, image);
        button.onClick.AddListener([subRef, i] {
            if (subRef) subRef->ChangeNavigasi(i);
        });
        sub->listImagesNav.push_back(image);
        GameObject& subPanel = scene.CreateObject(tab.panel, &skill);
        Centered(subPanel, cfg::kSubPanelAt, cfg::kSubPanelSize);
        sub->listPanelNav.push_back(&subPanel);
    }
    ctx.panelSkillKaryawan = sub->listPanelNav[1].get();

    Transform& player = sub->listPanelNav[0]->transform();
    for (int i = 0; i < static_cast<int>(cfg::kPlayerSkills.size()); ++i)
        ctx.skillPlayer[static_cast<size_t>(i)] =
            &PlayerPanel(ctx, player, cfg::kPlayerSkills[static_cast<size_t>(i)], i, *nav);
}

void BuildStaffSkills(GameSceneContext& ctx) {
    Scene& scene = ctx.scene;
    // After the save load; before the bars hide the staff sub-tab and the skills tab, so the
    // employees have their bought stats from the first frame.
    scene.SetExecutionOrder<SkillKaryawanKopi>(SkillKaryawan::kExecutionOrder);
    scene.SetExecutionOrder<SkillKaryawanTisu>(SkillKaryawan::kExecutionOrder);
    scene.SetExecutionOrder<SkillKaryawanSecurity>(SkillKaryawan::kExecutionOrder);
    scene.SetExecutionOrder<SkillKaryawanBersih2>(SkillKaryawan::kExecutionOrder);
    if (!ctx.panelSkillKaryawan || !ctx.gameVariable) return;
    Transform& panels = ctx.panelSkillKaryawan->transform();
    const GameVariable& game = *ctx.gameVariable;
    using KopiSkill = SkillKaryawanKopi::KaryawanKopiSkill;
    using TisuSkill = SkillKaryawanTisu::KaryawanTisuSkill;

    Transform& kopiRow = StaffRow(scene, panels, cfg::kStaffRowKopi, 0);
    KaryawanKopi* kopi = First(game.allKaryawanKopi);
    const std::array<const cfg::StaffSkillConfig*, 2> kopiPanels{&cfg::kSkillKopiSpeed,
                                                                 &cfg::kSkillKopiStrength};
    for (int i = 0; i < 2; ++i) {
        auto& p = StaffPanel<SkillKaryawanKopi>(ctx, kopiRow, *kopiPanels[static_cast<size_t>(i)], i);
        p.karyawanKopi = kopi;
        p.karyawanKopiSkill = static_cast<KopiSkill>(i);
    }

    Transform& tisuRow = StaffRow(scene, panels, cfg::kStaffRowTisu, 1);
    KaryawanTisu* tisu = First(game.allKaryawanTisu);
    const std::array<const cfg::StaffSkillConfig*, 2> tisuPanels{&cfg::kSkillTisuSpeed,
                                                                 &cfg::kSkillTisuStrength};
    for (int i = 0; i < 2; ++i) {
        auto& p = StaffPanel<SkillKaryawanTisu>(ctx, tisuRow, *tisuPanels[static_cast<size_t>(i)], i);
        p.karyawanTisu = tisu;
        p.karyawanTisuSkill = static_cast<TisuSkill>(i);
    }

    Transform& securityRow = StaffRow(scene, panels, cfg::kStaffRowSecurity, 2);
    StaffPanel<SkillKaryawanSecurity>(ctx, securityRow, cfg::kSkillSecuritySpeed, 0).karyawanSecurity =
        First(game.allKaryawanSecurity);

    using Bersih2Skill = SkillKaryawanBersih2::KaryawanBesih2Skill;
    Transform& bersihRow = StaffRow(scene, panels, cfg::kStaffRowBersih2, 3);
    KaryawanBersihBersih* bersih = First(game.allKaryawanBersih2);
    const std::array<const cfg::StaffSkillConfig*, 2> bersihPanels{&cfg::kSkillBersih2Speed,
                                                                   &cfg::kSkillBersih2Strength};
    for (int i = 0; i < 2; ++i) {
        auto& p = StaffPanel<SkillKaryawanBersih2>(ctx, bersihRow, *bersihPanels[static_cast<size_t>(i)], i);
        p.karyawanBersihBersih = bersih;
        p.thisKaryawanBesih2Skill = static_cast<Bersih2Skill>(i);
    }
}

} // namespace scenes
