/*
 * Carried items pass through two lists: Pickup puts them in listAntrian, and Update moves one per
 * frame to listItemPickup, raising the height and the count as it does. Both lists run from bottom
 * to top. Taking an item out by tag sends the remaining ones through the queue again, while taking
 * the top one only steps the height and count back.
 */
#include "core/PlayerPickup.h"

#include "core/AudioManager.h"
#include "core/GameVariable.h"
#include "core/NotifikasiSistem.h"

#include "platform/Physics.h"
#include "platform/Tween.h"

#include <algorithm>

using namespace engine;

void PlayerPickup::Start() {
    animator = GetComponent<Animator>();
    if (backpack) defaultPosY = backpack->transform().localPosition().y;
    posisiY = defaultPosY;
}

void PlayerPickup::Update() {
    if (!gameVariable) return;
    if (animator) animator->SetBool("Carrying", gameVariable->jumlahPickup > 0);
    while (!listAntrian.empty()) {
        Ref<GameObject> item = listAntrian.front();
        listAntrian.pop_front();
        // An item destroyed while it waited has nothing left to place.
        if (!item) continue;
        // Raised before use: the first item sits at defaultPosY + 0.3, the second at + 0.6.
        posisiY += increaseY;
        Tween::LocalMove(item->transform(), Vector3(0.0f, posisiY, 0.0f), 0.5f);
        gameVariable->jumlahPickup += 1;
        listItemPickup.push_back(item);
        break;
    }
}

void PlayerPickup::Pickup(GameObject& item) {
    if (audioManager) audioManager->PlayFx2("pickup");
    // A carried item must neither collide nor be moved by physics.
    if (auto* box = item.GetComponent<BoxCollider>()) {
        box->setEnabled(false);
        if (auto* body = item.GetComponent<Rigidbody>()) Destroy(body);
    }
    listAntrian.emplace_back(&item);
    // Keeping the world position lets the later tween glide the item from where it lay to its
    // slot.
    if (backpack) item.transform().SetParent(&backpack->transform(), true);
    item.transform().setRotation(Quat::Identity());
}

// True means there is room: with kapasitasPickup 3, counts 0 to 5 pass, and 6 brings the banner
// and false.
bool PlayerPickup::CekFull() {
    if (gameVariable && gameVariable->jumlahPickup < 2 * gameVariable->kapasitasPickup) return true;
    if (notifikasiSistem) notifikasiSistem->ShowNotifikasi("not strong enough !");
    return false;
}

bool PlayerPickup::CekItem(std::string_view tag) {
    for (auto& item : listItemPickup) {
        if (item && item->CompareTag(tag)) {
            // RemoveItem empties the list being looped over, so the loop has to end right after
            // it.
            RemoveItem(*item);
            return true;
        }
    }
    return false;
}

void PlayerPickup::RemoveItem(GameObject& item) {
    posisiY = defaultPosY;
    // Update counts each item again as it is placed: removing one of three gives 0 now and 2 two
    // frames later.
    if (gameVariable) gameVariable->jumlahPickup = 0;
    auto it = std::find(listItemPickup.begin(), listItemPickup.end(), &item);
    if (it != listItemPickup.end()) listItemPickup.erase(it);
    Destroy(&item);

    // The rest go round again from the bottom, one per frame, closing the gap.
    // The restack list keeps its room between restacks, so a warm stack allocates nothing.
    restack_.clear();
    // The placed list must be empty before the items are queued again, or Update would add them a
    // second time.
    restack_.swap(listItemPickup);
    for (auto& other : restack_)
        if (other) Pickup(*other);
    restack_.clear();
}

GameObject* PlayerPickup::RemoveSampah() {
    if (listItemPickup.empty()) return nullptr;
    if (gameVariable) gameVariable->jumlahPickup -= 1;
    GameObject* top = listItemPickup.back().get();
    listItemPickup.pop_back();
    // The next item placed takes the freed slot.
    posisiY -= increaseY;
    return top;
}
