/*
 * Runs a facility's queue from joining to dispatch. IsAvaible appends a customer and walks it to
 * its slot; a customer entering the trigger volume raises a request count, and the single CariUnit
 * routine works that count off, pairing a free unit with the front customer, paying out coins and
 * moving the rest up. Update drops customers that vanished or went home. The list, its count and
 * the slots share one order, so index i in the list belongs on slot i.
 */
#include "simulation/ManagerFasilitas.h"

#include "core/CoinSpawner.h"
#include "core/LevelSistem.h"
#include "simulation/NpcPelanggan.h"
#include "simulation/UnitFasilitas.h"

#include <algorithm>

using namespace engine;

namespace {

bool MasihAntri(const Ref<NpcPelanggan>& npc) {
    // Kembali retags a customer on its way out: it has left the queue.
    return npc && npc->gameObject().CompareTag("NpcPelanggan");
}

} // namespace

void ManagerFasilitas::Start() {
    levelSistem = LevelSistem::Instance;
    coinSpawner = CoinSpawner::Instance;
    const std::string& name = gameObject().name();
    // The queue may not outgrow its slots: with maksNpc 3 and two slots, the limit becomes 2.
    if (static_cast<int>(listPosisiAntri.size()) < maksNpc) {
        Debug::LogError("{} {}: listPosisiAntri has {} slots, needs {}; the queue holds {}", Nama(), name,
                        listPosisiAntri.size(), maksNpc, listPosisiAntri.size());
        maksNpc = static_cast<int>(listPosisiAntri.size());
    }
    if (JumlahUnit() == 0) {
        Debug::LogError("{} {}: no units; nobody queues", Nama(), name);
        // With a limit of 0, IsAvaible refuses at its first check, since 0 >= 0.
        maksNpc = 0;
    }
    if (posisiSpawnCoin.empty())
        Debug::LogError("{} {}: posisiSpawnCoin is empty; payments lie at the manager", Nama(), name);
}

void ManagerFasilitas::Update() {
    BuangYangPergi();
}

void ManagerFasilitas::BuangYangPergi() {
    const auto gone = std::remove_if(listNpc.begin(), listNpc.end(),
                                     [](const Ref<NpcPelanggan>& npc) { return !MasihAntri(npc); });
    // Update gets here every frame, so an unchanged queue must return early or the shift would
    // restart each time.
    if (gone == listNpc.end()) return;
    listNpc.erase(gone, listNpc.end());
    jumlahNpc = static_cast<int>(listNpc.size());
    MulaiGerakanAntrian();
}

bool ManagerFasilitas::AdaKepala() const {
    return std::any_of(listNpc.begin(), listNpc.end(), MasihAntri);
}

bool ManagerFasilitas::BisaDipilih(const UnitFasilitas* unit) {
    return unit && unit->IsAvaible() && unit->TempatPelanggan();
}

bool ManagerFasilitas::IsAvaible(NpcPelanggan& npc) {
    // Room is checked before the roll, so a full queue costs the customer no roll.
    if (jumlahNpc >= maksNpc) return false;
    if (!Undi(npc)) return false;
    listNpc.emplace_back(&npc);
    // The count before joining is the new customer's slot: with two waiting, it takes index 2.
    const size_t slot = static_cast<size_t>(jumlahNpc);
    if (slot < listPosisiAntri.size() && listPosisiAntri[slot])
        npc.StartCoroutine(npc.KeTempatAksi(listPosisiAntri[slot]->transform()));
    jumlahNpc += 1;
    return true;
}

void ManagerFasilitas::OnTriggerEnter(Collider& other) {
    GameObject& obj = other.gameObject();
    if (!obj.CompareTag("NpcPelanggan")) return;
    diDalam_.emplace_back(&obj);
    if (!firstEnteer) Masuk();
}

void ManagerFasilitas::OnTriggerExit(Collider& other) {
    GameObject& obj = other.gameObject();
    // Dead references are swept out along with the one leaving.
    std::erase_if(diDalam_, [&](const Ref<GameObject>& o) { return !o || o.get() == &obj; });
    // A head sent home while it stood here is retagged, and still has to let the next head in.
    if (!firstEnteer || !(obj.CompareTag("NpcPelanggan") || obj.GetComponent<NpcPelanggan>())) return;
    firstEnteer = false;
    // Whoever moved up onto the head slot before the last one left counts as entering now.
    if (std::any_of(diDalam_.begin(), diDalam_.end(),
                    [](const Ref<GameObject>& o) { return o && o->CompareTag("NpcPelanggan"); }))
        Masuk();
}

void ManagerFasilitas::Masuk() {
    if (TulisEnter()) Debug::Log("enter");
    firstEnteer = true;
    // Counted even while a search runs; that search sees the higher number in its outer loop, so
    // no second routine is needed.
    permintaanCari_ += 1;
    if (!cari_) cari_ = StartCoroutine(CariUnit());
}

Routine ManagerFasilitas::CariUnit() {
    while (permintaanCari_ > 0) {
        permintaanCari_ -= 1;
        for (;;) {
            // Tries again once a frame until some unit can be chosen.
            while (!UnitPilihan()) {
                PilihUnit();
                co_await NextFrame();
            }
            // The choice is held while the queue is empty, which may last long enough for the unit
            // to become unusable.
            co_await WaitUntil([this] { return AdaKepala(); });
            // Checked again at dispatch: nobody is sent to a unit that stopped being free meanwhile.
            if (BisaDipilih(UnitPilihan())) break;
            LepasPilihan();
        }

        // AdaKepala has just found a live customer and nothing has yielded since, so after this
        // purge the list is not empty and its front is valid.
        BuangYangPergi();
        Ref<NpcPelanggan> npc = listNpc.front();
        UnitFasilitas& unit = *UnitPilihan();
        // Drawn once and handed to both unit and customer, so the two hold the same id.
        const std::string id = GenerateRandomID(8);
        unit.Setup(id);
        npc->KeUnitToilet(id, unit.TempatPelanggan()->transform());
        listNpc.erase(listNpc.begin());
        LepasPilihan();
        jumlahNpc = static_cast<int>(listNpc.size());
        // Payment falls due at dispatch, not at the end of the visit.
        StartCoroutine(AnimasiCoin(kBayaran));

        // The next request also waits out this pause.
        co_await WaitForSeconds(2.0f);
        MulaiGerakanAntrian();
    }
}

void ManagerFasilitas::MulaiGerakanAntrian() {
    // A newer shift supersedes one still walking the queue.
    StopCoroutine(gerakan_);
    gerakan_ = StartCoroutine(GerakanAntrian());
}

Routine ManagerFasilitas::GerakanAntrian() {
    // The size is read anew each round because the list can shrink during the waits; three
    // customers set off at 0, 0.5 and 1 second.
    for (size_t i = 0; i < listNpc.size(); ++i) {
        const Ref<NpcPelanggan> npc = listNpc[i];
        if (npc && i < listPosisiAntri.size() && listPosisiAntri[i])
            npc->StartCoroutine(npc->KeTempatAksi(listPosisiAntri[i]->transform()));
        co_await WaitForSeconds(0.5f);
    }
}

Routine ManagerFasilitas::AnimasiCoin(int mainanKeuntungan) {
    if (levelSistem) levelSistem->IncreaseProgress(1);
    // The manager's own place stands in when there are no coin slots or the chosen one is empty.
    const Transform* slot = &transform();
    if (!posisiSpawnCoin.empty()) {
        const Ref<GameObject>& place =
            posisiSpawnCoin[static_cast<size_t>(TakeCoinSlot(static_cast<int>(posisiSpawnCoin.size())))];
        if (place) slot = &place->transform();
    }
    if (coinSpawner) SpawnKoin(mainanKeuntungan, *slot);
    co_await WaitForSeconds(1.0f);
}

std::string ManagerFasilitas::GenerateRandomID(int length) {
    std::string id;
    id.reserve(static_cast<size_t>(std::max(length, 0)));
    for (int i = 0; i < length; ++i)
        id.push_back(ID[static_cast<size_t>(Random::Range(0, static_cast<int>(ID.size())))]);
    return id;
}
