/*
 * Builds the game scene by running the builders in a fixed order over one shared context. Later
 * builders read what earlier ones stored, as BuildZone does with the buildObjek set in BuildZones,
 * so moving a call can hand on unset pointers.
 */
#include "scenes/game/GameScene.h"

#include "scenes/game/GameSceneParts.h"

namespace scenes {

using namespace engine;

void BuildGameScene(Scene& scene) {
    GameSceneContext ctx(scene);
    BuildServices(ctx);
    BuildSave(ctx);
    BuildCafe(ctx);
    BuildHud(ctx);
    BuildSkills(ctx);
    BuildCloud(ctx);
    BuildPlayer(ctx);
    BuildCoins(ctx);
    BuildCamera(ctx);
    BuildVisits(ctx);
    BuildLevels(ctx);
    BuildZones(ctx);
    BuildStations(ctx);
    BuildPads(ctx);
    BuildTrash(ctx);
    BuildSupply(ctx);
    BuildFacilities(ctx);
    BuildObjectives(ctx);
    BuildStaff(ctx);
    BuildThief(ctx);
    BuildQueue(ctx);
    BuildGate(ctx);
    BuildStaffSkills(ctx);
    BuildOffers(ctx);
    BuildFreeGift(ctx);
    BuildRating(ctx);
    BuildSettings(ctx);
}

} // namespace scenes
