#include "staff/KaryawanKopiPickup.h"

#include "staff/KaryawanKopi.h"

#include <algorithm>

using namespace engine;

void KaryawanKopiPickup::Start() {
    karyawanKopi = GetComponent<KaryawanKopi>();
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
