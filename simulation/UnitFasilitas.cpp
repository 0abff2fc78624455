/*
 * Carries the reservation and refill logic of a stocked unit, leaving stock and use to the derived
 * class. Setup stores the customer's id, OnTriggerEnter starts Gunakan for the object bearing that
 * name, and Selesai clears the reservation. Refills arrive through OnTriggerStay while Habis is
 * true.
 */
#include "simulation/UnitFasilitas.h"

#include "core/ChangeCamera.h"
#include "core/GameVariable.h"
#include "core/IdCreator.h"
#include "core/PlayerPickup.h"
#include "simulation/NpcPelanggan.h"
#include "staff/KaryawanTisuPickup.h"
#include "staff/ManagerKaryawanTisu.h"

using namespace engine;

void UnitFasilitas::Start() {
    if (!changeCamera) changeCamera = ChangeCamera::Instace;
    if (!idCreator) idCreator = IdCreator::Instance;
    if (!managerKaryawanTisu) managerKaryawanTisu = ManagerKaryawanTisu::Instance;
    if (!gameVariable) gameVariable = GameVariable::Instance;
    if (!TempatPelanggan()) Debug::LogError("{} {}: no spot for its customer", Nama(), gameObject().name());
    if (!idCreator)
        Debug::LogError("{} {}: no IdCreator; restock requests carry no id", Nama(), gameObject().name());
    // Loaded empty: the empty state (markers, restock request) is raised as the scene's own delayed
    // check would, once the scene's events have set the hired flags; otherwise nobody could refill it.
    if (Stok() <= 0) DelayCekStok();
}

bool UnitFasilitas::IsAvaible() const {
    return gameObject().activeInHierarchy() && !takken && Stok() > 0;
}

void UnitFasilitas::Setup(const std::string& id) {
    idNpc = id;
    takken = true;
}

void UnitFasilitas::OnTriggerEnter(Collider& other) {
    GameObject& obj = other.gameObject();
    // Object names serve as the key. firstEnter keeps the same customer from starting a second use
    // until Selesai clears it.
    if (firstEnter || idNpc.empty() || obj.name() != idNpc) return;
    NpcPelanggan* npc = obj.GetComponent<NpcPelanggan>();
    if (!npc) return;
    firstEnter = true;
    StartCoroutine(Gunakan(npc));
}

void UnitFasilitas::OnTriggerStay(Collider& other) {
    GameObject& obj = other.gameObject();
    if (obj.CompareTag("Player") && Habis()) {
        PlayerPickup* pickup = obj.GetComponentInParent<PlayerPickup>();
        if (pickup && pickup->CekItem(TagIsi())) IsiUlang();
        // The player never falls through to the runner's test, even without the right item.
        return;
    }
    // An empty karyawanId means no request is open, so it must not match an object without a name.
    if (karyawanId.empty() || obj.name() != karyawanId || !Habis()) return;
    KaryawanTisuPickup* pickup = obj.GetComponent<KaryawanTisuPickup>();
    if (pickup && pickup->CekItem(TagIsi())) IsiUlang();
}

void UnitFasilitas::IsiUlang() {
    Isi();
    // Must follow Isi, so that the check sees the full stock.
    CekStok();
}

void UnitFasilitas::MintaRestock() {
    // Overwrites the former id, so a runner still carrying that one no longer matches in
    // OnTriggerStay.
    karyawanId = idCreator ? idCreator->GenerateRandomID(8) : std::string();
    if (managerKaryawanTisu) managerKaryawanTisu->AddAntrianTisu(gameObject(), karyawanId);
}

void UnitFasilitas::Selesai() {
    takken = false;
    firstEnter = false;
    idNpc.clear();
}

void UnitFasilitas::Tampil(const Ref<GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}
