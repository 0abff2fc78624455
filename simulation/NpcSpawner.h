#pragma once
// Brings customers in: once the scene starts it, one attempt every spawnInterval while the cashier
// desk is built and the entrance queue has room. Keeps the entrance queue and moves it up when the
// cashier has sent its head to a station.
#include "platform/Engine.h"
#include "platform/Save.h"

#include <string_view>
#include <vector>

class GameVariable;
class NpcPelanggan;
class ObjektifMisi;

class NpcSpawner : public engine::Component, public engine::Saveable {
public:
    engine::Ref<GameVariable> gameVariable;
    int spawnInterval = 1;
    bool firstSpawn = false;
    int currentNpc = 0;
    int maxNpc = 0;
    engine::Ref<ObjektifMisi> objektifMisi;
    engine::Prefab templateNpc;
    engine::Ref<engine::GameObject> firstSpawnPoint;
    engine::Ref<engine::GameObject> posisiSpawn;
    engine::Ref<engine::GameObject> posisiEnd;
    std::vector<engine::Ref<engine::GameObject>> posisiAntri;
    std::vector<engine::Ref<NpcPelanggan>> listNpcPelanggan;

    NpcSpawner();

    void Start() override;

    // Called from the scene; a second call changes nothing.
    void SpawnPertama();
    // Run by the cashier once it has sent the head to a station.
    engine::Routine GeserAntrian();

    std::string_view saveName() const override { return "NpcSpawner"; }
    void describeSave(engine::SaveFields& save) override;

private:
    void SpawnNpc();
    engine::Routine GerakanAntrian();
    void SendToSlot(NpcPelanggan& npc, int slot);
    // Drops the entries of customers destroyed while queued; the index of the first, or -1.
    int DropDestroyedCustomers();
};
