#include "staff/KaryawanTisuPickup.h"

#include "staff/KaryawanTisu.h"

#include "platform/Physics.h"
#include "platform/Tween.h"

#include <algorithm>

using namespace engine;

void KaryawanTisuPickup::Start() {
    karyawanTisu = GetComponent<KaryawanTisu>();
    posisiAwalY = posisiY;
}

KaryawanTisu* KaryawanTisuPickup::Pemilik() {
    if (!karyawanTisu) karyawanTisu = GetComponent<KaryawanTisu>();
    return karyawanTisu.get();
}

void KaryawanTisuPickup::Update() {
    while (!listAntrian.empty()) {
        Ref<GameObject> item = listAntrian.front();
        listAntrian.pop_front();
        // An item destroyed while it waited has nothing left to place.
        if (!item) continue;
        posisiY += increaseY;
        Tween::LocalMove(item->transform(), Vector3(0.0f, posisiY, 0.0f), 0.5f);
        ListItemTisu.push_back(item);
        break;
    }
}

void KaryawanTisuPickup::Pickup(GameObject& item) {
    // Carried items take no part in physics or trigger contacts.
    if (auto* body = item.GetComponent<Rigidbody>()) Destroy(body);
    if (auto* box = item.GetComponent<BoxCollider>()) Destroy(box);
    listAntrian.emplace_back(&item);
    if (KaryawanTisu* k = Pemilik()) k->currentPickup += 1;
    item.transform().SetParent(backpack ? &backpack->transform() : &transform(), true);
    item.transform().setRotation(Quat::Identity());
}

bool KaryawanTisuPickup::CekItem(std::string_view objTag) {
    for (auto& item : ListItemTisu) {
        if (item && item->CompareTag(objTag)) {
            RemoveItem(*item);
            return true;
        }
    }
    return false;
}

void KaryawanTisuPickup::RemoveItem(GameObject& item) {
    posisiY = posisiAwalY;
    if (KaryawanTisu* k = Pemilik()) k->currentPickup = 0;
    auto it = std::find(ListItemTisu.begin(), ListItemTisu.end(), &item);
    if (it != ListItemTisu.end()) ListItemTisu.erase(it);
    Destroy(&item);

    // The rest go round again from the bottom, one per frame, closing the gap; items still waiting
    // queue up behind them, so the count matches what the stack holds.
    // The restack list keeps its room between restacks, so a warm stack allocates nothing.
    restack_.clear();
    restack_.swap(ListItemTisu);
    for (auto& waiting : listAntrian)
        restack_.push_back(waiting);
    listAntrian.clear();
    for (auto& other : restack_)
        if (other) Pickup(*other);
    restack_.clear();
}

bool KaryawanTisuPickup::IsItem(std::string_view tags) const {
    for (const auto& item : ListItemTisu)
        if (item && item->CompareTag(tags)) return true;
    return false;
}

void KaryawanTisuPickup::RemoveSemua() {
    for (auto& item : ListItemTisu)
        if (item) Destroy(item.get());
    for (auto& item : listAntrian)
        if (item) Destroy(item.get());
    ListItemTisu.clear();
    listAntrian.clear();
    if (KaryawanTisu* k = Pemilik()) k->currentPickup = 0;
    posisiY = posisiAwalY;
}
