#include "simulation/NpcDestroyer.h"

#include "simulation/NpcPelanggan.h"

using namespace engine;

void NpcDestroyer::OnTriggerEnter(Collider& other) {
    // Only customers end here; the player or staff passing the door stay.
    NpcPelanggan* npc = other.gameObject().GetComponentInParent<NpcPelanggan>();
    if (npc) Destroy(&npc->gameObject());
}
