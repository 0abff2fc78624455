#pragma once
// A player who has bought everything, as a save file: every build zone paid in full and bought
// (stations, facilities, supply points, every hire zone), every objective done, the player at the
// top level, and the gate's first opening and the supply places' visits long seen. Written by the
// game's own saver from the freshly built scene, so the game scene loaded from it opens the café
// through its own restore of bought zones and hires every employee.
#include <filesystem>

namespace engine {
class Scene;
}

namespace support {

// For a component's Awake that runs after the scene's own creation and before anything starts:
// every objective done, the player at `level`, every build zone bought, as a save that did so would
// leave them.
void BuyEverything(engine::Scene& scene, int level);

// What a picture of that café keeps beside it: the money the player has left and the camera
// distance chosen in the settings (0 keeps the game's default).
struct PictureState {
    float coin = 0;
    int gem = 0;
    float cameraDistance = 0;
};

// Writes the game scene's save file into `folder`.
void WriteFullCafeSave(const std::filesystem::path& folder, const PictureState& picture = {});

// A folder to run that café from: its save, and a settings file (read from now on) that saves every
// 30 s as a player has it, so the saves run through the run too.
void PrepareFullCafe(const std::filesystem::path& folder);

} // namespace support
