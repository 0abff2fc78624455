#include "simulation/NpcSpawner.h"

#include "core/GameVariable.h"
#include "core/ObjektifMisi.h"
#include "simulation/NpcPelanggan.h"

#include <algorithm>

using namespace engine;

NpcSpawner::NpcSpawner() {
    Method("SpawnNpc", [this] { SpawnNpc(); });
}

void NpcSpawner::Start() {
    if (!gameVariable) gameVariable = GameVariable::Instance;
    if (!objektifMisi) objektifMisi = ObjektifMisi::Instance;
    // Every queued customer needs a slot of its own; the queue holds no more than there are.
    int slots = 0;
    while (slots < static_cast<int>(posisiAntri.size()) && posisiAntri[static_cast<size_t>(slots)])
        ++slots;
    if (slots < maxNpc) {
        Debug::LogError("NpcSpawner: posisiAntri has {} slots for maxNpc {}; the queue holds {}", slots,
                        maxNpc, slots);
        maxNpc = slots;
    }
    if (!templateNpc) Debug::LogError("NpcSpawner: templateNpc is not set; no customer comes");
}

void NpcSpawner::SpawnPertama() {
    // A bought zone may raise its event more than once; one timer is enough.
    if (IsInvoking("SpawnNpc")) return;
    InvokeRepeating("SpawnNpc", 4.0f, static_cast<float>(spawnInterval));
}

void NpcSpawner::SpawnNpc() {
    // Those behind a gap step into their new slots before anyone new comes.
    const int gap = DropDestroyedCustomers();
    if (gap >= 0)
        for (int i = gap; i < currentNpc; ++i)
            SendToSlot(*listNpcPelanggan[static_cast<size_t>(i)], i);
    if (!gameVariable || !gameVariable->MejaKasirAktif || currentNpc >= maxNpc) return;
    if (objektifMisi) objektifMisi->CompletedObjektif(2);
    if (!templateNpc) return;

    const Ref<GameObject>& p = firstSpawn ? posisiSpawn : firstSpawnPoint;
    const Vector3 position = p ? p->transform().position() : Vector3(0);
    const Quaternion rotation = p ? p->transform().rotation() : Quat::Identity();
    GameObject& made = Instantiate(templateNpc, position, rotation);
    NpcPelanggan* npc = made.GetComponent<NpcPelanggan>();
    if (!npc) {
        Debug::LogError("NpcSpawner: templateNpc has no NpcPelanggan");
        Destroy(&made);
        return;
    }
    listNpcPelanggan.emplace_back(npc);
    SendToSlot(*listNpcPelanggan[static_cast<size_t>(currentNpc)], currentNpc);
    firstSpawn = true;
    currentNpc += 1;
}

Routine NpcSpawner::GeserAntrian() {
    DropDestroyedCustomers();
    if (!listNpcPelanggan.empty() && listNpcPelanggan.front()->takkenMainan) {
        listNpcPelanggan.erase(listNpcPelanggan.begin());
        currentNpc -= 1;
    }
    co_await StartCoroutine(GerakanAntrian());
}

Routine NpcSpawner::GerakanAntrian() {
    // The length is read at every pass, so customers who came meanwhile are sent too.
    for (int i = 0;; ++i) {
        // Those behind a customer gone meanwhile were sent to a slot one too far: start again there.
        const int gap = DropDestroyedCustomers();
        if (gap >= 0 && gap < i) i = gap;
        if (i >= static_cast<int>(listNpcPelanggan.size())) break;
        SendToSlot(*listNpcPelanggan[static_cast<size_t>(i)], i);
        co_await WaitForSeconds(0.5f);
    }
}

void NpcSpawner::SendToSlot(NpcPelanggan& npc, int slot) {
    if (slot >= static_cast<int>(posisiAntri.size()) || !posisiAntri[static_cast<size_t>(slot)]) return;
    const Vector3 exit = posisiEnd ? posisiEnd->transform().position() : Vector3(0);
    npc.Kekasir(posisiAntri[static_cast<size_t>(slot)]->transform(), exit);
}

int NpcSpawner::DropDestroyedCustomers() {
    const auto dead = [](const Ref<NpcPelanggan>& npc) { return !npc; };
    const auto first = std::find_if(listNpcPelanggan.begin(), listNpcPelanggan.end(), dead);
    if (first == listNpcPelanggan.end()) return -1;
    const int gap = static_cast<int>(first - listNpcPelanggan.begin());
    listNpcPelanggan.erase(std::remove_if(first, listNpcPelanggan.end(), dead), listNpcPelanggan.end());
    currentNpc = static_cast<int>(listNpcPelanggan.size());
    return gap;
}

void NpcSpawner::describeSave(SaveFields& save) {
    save.field("firstSpawn", firstSpawn);
}
