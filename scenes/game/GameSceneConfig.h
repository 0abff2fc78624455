#pragma once
// Every value of the game scene that the game's code leaves open: sizes, places, colours, the
// HUD layout and the starting content. Change the café here, not in the builders.
#include "platform/Engine.h"

#include <array>

namespace scenes::game_config {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// How an object looks, for the renderer's visual component (see SceneVisuals).
enum class Shape { Box, Cylinder, Sphere, Capsule };
struct Look {
    Shape shape;
    Vector3 size;
    Color color;
};

// The café floor, x -12 to 12 and z -10 to 15.2, and its walls. The entrance is in the south wall;
// the back room beyond the first row of stations holds the second.
constexpr Vector2 kFloorSize{24.0f, 25.2f}; // x by z
constexpr float kFloorCenterZ = 2.6f;
constexpr float kWallHeight = 3.0f;
constexpr float kWallThickness = 0.4f;
constexpr Look kFloorLook{Shape::Box, {kFloorSize.x, 0.1f, kFloorSize.y}, {0.82f, 0.74f, 0.62f}};
constexpr Color kWallColor{0.93f, 0.91f, 0.86f};
// The south wall stands between the camera and the café, so it is drawn see-through.
constexpr Color kFrontWallColor{0.93f, 0.91f, 0.86f, 0.3f};

// The entrance: an opening in the south wall where the rolling gate hangs, and outside it a
// strip of street where customers arrive and leave.
constexpr float kEntranceX = -8.0f;
constexpr float kEntranceWidth = 4.0f;
constexpr Vector2 kStreetMin{-12.0f, -14.0f}; // x, z
constexpr Vector2 kStreetMax{-4.0f, -10.0f};
constexpr Look kStreetLook{Shape::Box, {8.0f, 0.1f, 4.0f}, {0.55f, 0.56f, 0.6f}};
constexpr float kStreetWallHeight = 1.0f;
// Walking agents keep this far from walls and furniture.
constexpr float kNavAgentRadius = 0.3f;

// The camera follows the player from behind and above, looking along +z, so a push up on the
// joystick walks up the screen. The scene is built in its portrait layout: the landscape distance
// is the player's setting, its tilt the orientation manager's.
constexpr float kCameraDistance = 20.0f;
constexpr float kCameraTilt = 60.0f;
constexpr float kCameraYaw = 0.0f;
constexpr float kCameraFieldOfView = 50.0f;

// The player.
constexpr Vector3 kPlayerStart{0.0f, 0.0f, -5.0f};
constexpr float kPlayerRadius = 0.4f;
constexpr float kPlayerHeight = 1.8f;
constexpr Look kPlayerLook{Shape::Capsule, {0.8f, 1.8f, 0.8f}, {0.25f, 0.45f, 0.85f}};
// The stack's anchor hangs under a point on the back; items start 0.3 above the anchor's own
// height in that point's frame.
constexpr Vector3 kBackPoint{0.0f, 0.9f, -0.45f};
constexpr Vector3 kBackpackLocal{0.0f, 0.1f, 0.0f};
constexpr Vector3 kChestLocal{0.0f, 1.2f, 0.3f};
// Payment sparkles rise at the player's chest while money flows into a zone.
constexpr Vector3 kSparkleLocal{0.0f, 1.4f, 0.0f};

// A new game's wallet and the player's base values.
constexpr float kStartCoin = 0.0f;
constexpr int kStartGem = 0;

// Coin piles: the template, and the piles lying on the floor in a new game.
constexpr float kCoinTriggerRadius = 0.6f;
constexpr Look kCoinLook{Shape::Cylinder, {0.7f, 0.25f, 0.7f}, {0.98f, 0.78f, 0.16f}};
struct StarterPile {
    Vector3 position;
    int amount;
};
constexpr std::array<StarterPile, 4> kStarterPiles{{
    {{2.0f, 0.0f, -3.0f}, 10},
    {{-3.0f, 0.0f, -1.0f}, 10},
    {{4.0f, 0.0f, 2.0f}, 15},
    {{-1.0f, 0.0f, 4.0f}, 25},
}};
constexpr Look kSparkleLook{Shape::Sphere, {0.25f, 0.25f, 0.25f}, {1.0f, 0.95f, 0.5f}};

// The floating amount: a small world-space canvas.
constexpr Vector2 kAmountCanvasSize{200.0f, 80.0f};
constexpr float kAmountCanvasScale = 0.01f;
constexpr float kAmountFontSize = 56.0f;

// The HUD, laid out on a 1080 x 1920 reference screen (portrait); the orientation manager turns
// it to 1920 x 1080 in landscape.
constexpr Vector2 kHudReference{1080.0f, 1920.0f};
constexpr float kHudMatch = 0.5f;
constexpr Vector2 kCounterSize{260.0f, 80.0f};
constexpr Vector2 kCoinCounterAt{40.0f, -40.0f}; // from the top left
constexpr Vector2 kGemCounterAt{340.0f, -40.0f};
constexpr float kCounterFontSize = 44.0f;
constexpr Color kCounterBack{0.1f, 0.1f, 0.15f, 0.6f};
constexpr float kJoystickRadius = 110.0f;

// The banner: top centre, with its fill bar along the bottom edge.
constexpr Vector2 kBannerSize{760.0f, 120.0f};
constexpr float kBannerFromTop = 150.0f;
constexpr float kBannerFontSize = 40.0f;
constexpr float kBannerFillHeight = 12.0f;
constexpr Color kBannerBack{0.12f, 0.12f, 0.2f, 0.85f};
constexpr Color kBannerFill{0.98f, 0.78f, 0.16f};

// The bottom tab bar: the café (nothing over it), the skills tab, the settings tab.
struct TabConfig {
    const char* button;
    const char* caption;
    const char* panel;
};
constexpr std::array<TabConfig, 3> kTabs{{
    {"ButtonCafe", "CAFE", "PanelCafe"},
    {"ButtonSkill", "UPGRADE", "PanelSkill"},
    {"ButtonSetting", "SETTING", "PanelSetting"},
}};
// Entry 0: a tab that is not selected; entry 1: the selected tab.
constexpr std::array<const char*, 2> kTabSprites{"tab", "tab selected"};
// As high as the no-banner layout makes it in landscape, so the tabs fill it.
constexpr Vector2 kBottomBarSize{900.0f, 112.6f};
constexpr Color kBottomBarBack{0.1f, 0.1f, 0.15f, 0.8f};
// In landscape the bar is drawn at half size, so its back is darker to keep the captions readable.
constexpr Color kBottomBarLandscapeBack{0.06f, 0.06f, 0.1f, 0.92f};
constexpr Vector2 kTabSize{300.0f, 112.6f};
constexpr float kTabFontSize = 40.0f;
// The skills hint: a badge at the skills tab's top right corner.
constexpr Vector2 kHintAt{110.0f, 50.0f};
constexpr Vector2 kHintSize{56.0f, 56.0f};
constexpr Color kHintColor{0.95f, 0.25f, 0.2f};

// The skills tab's window, its sub-tabs (the player's panels, the staff's) and the panel rows.
constexpr Vector2 kSkillWindowAt{0.0f, 60.0f};
constexpr Vector2 kSkillWindowSize{1300.0f, 760.0f};
// The tab windows are wider than a portrait screen: there they are drawn smaller.
constexpr float kSkillWindowPotraitScale = 0.8f;
constexpr Vector2 kSkillWindowPotraitAt{0.0f, 120.0f};
constexpr Color kSkillWindowBack{0.14f, 0.14f, 0.22f, 0.95f};
constexpr std::array<TabConfig, 2> kSubTabs{{
    {"ButtonPlayer", "PLAYER", "PanelSkillPlayer"},
    {"ButtonKaryawan", "STAFF", "PanelSkillKaryawan"},
}};
constexpr Vector2 kSubTabBarAt{0.0f, 250.0f};
constexpr Vector2 kSubTabSize{260.0f, 80.0f};
constexpr Vector2 kSubPanelAt{0.0f, -70.0f};
constexpr Vector2 kSubPanelSize{1240.0f, 560.0f};
constexpr Vector2 kSkillRowSize{1200.0f, 170.0f};
constexpr float kSkillRowTop = 185.0f;
constexpr float kSkillRowStep = 185.0f;
constexpr Color kSkillRowBack{0.2f, 0.2f, 0.3f, 0.9f};
constexpr Color kSkillSliderBack{0.08f, 0.08f, 0.12f};
constexpr Color kSkillSliderFill{0.3f, 0.8f, 0.4f};
constexpr Vector2 kSkillButtonSize{240.0f, 110.0f};
constexpr float kSkillFontSize = 36.0f;
constexpr const char* kSpriteUpgrade = "button upgrade";
constexpr const char* kSpriteCantUpgrade = "button upgrade off";

// The player's upgrade panels, in the order of the stats (speed, strength, visitor income).
struct PlayerSkillConfig {
    const char* name;
    const char* title;
    int maxLevel;
    float hargaAwalSkill;
    float hargaIncreaseSkill;
    float increaseSkillPercent;
};
constexpr std::array<PlayerSkillConfig, 3> kPlayerSkills{{
    {"SkillSpeed", "SPEED", 10, 100.0f, 150.0f, 10.0f},
    // +20 % of a base of 5 is one more item per level.
    {"SkillStrength", "STRENGTH", 10, 150.0f, 200.0f, 20.0f},
    {"SkillVisitorIncome", "VISITOR INCOME", 10, 200.0f, 250.0f, 5.0f},
}};

// Camera visits: the visit camera frames a place a little closer than the follow camera; the
// pointer arrow stands over it and goes when the player walks into it.
constexpr float kVisitCameraDistance = 12.0f;
constexpr float kVisitCameraTilt = 50.0f;
// Below the gate shot (20) so a visit cannot cut that shot short; above the follow camera.
constexpr int kVisitCameraPriority = 15;
constexpr Look kPointerArrowLook{Shape::Cylinder, {0.35f, 0.9f, 0.35f}, {0.92f, 0.22f, 0.2f}};
constexpr Vector3 kPointerArrowTrigger{1.2f, 1.6f, 1.2f};

// Experience and levels: the reward for reaching level 2 and its step per level.
constexpr float kLevelDefaultUang = 100.0f;
constexpr float kLevelIncreaseUang = 50.0f;
// The level badge and progress bar under the money counters.
constexpr Vector2 kLevelBadgeAt{40.0f, -140.0f};
constexpr Vector2 kLevelBadgeSize{110.0f, 80.0f};
constexpr Vector2 kLevelBarAt{170.0f, -160.0f};
constexpr Vector2 kLevelBarSize{430.0f, 40.0f};
constexpr float kLevelFontSize = 36.0f;
constexpr Color kLevelBarBack{0.1f, 0.1f, 0.15f, 0.6f};
constexpr Color kLevelBarFill{0.35f, 0.8f, 0.35f};
// The level-up panel: one window per layout, portrait first; the landscape one shows until the
// orientation service picks.
constexpr std::array<Vector2, 2> kLevelWindowSize{{{900.0f, 1300.0f}, {1100.0f, 760.0f}}};
constexpr Color kLevelBackdrop{0.0f, 0.0f, 0.0f, 0.55f};
constexpr Color kLevelWindowBack{0.16f, 0.14f, 0.3f, 0.95f};
constexpr Color kLevelButtonBack{0.35f, 0.8f, 0.35f};
constexpr Color kLevelDoubleBack{0.98f, 0.62f, 0.16f};
constexpr Vector2 kLevelButtonSize{420.0f, 110.0f};
constexpr float kLevelTitleFontSize = 72.0f;
constexpr float kLevelPanelFontSize = 48.0f;

// Build zones: a patch of floor with its price and fill bar; what it builds stands behind it.
constexpr Vector3 kZoneTriggerSize{2.4f, 2.0f, 2.4f};
constexpr Look kZoneMarkerLook{Shape::Box, {2.4f, 0.03f, 2.4f}, {0.3f, 0.75f, 0.95f}};
constexpr Vector2 kZoneCanvasSize{240.0f, 120.0f};
constexpr float kZoneCanvasScale = 0.01f;
constexpr float kZoneCanvasHeight = 1.2f;
constexpr float kZoneFontSize = 64.0f;
constexpr Color kZoneFill{0.98f, 0.78f, 0.16f};
constexpr Look kBuildBurstLook{Shape::Sphere, {1.2f, 1.2f, 1.2f}, {1.0f, 0.95f, 0.6f, 0.7f}};
constexpr float kBuildBurstSeconds = 1.0f;
struct ZoneConfig {
    const char* name;
    Vector3 position;
    int price;
    int minimumLevel;
    float increaseLevel;
    const char* build;
    Vector3 buildPosition;
    Look buildLook;
};
// The cashier desk is bought first; its experience alone reaches level 2, which offers the first
// station's zone. Its zone stays short of the cashier's volume around queue slot 0 (from z 2.9).
constexpr ZoneConfig kZoneMejaKasir{"ZoneMejaKasir",
                                    {-5.0f, 0.0f, 1.6f},
                                    20,
                                    1,
                                    15.0f,
                                    "MejaKasir",
                                    {-5.0f, 0.0f, 4.6f},
                                    {Shape::Box, {3.0f, 1.0f, 1.0f}, {0.55f, 0.35f, 0.2f}}};

// The café's customers: the entrance queue from the cashier towards the gate, where they come in
// and go out. Slot 0 is inside the cashier's volume, and only slot 0.
constexpr int kMaxNpc = 6;
constexpr int kSpawnInterval = 6;
constexpr std::array<Vector3, kMaxNpc> kQueueSlots{{
    {-5.0f, 0.0f, 3.3f},
    {-5.0f, 0.0f, 2.4f},
    {-5.0f, 0.0f, 1.5f},
    {-5.0f, 0.0f, 0.6f},
    {-5.0f, 0.0f, -0.3f},
    {-5.0f, 0.0f, -1.2f},
}};
// The very first customer of a save comes in just inside the gate; the others on the street.
constexpr Vector3 kFirstSpawnPoint{-8.0f, 0.0f, -8.8f};
constexpr Vector3 kSpawnPoint{-10.8f, 0.0f, -12.8f};
// Leaving customers walk here, where the exit takes them away.
constexpr Vector3 kExitPoint{-5.2f, 0.0f, -12.8f};
constexpr Vector3 kExitTrigger{1.2f, 2.0f, 1.2f};
// The customer: a figure walking on the mesh, with its trigger volume.
constexpr float kNpcRadius = 0.3f;
constexpr float kNpcHeight = 1.7f;
constexpr float kNpcSpeed = 2.5f;
constexpr float kNpcAcceleration = 12.0f;
constexpr float kNpcAngularSpeed = 540.0f;
// Its needs: how long the player stands at a sleeper or a smoker, how long an order waits, and the
// chances in percent (drinks need the kitchen, noodles their counter, facilities their rooms).
constexpr float kWaktuBangunin = 3.0f;
constexpr float kWaktuBanguninRokok = 3.0f;
// An order waits long enough for a barista that must first fetch a full stack (5 s an item).
constexpr float kWaktuNungguPesanan = 60.0f;
constexpr float kChancePesanKopi = 30.0f;
constexpr float kChancePesanMie = 20.0f;
constexpr float kChanceKeToilet = 30.0f;
constexpr int kChanceKeKasur = 20;
constexpr int kChanceKeMesinCapit = 20;
// The need bubble over the head: one sign per need, each with its countdown bar.
constexpr float kBubbleHeight = 2.3f;
constexpr Vector2 kBubbleSize{220.0f, 120.0f};
constexpr float kBubbleScale = 0.006f;
constexpr float kBubbleFontSize = 40.0f;
struct NeedSign {
    const char* name;
    const char* text;
    Color color;
};
// In the order tidur, rokok, kopi, cola, mie.
constexpr std::array<NeedSign, 5> kNeedSigns{{
    {"IndikatorTidur", "Zzz", {0.35f, 0.45f, 0.9f}},
    {"IndikatorRokok", "SMOKE", {0.5f, 0.5f, 0.5f}},
    {"IndikatorKopi", "COFFEE", {0.55f, 0.35f, 0.2f}},
    {"IndikatorCola", "COLA", {0.85f, 0.15f, 0.15f}},
    {"IndikatorMie", "NOODLES", {0.95f, 0.75f, 0.2f}},
}};
constexpr Look kSmokeLook{Shape::Sphere, {0.3f, 0.3f, 0.3f}, {0.8f, 0.8f, 0.82f, 0.6f}};
constexpr Vector3 kHeadLocal{0.0f, 1.65f, 0.15f};

// The cashier: its volume around queue slot 0, the desk volume where the player stands behind the
// desk, and the coin slots beside the desk where payments are laid.
constexpr Vector3 kKasirTriggerCenter{-5.0f, 1.0f, 3.3f};
constexpr Vector3 kKasirTriggerSize{1.2f, 2.0f, 0.8f};
constexpr Vector3 kMejaKasirTriggerCenter{-5.0f, 1.0f, 6.0f};
constexpr Vector3 kMejaKasirTriggerSize{2.6f, 2.0f, 1.4f};
constexpr std::array<Vector3, 4> kKasirCoinSlots{{
    {-7.3f, 0.0f, 3.4f},
    {-7.3f, 0.0f, 4.3f},
    {-7.3f, 0.0f, 5.2f},
    {-7.3f, 0.0f, 6.1f},
}};
constexpr Look kMejaKasirLook{Shape::Box, {3.0f, 1.0f, 1.0f}, {0.55f, 0.35f, 0.2f}};

// Game stations: two rows, each station behind its build zone, showing three parts per level: the
// desk (named "meja", never spun in a mess), the device and the seat the customer walks to. The
// level table holds the income per play and the price of reaching each level (the first
// entry's price buys the station). At creation each entry's prices are shared out 1 : 2 : ... : 8
// along the stations, so they are set here in that proportion and come out as they stand.
struct StationLevel {
    int level;
    int keuntungan;
    int hargaUpgrade;
    Color device;
    Color seat;
};
enum class StationType { Pc = 0, Console = 1, Arcade = 2, VR = 3 };
struct StationConfig {
    const char* zone;
    const char* name;
    StationType type;
    bool pcZero;
    float x;
    float z;
    int minimumLevel;
    float increaseLevel;
    float waktuBermain;
    Look meja;
    Look device;
    Vector3 deviceLocal;
    Look seat;
    std::array<StationLevel, 5> levels;
};
// Relative to the station's own place: the desk stands at the back, the seat in front of it, and
// the customer sits facing the desk. The first row stands in the middle of the café, the second
// against the north wall; each zone lies in front of its station.
constexpr float kStationZ = 8.6f;
constexpr float kBackRowZ = 14.2f;
constexpr float kZoneInFront = 2.8f;
constexpr Vector3 kMejaLocal{0.0f, 0.4f, 0.5f};
constexpr Vector3 kSeatLocal{0.0f, 0.0f, -0.6f};
constexpr Vector3 kDudukLocal{0.0f, 0.0f, -0.45f};
// The volume where the customer arrives and the player picks trash up and cleans.
constexpr Vector3 kStationTriggerCenter{0.0f, 1.0f, -1.0f};
constexpr Vector3 kStationTriggerSize{2.8f, 2.0f, 2.4f};
// Trash falls onto this box in front of the seat.
constexpr Vector3 kTrashBoxCenter{0.0f, 0.0f, -1.6f};
constexpr Vector3 kTrashBoxSize{2.2f, 0.0f, 0.8f};
constexpr std::array<StationConfig, 8> kStations{{
    {"ZonePc1",
     "Pc1",
     StationType::Pc,
     true,
     10.0f,
     kStationZ,
     2,
     5.0f,
     10.0f,
     {Shape::Box, {2.0f, 0.8f, 0.8f}, {0.45f, 0.3f, 0.2f}},
     {Shape::Box, {0.9f, 0.6f, 0.1f}, {0.15f, 0.15f, 0.18f}},
     {0.0f, 1.1f, 0.6f},
     {Shape::Cylinder, {0.6f, 0.5f, 0.6f}, {0.3f, 0.3f, 0.35f}},
     {{{1, 10, 60, {0.15f, 0.15f, 0.18f}, {0.3f, 0.3f, 0.35f}},
       {2, 14, 150, {0.2f, 0.2f, 0.3f}, {0.7f, 0.2f, 0.2f}},
       {3, 18, 300, {0.1f, 0.3f, 0.5f}, {0.2f, 0.5f, 0.8f}},
       {4, 24, 600, {0.3f, 0.1f, 0.4f}, {0.9f, 0.6f, 0.1f}},
       {5, 30, 1000, {0.05f, 0.05f, 0.05f}, {0.95f, 0.1f, 0.5f}}}}},
    {"ZoneConsole1",
     "Console1",
     StationType::Console,
     false,
     6.0f,
     kStationZ,
     3,
     5.0f,
     12.0f,
     {Shape::Box, {2.2f, 0.6f, 0.7f}, {0.35f, 0.25f, 0.2f}},
     {Shape::Box, {1.4f, 0.8f, 0.1f}, {0.1f, 0.1f, 0.12f}},
     {0.0f, 1.1f, 0.6f},
     {Shape::Box, {1.0f, 0.45f, 0.6f}, {0.55f, 0.2f, 0.25f}},
     {{{1, 15, 120, {0.1f, 0.1f, 0.12f}, {0.55f, 0.2f, 0.25f}},
       {2, 20, 300, {0.15f, 0.15f, 0.2f}, {0.2f, 0.45f, 0.3f}},
       {3, 26, 600, {0.1f, 0.2f, 0.4f}, {0.25f, 0.3f, 0.7f}},
       {4, 33, 1200, {0.25f, 0.1f, 0.3f}, {0.85f, 0.55f, 0.15f}},
       {5, 40, 2000, {0.05f, 0.05f, 0.05f}, {0.9f, 0.15f, 0.45f}}}}},
    {"ZoneArcade1",
     "Arcade1",
     StationType::Arcade,
     false,
     2.0f,
     kStationZ,
     4,
     5.0f,
     8.0f,
     {Shape::Box, {1.2f, 0.8f, 0.8f}, {0.2f, 0.2f, 0.45f}},
     {Shape::Box, {1.1f, 1.2f, 0.6f}, {0.75f, 0.2f, 0.2f}},
     {0.0f, 1.4f, 0.5f},
     {Shape::Cylinder, {0.5f, 0.6f, 0.5f}, {0.25f, 0.25f, 0.3f}},
     {{{1, 12, 180, {0.75f, 0.2f, 0.2f}, {0.25f, 0.25f, 0.3f}},
       {2, 16, 450, {0.2f, 0.6f, 0.3f}, {0.6f, 0.2f, 0.2f}},
       {3, 20, 900, {0.2f, 0.4f, 0.8f}, {0.2f, 0.4f, 0.7f}},
       {4, 25, 1800, {0.8f, 0.6f, 0.1f}, {0.8f, 0.55f, 0.1f}},
       {5, 30, 3000, {0.6f, 0.1f, 0.6f}, {0.9f, 0.2f, 0.5f}}}}},
    {"ZoneVr1",
     "Vr1",
     StationType::VR,
     false,
     -2.0f,
     kStationZ,
     5,
     5.0f,
     15.0f,
     {Shape::Box, {2.0f, 0.1f, 2.0f}, {0.2f, 0.25f, 0.35f}},
     {Shape::Cylinder, {0.3f, 1.4f, 0.3f}, {0.6f, 0.6f, 0.65f}},
     {0.8f, 0.7f, 0.5f},
     {Shape::Cylinder, {0.7f, 0.3f, 0.7f}, {0.3f, 0.6f, 0.8f}},
     {{{1, 25, 240, {0.6f, 0.6f, 0.65f}, {0.3f, 0.6f, 0.8f}},
       {2, 32, 600, {0.7f, 0.7f, 0.75f}, {0.3f, 0.8f, 0.6f}},
       {3, 40, 1200, {0.3f, 0.3f, 0.35f}, {0.8f, 0.5f, 0.2f}},
       {4, 50, 2400, {0.9f, 0.8f, 0.3f}, {0.8f, 0.3f, 0.3f}},
       {5, 60, 4000, {0.1f, 0.1f, 0.1f}, {0.9f, 0.2f, 0.6f}}}}},
    {"ZonePc2",
     "Pc2",
     StationType::Pc,
     false,
     10.0f,
     kBackRowZ,
     5,
     5.0f,
     10.0f,
     {Shape::Box, {2.0f, 0.8f, 0.8f}, {0.45f, 0.3f, 0.2f}},
     {Shape::Box, {0.9f, 0.6f, 0.1f}, {0.15f, 0.15f, 0.18f}},
     {0.0f, 1.1f, 0.6f},
     {Shape::Cylinder, {0.6f, 0.5f, 0.6f}, {0.3f, 0.3f, 0.35f}},
     {{{1, 10, 300, {0.15f, 0.15f, 0.18f}, {0.3f, 0.3f, 0.35f}},
       {2, 14, 750, {0.2f, 0.2f, 0.3f}, {0.7f, 0.2f, 0.2f}},
       {3, 18, 1500, {0.1f, 0.3f, 0.5f}, {0.2f, 0.5f, 0.8f}},
       {4, 24, 3000, {0.3f, 0.1f, 0.4f}, {0.9f, 0.6f, 0.1f}},
       {5, 30, 5000, {0.05f, 0.05f, 0.05f}, {0.95f, 0.1f, 0.5f}}}}},
    {"ZoneConsole2",
     "Console2",
     StationType::Console,
     false,
     6.0f,
     kBackRowZ,
     6,
     5.0f,
     12.0f,
     {Shape::Box, {2.2f, 0.6f, 0.7f}, {0.35f, 0.25f, 0.2f}},
     {Shape::Box, {1.4f, 0.8f, 0.1f}, {0.1f, 0.1f, 0.12f}},
     {0.0f, 1.1f, 0.6f},
     {Shape::Box, {1.0f, 0.45f, 0.6f}, {0.55f, 0.2f, 0.25f}},
     {{{1, 15, 360, {0.1f, 0.1f, 0.12f}, {0.55f, 0.2f, 0.25f}},
       {2, 20, 900, {0.15f, 0.15f, 0.2f}, {0.2f, 0.45f, 0.3f}},
       {3, 26, 1800, {0.1f, 0.2f, 0.4f}, {0.25f, 0.3f, 0.7f}},
       {4, 33, 3600, {0.25f, 0.1f, 0.3f}, {0.85f, 0.55f, 0.15f}},
       {5, 40, 6000, {0.05f, 0.05f, 0.05f}, {0.9f, 0.15f, 0.45f}}}}},
    {"ZoneArcade2",
     "Arcade2",
     StationType::Arcade,
     false,
     2.0f,
     kBackRowZ,
     6,
     5.0f,
     8.0f,
     {Shape::Box, {1.2f, 0.8f, 0.8f}, {0.2f, 0.2f, 0.45f}},
     {Shape::Box, {1.1f, 1.2f, 0.6f}, {0.75f, 0.2f, 0.2f}},
     {0.0f, 1.4f, 0.5f},
     {Shape::Cylinder, {0.5f, 0.6f, 0.5f}, {0.25f, 0.25f, 0.3f}},
     {{{1, 12, 420, {0.75f, 0.2f, 0.2f}, {0.25f, 0.25f, 0.3f}},
       {2, 16, 1050, {0.2f, 0.6f, 0.3f}, {0.6f, 0.2f, 0.2f}},
       {3, 20, 2100, {0.2f, 0.4f, 0.8f}, {0.2f, 0.4f, 0.7f}},
       {4, 25, 4200, {0.8f, 0.6f, 0.1f}, {0.8f, 0.55f, 0.1f}},
       {5, 30, 7000, {0.6f, 0.1f, 0.6f}, {0.9f, 0.2f, 0.5f}}}}},
    {"ZoneVr2",
     "Vr2",
     StationType::VR,
     false,
     -2.0f,
     kBackRowZ,
     7,
     5.0f,
     15.0f,
     {Shape::Box, {2.0f, 0.1f, 2.0f}, {0.2f, 0.25f, 0.35f}},
     {Shape::Cylinder, {0.3f, 1.4f, 0.3f}, {0.6f, 0.6f, 0.65f}},
     {0.8f, 0.7f, 0.5f},
     {Shape::Cylinder, {0.7f, 0.3f, 0.7f}, {0.3f, 0.6f, 0.8f}},
     {{{1, 25, 480, {0.6f, 0.6f, 0.65f}, {0.3f, 0.6f, 0.8f}},
       {2, 32, 1200, {0.7f, 0.7f, 0.75f}, {0.3f, 0.8f, 0.6f}},
       {3, 40, 2400, {0.3f, 0.3f, 0.35f}, {0.8f, 0.5f, 0.2f}},
       {4, 50, 4800, {0.9f, 0.8f, 0.3f}, {0.8f, 0.3f, 0.3f}},
       {5, 60, 8000, {0.1f, 0.1f, 0.1f}, {0.9f, 0.2f, 0.6f}}}}},
}};
// The bars over a station (play, trash, mess), and its screen on the device.
constexpr float kStationBarHeight = 2.4f;
constexpr Vector2 kStationBarSize{200.0f, 26.0f};
constexpr float kStationCanvasScale = 0.01f;
constexpr Color kBarBack{0.1f, 0.1f, 0.15f, 0.7f};
constexpr Color kBarPlay{0.35f, 0.8f, 0.35f};
constexpr Color kBarTrash{0.9f, 0.55f, 0.15f};
constexpr Color kBarMess{0.3f, 0.6f, 0.95f};
constexpr float kMonitorInterval = 0.5f;
constexpr std::array<const char*, 8> kMonitorPictures{"screen 0", "screen 1", "screen 2", "screen 3",
                                                      "screen 4", "screen 5", "screen 6", "screen 7"};
constexpr Look kBurstCleanLook{Shape::Sphere, {1.0f, 1.0f, 1.0f}, {0.7f, 0.95f, 1.0f, 0.7f}};

// Trash: the items a play leaves, and the bins they are thrown into.
struct TrashLook {
    const char* name;
    Look look;
};
constexpr std::array<TrashLook, 3> kTrashTemplates{{
    {"Botol", {Shape::Cylinder, {0.16f, 0.35f, 0.16f}, {0.3f, 0.75f, 0.4f}}},
    {"Kaleng", {Shape::Cylinder, {0.18f, 0.25f, 0.18f}, {0.85f, 0.2f, 0.2f}}},
    {"Kertas", {Shape::Sphere, {0.25f, 0.25f, 0.25f}, {0.92f, 0.92f, 0.85f}}},
}};
constexpr float kTrashSpawnHeight = 1.0f;
constexpr std::array<Vector3, 2> kBins{{{4.0f, 0.0f, 3.0f}, {-0.5f, 0.0f, 3.0f}}};
constexpr Look kBinLook{Shape::Cylinder, {0.8f, 1.0f, 0.8f}, {0.25f, 0.4f, 0.3f}};
constexpr Vector3 kBinTrigger{1.8f, 2.0f, 1.8f};
constexpr Vector3 kBinUnloadLocal{0.0f, 0.0f, -1.0f};

// The kitchen: six supply points along the south wall, each a counter with item slots on top and a
// volume in front where the player (or an employee of its kind) waits for an item. The kitchen's
// zone opens the coffee, tissue, pillow and doll points; cola and noodles have zones of their own.
enum class SupplyKind { Kopi, Tisu };
struct SupplyConfig {
    const char* name;
    const char* tag;
    SupplyKind kind;
    float x;
    Color item;
};
constexpr float kSupplyZ = -9.3f;
constexpr Look kSupplyCounterLook{Shape::Box, {1.3f, 0.9f, 0.8f}, {0.5f, 0.42f, 0.36f}};
constexpr Vector3 kSupplyTriggerCenter{0.0f, 1.0f, 1.2f};
constexpr Vector3 kSupplyTriggerSize{1.4f, 2.0f, 1.6f};
constexpr int kSupplySlots = 4;
constexpr float kSupplyCooldown = 3.0f;
constexpr Vector3 kSupplyItemSize{0.22f, 0.3f, 0.22f};
constexpr std::array<SupplyConfig, 6> kSupplyPoints{{
    {"TempatKopi", "Kopi", SupplyKind::Kopi, 3.0f, {0.45f, 0.28f, 0.15f}},
    {"TempatCola", "Cola", SupplyKind::Kopi, 4.6f, {0.85f, 0.12f, 0.12f}},
    {"TempatMie", "Mie", SupplyKind::Kopi, 6.2f, {0.95f, 0.8f, 0.35f}},
    {"TempatTisu", "Tisu", SupplyKind::Tisu, 7.8f, {0.95f, 0.95f, 0.98f}},
    {"TempatBantal", "Bantal", SupplyKind::Tisu, 9.4f, {0.6f, 0.75f, 0.95f}},
    {"TempatBoneka", "Boneka", SupplyKind::Tisu, 11.0f, {0.95f, 0.5f, 0.7f}},
}};
// name, position, price, minimumLevel, experience; what each opens is wired in BuildSupply.
constexpr ZoneConfig kZoneDapur{"ZoneDapur", {4.6f, 0.0f, -6.0f}, 100, 2, 5.0f, "", {}, {}};
constexpr ZoneConfig kZoneCola{"ZoneCola", {2.0f, 0.0f, -6.0f}, 200, 4, 5.0f, "", {}, {}};
constexpr ZoneConfig kZoneMie{"ZoneMie", {7.2f, 0.0f, -6.0f}, 300, 5, 5.0f, "", {}, {}};

// Facilities along the east wall, two units of each facing into the café: toilet booths, beds and
// claw machines. Each room has its queue running west from between its units, a head volume around
// slot 0 and two coin slots beside it; its zone, on the units' own place, buys both units.
enum class FacilityKind { Toilet, Kasur, MesinCapit };
struct FacilityConfig {
    FacilityKind kind;
    std::array<const char*, 2> units;
    const char* manager;
    float z;
    std::array<float, 2> unitZ;
    Look look;
    ZoneConfig zone;
};
constexpr float kUnitX = 11.0f;
constexpr int kFacilityQueue = 3;
// The queue's head stays clear of the units' volumes, so a customer is seen arriving at a unit only
// when it walks there under its route id.
constexpr std::array<float, kFacilityQueue> kFacilitySlotsX{9.0f, 8.1f, 7.2f};
constexpr Vector3 kFacilityHeadSize{0.8f, 2.0f, 0.8f};
// Units stand 1.6 apart: their volumes leave a gap between them.
constexpr Vector3 kUnitTriggerSize{1.8f, 2.0f, 1.4f};
constexpr float kUnitTriggerX = 10.7f;
constexpr std::array<FacilityConfig, 3> kFacilities{{
    {FacilityKind::Toilet,
     {"UnitToilet", "UnitToilet2"},
     "ToiletManager",
     2.5f,
     {3.3f, 1.7f},
     {Shape::Box, {1.5f, 2.2f, 1.5f}, {0.85f, 0.9f, 0.95f}},
     {"ZoneToilet", {10.8f, 0.0f, 2.5f}, 150, 3, 5.0f, "", {}, {}}},
    {FacilityKind::Kasur,
     {"UnitKasur", "UnitKasur2"},
     "RestRoomManager",
     -0.7f,
     {0.1f, -1.5f},
     {Shape::Box, {1.9f, 0.5f, 1.0f}, {0.4f, 0.5f, 0.8f}},
     {"ZoneKasur", {10.8f, 0.0f, -0.7f}, 250, 4, 5.0f, "", {}, {}}},
    {FacilityKind::MesinCapit,
     {"UnitMesinCapit", "UnitMesinCapit2"},
     "MesinCapitManager",
     -3.9f,
     {-3.1f, -4.7f},
     {Shape::Box, {1.0f, 1.9f, 1.0f}, {0.9f, 0.4f, 0.7f}},
     {"ZoneMesinCapit", {10.8f, 0.0f, -3.9f}, 350, 5, 5.0f, "", {}, {}}},
}};
constexpr Look kMarkerHabisLook{Shape::Sphere, {0.35f, 0.35f, 0.35f}, {0.95f, 0.2f, 0.2f}};
constexpr Look kMarkerPlayerLook{Shape::Box, {1.2f, 0.03f, 1.2f}, {0.95f, 0.8f, 0.2f}};

// Objectives: the notice panel that offers to start them, the mission board that opens it again,
// and the steps in order. Steps 2 (a customer spawned) and 3 (the tutorial station cleaned) are
// completed by the café itself.
constexpr Vector2 kNoticeSize{900.0f, 520.0f};
constexpr Color kNoticeBack{0.14f, 0.14f, 0.22f, 0.95f};
constexpr float kNoticeTitleFontSize = 64.0f;
constexpr float kNoticeFontSize = 40.0f;
constexpr Vector2 kNoticeButtonSize{360.0f, 110.0f};
constexpr Color kNoticeButtonBack{0.35f, 0.8f, 0.35f};
constexpr Vector2 kNoticeCloseSize{80.0f, 80.0f};
constexpr const char* kNoticeTitle = "MISSION";
constexpr const char* kNoticeText = "Follow the missions to open your cafe!";
constexpr std::array<const char*, 4> kObjektifPesan{
    "Build the cashier desk",
    "Build your first PC",
    "Serve your first customer at the cashier",
    "Clean the PC after its first game",
};
// Seconds from finishing a step to setting the next, so the pop-in is seen first.
constexpr int kObjektifNextDelay = 2;
constexpr Vector3 kPapanMisiPosition{-9.0f, 0.0f, -6.0f};
constexpr Vector3 kPapanMisiTrigger{2.0f, 2.0f, 2.0f};
constexpr Look kPapanMisiMarkerLook{Shape::Box, {2.0f, 0.03f, 2.0f}, {0.95f, 0.8f, 0.3f}};
constexpr Vector3 kPapanMisiBoardLocal{0.0f, 1.0f, 0.9f};
constexpr Look kPapanMisiBoardLook{Shape::Box, {1.6f, 1.2f, 0.1f}, {0.45f, 0.3f, 0.18f}};

// The rolling gate in the entrance of the south wall, rolled down until the cashier desk is built,
// and the camera that shows its first opening from inside the café.
constexpr Vector3 kTralisLocalPosition{-8.0f, 1.5f, -10.0f};
constexpr Look kTralisLook{Shape::Box, {4.0f, 3.0f, 0.25f}, {0.6f, 0.62f, 0.66f}};
constexpr float kTralisCameraDistance = 9.0f;
constexpr float kTralisCameraTilt = 20.0f;
constexpr float kTralisCameraYaw = 180.0f;

// Upgrade pads: a patch of floor by each station, in the order of kStations. The first row's stand
// on the strip z 3.1 to 4.3: clear of the build zones (z 4.6 to 7.0, where the player stands when a
// purchase offers the first upgrade), of the stations' own volumes (from z 6.4), of the bins (x 3.1
// to 4.9 and -1.4 to 0.4, up to z 3.9), of the toilet's zone and queue (from x 9.3) and of the
// cashier desk (to x -3.5). The second row's stand in the gaps between its zones (z 10.2 to 12.6),
// short of the stations' volumes (from z 12.0) and clear of the first row's desks (to z 10.1).
constexpr std::array<Vector3, 8> kPadPositions{{
    {8.0f, 0.0f, 3.7f},
    {6.0f, 0.0f, 3.7f},
    {2.0f, 0.0f, 3.7f},
    {-2.4f, 0.0f, 3.7f},
    {8.0f, 0.0f, 11.0f},
    {4.0f, 0.0f, 11.0f},
    {0.0f, 0.0f, 11.0f},
    {-4.0f, 0.0f, 11.0f},
}};
constexpr Vector3 kPadTriggerSize{1.4f, 2.0f, 1.2f};
constexpr Look kPadMarkerLook{Shape::Box, {1.4f, 0.03f, 1.2f}, {0.35f, 0.85f, 0.45f}};
constexpr Vector2 kPadCanvasSize{200.0f, 100.0f};
constexpr float kPadCanvasScale = 0.01f;
constexpr float kPadCanvasHeight = 1.0f;
constexpr float kPadFontSize = 56.0f;
constexpr Color kPadFill{0.35f, 0.85f, 0.45f};
constexpr Look kPadBurstLook{Shape::Sphere, {1.0f, 1.0f, 1.0f}, {0.6f, 1.0f, 0.6f, 0.7f}};
constexpr float kPadBurstSeconds = 1.0f;

// Thief and guard. Thieves come in from the street through the entrance and walk along the
// cashier's coin slots (x -7.3) to just past the last one; the guard waits for them on that way.
constexpr float kMalingChance = 25.0f;
constexpr float kMalingInterval = 45.0f;
constexpr Vector3 kMalingSpawn{-7.3f, 0.0f, -13.0f};
constexpr Vector3 kMalingTarget{-7.3f, 0.0f, 6.6f};
constexpr float kMalingRadius = 0.3f;
constexpr float kMalingHeight = 1.7f;
constexpr float kMalingWalkSpeed = 2.0f;
constexpr float kMalingRunSpeed = 4.5f;
constexpr float kMalingAcceleration = 12.0f;
constexpr float kMalingAngularSpeed = 540.0f;
constexpr float kMalingTriggerRadius = 0.4f;
constexpr Color kMalingShirt{0.12f, 0.12f, 0.14f};
constexpr Color kMalingTrousers{0.08f, 0.08f, 0.1f};
constexpr Color kMalingSkin{0.85f, 0.68f, 0.55f};
constexpr float kMalingMarkerHeight = 2.2f;
constexpr Look kRoberIndikatorLook{Shape::Box, {0.3f, 0.3f, 0.3f}, {0.95f, 0.15f, 0.15f}};
constexpr Look kKetahuanIndikatorLook{Shape::Sphere, {0.35f, 0.35f, 0.35f}, {0.98f, 0.85f, 0.2f}};

// The guard: hired in its zone by the west wall (x -11.7 to -9.3, z -1.2 to 1.2, clear of the mission
// board's volume up to z -5), posted just south of it, and waiting for thieves on their way.
constexpr ZoneConfig kZoneKaryawanSecurity{
    "ZoneKaryawanSecurity", {-10.5f, 0.0f, 0.0f}, 150, 2, 5.0f, "", {}, {}};
constexpr Vector3 kSecurityPost{-9.0f, 0.0f, -2.5f};
constexpr Vector3 kTempatCegatMaling{-7.3f, 0.0f, -2.5f};
constexpr Color kSecurityShirt{0.15f, 0.2f, 0.45f};
constexpr Color kSecurityTrousers{0.1f, 0.1f, 0.2f};
constexpr float kSecurityRadius = 0.3f;
constexpr float kSecurityHeight = 1.8f;

// Staff: each a figure in its own shirt waiting at its home post until its zone hires it; the
// barista and the supply runner by the kitchen.
constexpr float kKaryawanRadius = 0.3f;
constexpr float kKaryawanHeight = 1.7f;
constexpr float kKaryawanAcceleration = 12.0f;
constexpr float kKaryawanAngularSpeed = 540.0f;
// Every employee's base walking speed (the speed panels add their share of it), a little above the
// player's: one barista and one cleaner keep up with every station.
constexpr float kKaryawanSpeed = 3.5f;
constexpr Look kKaryawanKopiLook{Shape::Capsule, {0.8f, 1.7f, 0.8f}, {0.55f, 0.3f, 0.15f}};
constexpr Look kKaryawanTisuLook{Shape::Capsule, {0.8f, 1.7f, 0.8f}, {0.2f, 0.65f, 0.6f}};
constexpr Vector3 kKaryawanKopiHome{-1.0f, 0.0f, -8.3f};
constexpr Vector3 kKaryawanTisuHome{-2.2f, 0.0f, -8.3f};
constexpr ZoneConfig kZoneKaryawanKopi{"ZoneKaryawanKopi", {-9.5f, 0.0f, 8.2f}, 400, 4, 5.0f, "", {}, {}};
constexpr ZoneConfig kZoneKaryawanTisu{"ZoneKaryawanTisu", {-9.5f, 0.0f, 5.0f}, 400, 4, 5.0f, "", {}, {}};
// The cleaner waits between the first row's VR station and arcade (clear of both stations' volumes,
// x -0.6 to 0.6), near the messes it clears; its zone in the middle of the café (x 4.2 to 6.6, z
// -1.2 to 1.2): north of the second advert offer (to z -1.2), south of the bins (from z 2.1), east of
// the trash and west of the bed room's queue (from x 6.9). It has no hired flag of its own.
constexpr Look kKaryawanBersih2Look{Shape::Capsule, {0.8f, 1.7f, 0.8f}, {0.45f, 0.7f, 0.25f}};
constexpr Vector3 kKaryawanBersih2Home{0.0f, 0.0f, 9.1f};
constexpr ZoneConfig kZoneKaryawanBersih2{
    "ZoneKaryawanBersihBersih", {5.4f, 0.0f, 0.0f}, 250, 3, 5.0f, "", {}, {}};
// The cashier employee stands behind the desk, in the player's desk volume, facing the queue; its
// zone behind it by the north wall (x -6.7 to -4.3, z 7.1 to 9.5), clear of the desk volume (to
// z 6.7), the VR station's zone and volume (from x -3.4) and the barista's zone (to x -8.3).
constexpr Look kKaryawanKasirLook{Shape::Capsule, {0.8f, 1.7f, 0.8f}, {0.8f, 0.25f, 0.4f}};
constexpr Vector3 kKaryawanKasirPost{-5.0f, 0.0f, 6.0f};
constexpr float kKaryawanKasirYaw = 180.0f;
constexpr ZoneConfig kZoneKaryawanKasir{"ZoneKaryawanKasir", {-5.5f, 0.0f, 8.3f}, 300, 3, 5.0f, "", {}, {}};

// Staff upgrade panels on the skills tab's staff sub-tab: a row per employee with a panel per stat
// (walking speed, carrying capacity; the guard's speed only). Speed +10 % a level; capacity +20 %
// of a base of 5, one more item a level.
struct StaffSkillConfig {
    const char* name;
    const char* title;
    int maxLevel;
    float hargaAwalSkill;
    float hargaIncreaseSkill;
    float increaseSkillPercent;
};
struct StaffSkillRow {
    const char* name;
    const char* title;
};
constexpr StaffSkillRow kStaffRowKopi{"SkillKaryawanKopi", "BARISTA"};
constexpr StaffSkillConfig kSkillKopiSpeed{"SkillKopiSpeed", "SPEED", 10, 150.0f, 200.0f, 10.0f};
constexpr StaffSkillConfig kSkillKopiStrength{"SkillKopiStrength", "CAPACITY", 5, 200.0f, 300.0f, 20.0f};
constexpr StaffSkillRow kStaffRowTisu{"SkillKaryawanTisu", "SUPPLY RUNNER"};
constexpr StaffSkillConfig kSkillTisuSpeed{"SkillTisuSpeed", "SPEED", 10, 150.0f, 200.0f, 10.0f};
constexpr StaffSkillConfig kSkillTisuStrength{"SkillTisuStrength", "CAPACITY", 5, 200.0f, 300.0f, 20.0f};
constexpr StaffSkillRow kStaffRowSecurity{"SkillKaryawanSecurity", "GUARD"};
constexpr StaffSkillConfig kSkillSecuritySpeed{"SkillSecuritySpeed", "SPEED", 10, 200.0f, 250.0f, 10.0f};
constexpr StaffSkillRow kStaffRowBersih2{"SkillKaryawanBersih2", "CLEANER"};
constexpr StaffSkillConfig kSkillBersih2Speed{"SkillBersih2Speed", "SPEED", 10, 150.0f, 200.0f, 10.0f};
constexpr StaffSkillConfig kSkillBersih2Strength{
    "SkillBersih2Strength", "CAPACITY", 5, 200.0f, 300.0f, 20.0f};
// Rows from the top of the sub-panel (1240 x 560); a row's title on the left, its panels beside it.
constexpr Vector2 kStaffRowSize{1200.0f, 125.0f};
constexpr float kStaffRowTop = 200.0f;
constexpr float kStaffRowStep = 135.0f;
constexpr Vector2 kStaffTitleAt{-470.0f, 0.0f};
constexpr Vector2 kStaffTitleSize{240.0f, 110.0f};
constexpr float kStaffPanelX0 = -100.0f;
constexpr float kStaffPanelStep = 470.0f;
constexpr Vector2 kStaffPanelSize{450.0f, 115.0f};
constexpr Vector2 kStaffButtonSize{170.0f, 90.0f};
constexpr float kStaffFontSize = 30.0f;

// Advert offers: the templates in list order (the cycle places the first and the third), where
// the two stand, and their look: a floor patch, a bobbing logo, and a label with a fill bar.
struct OfferConfig {
    const char* name;
    const char* hadiah;
    const char* caption;
    Color color;
};
constexpr std::array<OfferConfig, 4> kOffers{{
    {"IklanStrength", "STRENGTH", "STRENGTH x2", {0.95f, 0.4f, 0.3f}},
    {"IklanInvestor", "INVESTOR", "INVESTOR", {0.35f, 0.8f, 0.4f}},
    {"IklanLuckyWheel", "LUCKYWHEEL", "LUCKY WHEEL", {0.98f, 0.78f, 0.16f}},
    {"IklanSpeed", "SPEED", "SPEED x2", {0.3f, 0.6f, 0.95f}},
}};
constexpr std::array<Vector3, 2> kOfferPlaces{{{-2.5f, 0.0f, -7.0f}, {3.5f, 0.0f, -2.0f}}};
constexpr float kOfferDwellSeconds = 0.5f;
constexpr float kOfferFillSeconds = 2.0f;
constexpr float kOfferLogoRise = 0.3f;
constexpr Vector3 kOfferTriggerSize{1.6f, 2.0f, 1.6f};
constexpr Look kOfferPadLook{Shape::Cylinder, {1.6f, 0.03f, 1.6f}, {1.0f, 1.0f, 1.0f, 0.85f}};
constexpr float kOfferLogoHeight = 0.9f;
constexpr Vector3 kOfferLogoSize{0.7f, 0.7f, 0.7f};
constexpr Vector2 kOfferCanvasSize{320.0f, 60.0f};
constexpr float kOfferCanvasHeight = 2.5f;
constexpr Vector2 kOfferBarSize{160.0f, 20.0f};
constexpr float kOfferBarHeight = 2.05f;
constexpr float kOfferCanvasScale = 0.01f;
constexpr float kOfferFontSize = 32.0f;
constexpr Color kOfferFill{0.98f, 0.78f, 0.16f};

// The boosts' panels down the left of the HUD, under the level bar.
constexpr float kBuffSeconds = 120.0f;
constexpr Vector2 kBuffPanelSize{420.0f, 80.0f};
constexpr std::array<Vector2, 2> kBuffPanelAt{{{40.0f, -230.0f}, {40.0f, -320.0f}}}; // strength, speed
constexpr float kBuffFontSize = 36.0f;
constexpr Color kBuffBack{0.1f, 0.1f, 0.15f, 0.75f};

// The investor panel and the lucky wheel (one per layout, portrait first).
constexpr Vector2 kInvestorWindowSize{900.0f, 620.0f};
constexpr Color kAdvertWindowBack{0.16f, 0.14f, 0.3f, 0.95f};
constexpr Color kAdvertAcceptBack{0.98f, 0.62f, 0.16f};
constexpr Color kAdvertCloseBack{0.45f, 0.45f, 0.5f};
constexpr Vector2 kAdvertButtonSize{360.0f, 110.0f};
constexpr float kAdvertTitleFontSize = 64.0f;
constexpr float kAdvertFontSize = 44.0f;
constexpr std::array<Vector2, 2> kWheelWindowSize{{{900.0f, 1300.0f}, {1100.0f, 900.0f}}};
constexpr std::array<float, 2> kWheelSize{640.0f, 520.0f};
constexpr float kWheelSpinSeconds = 4.0f;
constexpr int kWheelTurns = 5;
constexpr float kWheelFontSize = 34.0f;
struct WheelSegmentConfig {
    const char* amount;
    Color color;
};
constexpr std::array<WheelSegmentConfig, 8> kWheelSegments{{
    {"100", {0.95f, 0.35f, 0.3f}},
    {"500", {0.3f, 0.6f, 0.95f}},
    {"200", {0.35f, 0.8f, 0.4f}},
    {"1000", {0.6f, 0.35f, 0.85f}},
    {"150", {0.95f, 0.55f, 0.2f}},
    {"300", {0.25f, 0.75f, 0.75f}},
    {"250", {0.9f, 0.35f, 0.6f}},
    {"750", {0.45f, 0.45f, 0.9f}},
}};

// The social free gift: a zone in the south of the café, just west of the player's start (x -3.7 to
// -1.3, z -5.2 to -2.8): clear of the advert offer beside it (from z -6.2 down), the kitchen's zones
// (from x 0.8), the starter piles, the customers' way in from the gate to the queue (west of x -5.8
// here), the thieves' way (x -7.3) and the mission board (to x -8). The gift logo bobs over it,
// above the heads of whoever walks through.
constexpr Vector3 kFreeGiftPosition{-2.5f, 0.0f, -4.0f};
constexpr Vector3 kFreeGiftTriggerSize{2.4f, 2.0f, 2.4f};
constexpr Look kFreeGiftMarkerLook{Shape::Box, {2.4f, 0.03f, 2.4f}, {0.95f, 0.5f, 0.75f}};
constexpr Vector3 kFreeGiftLogoLocal{0.0f, 2.3f, 0.0f};
constexpr Look kFreeGiftLogoLook{Shape::Box, {0.7f, 0.55f, 0.7f}, {0.88f, 0.2f, 0.32f}};
constexpr Look kFreeGiftRibbonLook{Shape::Box, {0.74f, 0.59f, 0.16f}, {0.98f, 0.85f, 0.2f}};
constexpr Look kFreeGiftLidLook{Shape::Box, {0.8f, 0.14f, 0.8f}, {0.95f, 0.3f, 0.4f}};
constexpr Vector3 kFreeGiftBarLocal{0.0f, 3.6f, 0.0f};
// Seconds of standing before the bar starts, and of the bar filling.
constexpr float kFreeGiftWaktuTriggerPlayer = 0.5f;
constexpr float kFreeGiftWaktuTriggerMulaiIklan = 1.5f;
constexpr Color kFreeGiftFill{0.95f, 0.5f, 0.75f};
// The gift panel: three cards side by side, narrow enough for the portrait screen.
constexpr Vector2 kGiftWindowSize{1040.0f, 680.0f};
constexpr Color kGiftBackdrop{0.0f, 0.0f, 0.0f, 0.55f};
constexpr Color kGiftWindowBack{0.16f, 0.14f, 0.3f, 0.97f};
constexpr Vector2 kGiftCardSize{320.0f, 440.0f};
constexpr float kGiftCardStep = 340.0f;
constexpr float kGiftCardY = -60.0f;
constexpr Vector2 kGiftButtonSize{260.0f, 90.0f};
constexpr Vector2 kGiftCloseSize{80.0f, 80.0f};
constexpr float kGiftTitleFontSize = 64.0f;
constexpr float kGiftFontSize = 36.0f;
constexpr const char* kGiftTitle = "FREE GIFT";
constexpr const char* kGiftText = "Visit our pages and get 100 coins for each!";
struct GiftCardConfig {
    const char* panel;
    const char* button;
    const char* title;
    const char* text;
    const char* caption;
    Color color;
};
// In the order YouTube, TikTok, Instagram.
constexpr std::array<GiftCardConfig, 3> kGiftCards{{
    {"PanelGiftYoutube", "ButtonSubscribe", "YouTube", "Subscribe to us", "SUBSCRIBE", {0.85f, 0.15f, 0.15f}},
    {"PanelGiftTiktok", "ButtonFollowTiktok", "TikTok", "Follow us", "FOLLOW", {0.12f, 0.12f, 0.14f}},
    {"PanelGiftIg", "ButtonFollowIg", "Instagram", "Follow us", "FOLLOW", {0.75f, 0.25f, 0.6f}},
}};
constexpr Color kGiftButtonBack{0.35f, 0.8f, 0.35f};
// The reward panel over the gift panel.
constexpr Vector2 kRewardWindowSize{700.0f, 480.0f};
constexpr const char* kRewardTitle = "THANK YOU!";

// The rating prompt.
constexpr Vector2 kRatingWindowSize{860.0f, 480.0f};
constexpr Color kRatingButtonBack{0.35f, 0.8f, 0.35f};
constexpr Color kRatingLaterBack{0.45f, 0.45f, 0.5f};
constexpr Vector2 kRatingButtonSize{320.0f, 100.0f};
constexpr const char* kRatingTitle = "ENJOYING THE CAFE?";
constexpr const char* kRatingText = "Rate us in the store, it helps a lot!";

// The settings column of the settings tab (the cloud save's controls take the other one).
constexpr float kSettingColumnX = 330.0f;
constexpr float kSettingFontSize = 30.0f;
constexpr float kSettingRowTop = 210.0f;
constexpr float kSettingRowStep = 85.0f;
constexpr Vector2 kSettingLabelSize{230.0f, 70.0f};
constexpr Vector2 kSettingControlSize{320.0f, 64.0f};
constexpr Vector2 kSettingButtonSize{180.0f, 70.0f};
constexpr Color kSettingControlBack{0.95f, 0.95f, 0.95f};
constexpr Color kSettingSliderBack{0.3f, 0.3f, 0.4f};
constexpr Color kSettingSliderFill{0.3f, 0.75f, 0.45f};
constexpr Color kSettingButtonBack{0.2f, 0.55f, 0.85f};
constexpr Color kSettingExitBack{0.8f, 0.25f, 0.2f};
constexpr std::array<const char*, 3> kQualityCaptions{"Low", "Medium", "High"};
constexpr std::array<const char*, 2> kOrientationCaptions{"Portrait", "Landscape"};
// The news and the landscape warning, over the HUD on a canvas of their own.
constexpr Vector2 kSettingPanelSize{800.0f, 520.0f};
constexpr Color kSettingPanelBack{0.12f, 0.12f, 0.2f, 0.96f};
constexpr const char* kNewsText = "New in this version: quality, music and effect volumes,\n"
                                  "the camera distance and the portrait or landscape layout\n"
                                  "are in the SETTING tab.";
constexpr const char* kOrientationWarning = "The screen turns to landscape and the HUD is laid out\n"
                                            "again. Continue?";
// Portrait only: a soft shade behind the counters at the top of the screen.
constexpr float kEffectHeight = 260.0f;
constexpr Color kEffectColor{0.05f, 0.05f, 0.1f, 0.35f};

} // namespace scenes::game_config
