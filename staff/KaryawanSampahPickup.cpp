/*
 * Keeps what the cleaner carries as a stack on its back. Pickup parents an item and puts it in a
 * waiting queue, Update places one item a frame at the next height, and RemoveSampah hands out the
 * top listed one. The cleaner's own routine raises currentPickup before calling Pickup and
 * RemoveSampah lowers it, so the two must stay paired.
 */
#include "staff/KaryawanSampahPickup.h"

#include "simulation/ItemSampah.h"
#include "staff/KaryawanBersihBersih.h"

#include "platform/Physics.h"
#include "platform/Tween.h"

using namespace engine;

void KaryawanSampahPickup::Start() {
    karyawanBersihBersih = GetComponent<KaryawanBersihBersih>();
    animator = GetComponent<Animator>();
}

KaryawanBersihBersih* KaryawanSampahPickup::Pemilik() {
    if (!karyawanBersihBersih) karyawanBersihBersih = GetComponent<KaryawanBersihBersih>();
    return karyawanBersihBersih.get();
}

void KaryawanSampahPickup::Update() {
    // Loops only past destroyed items; the first live one is placed and ends the frame's work.
    while (!listAntrian.empty()) {
        Ref<GameObject> item = listAntrian.front();
        listAntrian.pop_front();
        if (!item) continue;
        posisiY += increaseY;
        Tween::LocalMove(item->transform(), Vector3(0.0f, posisiY, 0.0f), 0.5f);
        // Only trash is listed; anything else rides along unlisted.
        if (item->GetComponent<ItemSampah>()) ListItemSampah.push_back(item);
        break;
    }
}

void KaryawanSampahPickup::Pickup(GameObject& item) {
    // Without body and box collider the carried item is not moved by physics while it hangs on the
    // back.
    if (auto* body = item.GetComponent<Rigidbody>()) Destroy(body);
    if (auto* box = item.GetComponent<BoxCollider>()) Destroy(box);
    listAntrian.emplace_back(&item);
    item.transform().SetParent(backpack ? &backpack->transform() : &transform(), true);
    item.transform().setRotation(Quat::Identity());
    if (!animator) animator = GetComponent<Animator>();
    if (animator) animator->SetBool("Carrying", true);
}

GameObject* KaryawanSampahPickup::RemoveSampah() {
    // Never past the list: an item not placed yet is not handed out, and the count stays with it.
    while (!ListItemSampah.empty() && !ListItemSampah.back())
        ListItemSampah.pop_back();
    if (ListItemSampah.empty()) return nullptr;
    GameObject* top = ListItemSampah.back().get();
    ListItemSampah.pop_back();
    // One step down, so the next item lands at the height just freed. The item returned is still
    // alive and parented; the caller deals with it.
    posisiY -= increaseY;
    KaryawanBersihBersih* k = Pemilik();
    if (k) k->currentPickup -= 1;
    if ((!k || k->currentPickup <= 0) && animator) animator->SetBool("Carrying", false);
    return top;
}

// Reads only the cached owner, so the result is 0 until that has been found.
int KaryawanSampahPickup::CurrentPickup() const {
    return karyawanBersihBersih ? karyawanBersihBersih->currentPickup : 0;
}
