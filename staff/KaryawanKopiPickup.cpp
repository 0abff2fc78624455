#include "staff/KaryawanKopiPickup.h"

#include "staff/KaryawanKopi.h"

#include "platform/Physics.h"
#include "platform/Tween.h"

#include <algorithm>

using namespace engine;

void KaryawanKopiPickup::Start() {
    karyawanKopi = GetComponent<KaryawanKopi>();
    posisiAwalY = posisiY;
}

KaryawanKopi* KaryawanKopiPickup::Pemilik() {
    if (!karyawanKopi) karyawanKopi = GetComponent<KaryawanKopi>();
    return karyawanKopi.get();
}

void KaryawanKopiPickup::Update() {
    while (!listAntrian.empty()) {
        Ref<GameObject> item = listAntrian.front();
        listAntrian.pop_front();
        // An item destroyed while it waited has nothing left to place.
        if (!item) continue;
        posisiY += increaseY;
        Tween::LocalMove(item->transform(), Vector3(0.0f, posisiY, 0.0f), 0.5f);
        ListItemKopi.push_back(item);
        break;
    }
}

void KaryawanKopiPickup::Pickup(GameObject& item) {
    // Carried items take no part in physics or trigger contacts.
    if (auto* body = item.GetComponent<Rigidbody>()) Destroy(body);
    if (auto* box = item.GetComponent<BoxCollider>()) Destroy(box);
    listAntrian.emplace_back(&item);
    if (KaryawanKopi* k = Pemilik()) k->currentPickup += 1;
    item.transform().SetParent(backpack ? &backpack->transform() : &transform(), true);
    item.transform().setRotation(Quat::Identity());
}

bool KaryawanKopiPickup::CekItem(std::string_view objTag) {
    for (auto& item : ListItemKopi) {
        if (item && item->CompareTag(objTag)) {
            RemoveItem(*item);
            return true;
        }
    }
    return false;
}

void KaryawanKopiPickup::RemoveItem(GameObject& item) {
    posisiY = posisiAwalY;
    if (KaryawanKopi* k = Pemilik()) k->currentPickup = 0;
    auto it = std::find(ListItemKopi.begin(), ListItemKopi.end(), &item);
    if (it != ListItemKopi.end()) ListItemKopi.erase(it);
    Destroy(&item);

    // The rest go round again from the bottom, one per frame, closing the gap; items still waiting
    // queue up behind them, so the count matches what the stack holds.
    // The restack list keeps its room between restacks, so a warm stack allocates nothing.
    restack_.clear();
    restack_.swap(ListItemKopi);
    for (auto& waiting : listAntrian)
        restack_.push_back(waiting);
    listAntrian.clear();
    for (auto& other : restack_)
        if (other) Pickup(*other);
    restack_.clear();
}

bool KaryawanKopiPickup::IsItem(std::string_view tags) const {
    for (const auto& item : ListItemKopi)
        if (item && item->CompareTag(tags)) return true;
    return false;
}

void KaryawanKopiPickup::RemoveSemua() {
    for (auto& item : ListItemKopi)
        if (item) Destroy(item.get());
    for (auto& item : listAntrian)
        if (item) Destroy(item.get());
    ListItemKopi.clear();
    listAntrian.clear();
    if (KaryawanKopi* k = Pemilik()) k->currentPickup = 0;
    posisiY = posisiAwalY;
}

void KaryawanKopiPickup::RemoveKopi() {
    if (ListItemKopi.empty()) return;
    Ref<GameObject> top = ListItemKopi.back();
    ListItemKopi.pop_back();
    if (top) Destroy(top.get());
    posisiY -= increaseY;
    if (KaryawanKopi* k = Pemilik()) k->currentPickup -= 1;
}
