#include "staff/KaryawanKopiPickup.h"

#include "staff/KaryawanKopi.h"

#include "platform/Physics.h"

#include <algorithm>

using namespace engine;

void KaryawanKopiPickup::Start() {
    karyawanKopi = GetComponent<KaryawanKopi>();
}

void KaryawanKopiPickup::Pickup(GameObject& item) {
    // Carried items take no part in physics or trigger contacts.
    if (auto* body = item.GetComponent<Rigidbody>()) Destroy(body);
    if (auto* box = item.GetComponent<BoxCollider>()) Destroy(box);
    // Listed at once; the stack's placement one item per frame comes with the staff stacks.
    ListItemKopi.emplace_back(&item);
    if (!karyawanKopi) karyawanKopi = GetComponent<KaryawanKopi>();
    if (karyawanKopi) karyawanKopi->currentPickup += 1;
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
    auto it = std::find(ListItemKopi.begin(), ListItemKopi.end(), &item);
    if (it != ListItemKopi.end()) ListItemKopi.erase(it);
    Destroy(&item);
    // The count follows what is left; the rest stay where they hang until the stack restacks them.
    if (!karyawanKopi) karyawanKopi = GetComponent<KaryawanKopi>();
    if (karyawanKopi) karyawanKopi->currentPickup = static_cast<int>(ListItemKopi.size());
}

bool KaryawanKopiPickup::IsItem(std::string_view tags) const {
    for (const auto& item : ListItemKopi)
        if (item && item->CompareTag(tags)) return true;
    return false;
}

void KaryawanKopiPickup::RemoveSemua() {
    for (auto& item : ListItemKopi)
        if (item) Destroy(item.get());
    ListItemKopi.clear();
    if (!karyawanKopi) karyawanKopi = GetComponent<KaryawanKopi>();
    if (karyawanKopi) karyawanKopi->currentPickup = 0;
}
