#include "staff/KaryawanTisuPickup.h"

#include "staff/KaryawanTisu.h"

#include "platform/Physics.h"

#include <algorithm>

using namespace engine;

void KaryawanTisuPickup::Start() {
    karyawanTisu = GetComponent<KaryawanTisu>();
}

void KaryawanTisuPickup::Pickup(GameObject& item) {
    // Carried items take no part in physics or trigger contacts.
    if (auto* body = item.GetComponent<Rigidbody>()) Destroy(body);
    if (auto* box = item.GetComponent<BoxCollider>()) Destroy(box);
    // Listed at once; the stack's placement one item per frame comes with the staff stacks.
    ListItemTisu.emplace_back(&item);
    if (!karyawanTisu) karyawanTisu = GetComponent<KaryawanTisu>();
    if (karyawanTisu) karyawanTisu->currentPickup += 1;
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
    auto it = std::find(ListItemTisu.begin(), ListItemTisu.end(), &item);
    if (it != ListItemTisu.end()) ListItemTisu.erase(it);
    Destroy(&item);
    if (!karyawanTisu) karyawanTisu = GetComponent<KaryawanTisu>();
    if (karyawanTisu) karyawanTisu->currentPickup = static_cast<int>(ListItemTisu.size());
}

bool KaryawanTisuPickup::IsItem(std::string_view tags) const {
    for (const auto& item : ListItemTisu)
        if (item && item->CompareTag(tags)) return true;
    return false;
}

void KaryawanTisuPickup::RemoveSemua() {
    for (auto& item : ListItemTisu)
        if (item) Destroy(item.get());
    ListItemTisu.clear();
    if (!karyawanTisu) karyawanTisu = GetComponent<KaryawanTisu>();
    if (karyawanTisu) karyawanTisu->currentPickup = 0;
}
