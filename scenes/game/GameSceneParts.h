#pragma once
// The builders of the game scene, run in this order by BuildGameScene. A new part of the café
// gets its own Build*.cpp and a line in GameScene.cpp.
#include "scenes/game/GameSceneConfig.h"
#include "scenes/game/GameSceneContext.h"

namespace scenes {

// The service objects, each its class's single instance, and their creation order.
void BuildServices(GameSceneContext& ctx);
// The save manager, which loads the file at creation, and the cloud service it hands uploads to.
void BuildSave(GameSceneContext& ctx);
// Floor and walls.
void BuildCafe(GameSceneContext& ctx);
// The screen: joystick, money and gem counters, the banner.
void BuildHud(GameSceneContext& ctx);
// The player: mover, animator, movement, carried stack, back and chest points.
void BuildPlayer(GameSceneContext& ctx);
// The coin templates and the piles lying on the floor in a new game.
void BuildCoins(GameSceneContext& ctx);
// The main camera and the follow camera.
void BuildCamera(GameSceneContext& ctx);
// The bottom tab bar with its panels and the hint, the skills tab with the player's upgrade panels.
void BuildSkills(GameSceneContext& ctx);
// The cloud save's controls in the settings tab and its panels over the HUD.
void BuildCloud(GameSceneContext& ctx);
// The settings in the settings tab, their news and landscape warning panels, and the orientation
// manager with both layouts; after the tab bar, the cameras and the level-up panel.
void BuildSettings(GameSceneContext& ctx);
// The staff's upgrade panels on the skills tab's staff sub-tab, each bound to the first employee of
// its kind; after the builders that register the employees.
void BuildStaffSkills(GameSceneContext& ctx);
// Camera visits: the visit camera beside the follow camera, and the pointer arrow template.
void BuildVisits(GameSceneContext& ctx);
// Experience and levels: the level badge and bar, the level-up panel in both layouts, the advert layer.
void BuildLevels(GameSceneContext& ctx);
// The pop-in service and the build zones: the cashier desk, and the first station from level 2.
void BuildZones(GameSceneContext& ctx);
// A build zone with its marker, label and bar under parent; what it builds is set by the caller.
AktifasiKasir& BuildZone(GameSceneContext& ctx, engine::Transform& parent, const char* name,
                         engine::Vector3 position, int price, int minimumLevel, float increaseLevel);
// A zone hidden by its level shows itself when a level-up panel closes at a level that allows it.
void OfferOnLevelUp(LevelSistem& level, AktifasiKasir& zone);
// A world-space bar under parent that turns to the camera: its fill image, empty; with back, a dark
// backing behind the fill; root, when given, gets the bar's own object.
engine::Image& WorldBar(GameSceneContext& ctx, engine::Transform& parent, const char* name,
                        engine::Vector3 local, engine::Color fill, bool back,
                        engine::GameObject** root = nullptr);
// The game stations, each bought in its zone, with its level table, bars and screen.
void BuildStations(GameSceneContext& ctx);
// Each station's upgrade pad in front of it, the bindings that offer its next level, and the
// manager that shares the upgrade prices out across the stations.
void BuildPads(GameSceneContext& ctx);
// Trash: the spawner with its item templates, and the bins.
void BuildTrash(GameSceneContext& ctx);
// The kitchen's six supply points and the zones that open them.
void BuildSupply(GameSceneContext& ctx);
// Toilet, bed and claw machine with their zones and queues, and the after-play dispatcher.
void BuildFacilities(GameSceneContext& ctx);
// The staff: their dispatchers, the barista, the supply runner, the cleaner and the cashier, each
// with its hire zone.
void BuildStaff(GameSceneContext& ctx);
// Thieves: their template and spawner; the guard with its hire zone, home post and intercept point.
void BuildThief(GameSceneContext& ctx);
// Customers: the template, the spawner and its entrance queue, the exit, the cashier and its desk.
void BuildQueue(GameSceneContext& ctx);
// The objectives, their notice panel and start button, the mission board that opens the panel
// again, and the steps' bindings to the zones.
void BuildObjectives(GameSceneContext& ctx);
// Advert offers: their templates and places, the boosts' panels, the investor panel and the lucky
// wheel in both layouts; last, so its panels lie over the rest of the HUD.
void BuildOffers(GameSceneContext& ctx);
// The rolling gate in the entrance, opened by the cashier desk, and its camera.
void BuildGate(GameSceneContext& ctx);

// The social free gift: its zone in the café, the gift panel with its three cards, the reward panel.
void BuildFreeGift(GameSceneContext& ctx);
// The rating prompt over the HUD.
void BuildRating(GameSceneContext& ctx);

// Gives an object its look; the renderer's visual component is attached here.
void SetLook(engine::GameObject& object, const game_config::Look& look);

} // namespace scenes
