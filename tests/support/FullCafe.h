#pragma once
// A player who has bought everything, as a save file: every build zone paid in full and bought
// (stations, facilities, supply points, every hire zone), every objective done and the player at
// the top level. Written by the game's own saver from the freshly built scene, so the game scene
// loaded from it opens the café through its own restore of bought zones and hires every employee.
#include <filesystem>

namespace support {

// Writes the game scene's save file into `folder`.
void WriteFullCafeSave(const std::filesystem::path& folder);

// Until the cashier's hire zone is in the scene, its flag is set as that zone's event would.
void HireCashierWithoutZone();

} // namespace support
