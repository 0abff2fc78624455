#pragma once
// The facility test café with what the barista and the supply runner need besides: the barista
// dispatcher, supply points that make their item every frame and hand one over per short dwell,
// walking employees with their stacks, and customers waiting with an order.
#include "simulation/FacilityScene.h"
#include "simulation/KopiSpawner.h"
#include "simulation/TisuSpawner.h"
#include "staff/KaryawanKopi.h"
#include "staff/KaryawanKopiPickup.h"
#include "staff/ManagerKaryawanKopi.h"

#include "platform/Animator.h"
#include "platform/Navigation.h"

#include <string>
#include <vector>

namespace staff_test {

using namespace engine;

// Seconds of dwell per item handed over at a supply point.
constexpr float kDwell = 0.5f;
constexpr float kSpeed = 4.0f;

class Staff : public facility_test::Facility {
protected:
    void LoadStaff(const std::function<void(Scene&)>& more = {}) {
        Load([this, more](Scene& s) {
            s.SetExecutionOrder<ManagerKaryawanKopi>(ManagerKaryawanKopi::kExecutionOrder);
            baristas = s.CreateObject("ManagerKaryawanKopi").AddComponent<ManagerKaryawanKopi>();
            // Far off, so no level-up interrupts the counting of experience.
            level->defaultThreshold = 100000;
            gv->PunyaDapur = true;
            if (more) more(s);
        });
    }

    // A supply point of the given spawner kind at `at`; its zone is 2 x 2 x 2 and the items lie
    // beside it. Returns the fetch place inside the zone.
    template <class Spawner>
    GameObject& SupplyPoint(Scene& s, const std::string& tag, Vector3 at, int capacity = 5) {
        GameObject& o = s.CreateObject("Point" + tag);
        o.transform().setPosition(at);
        auto* zone = o.AddComponent<BoxCollider>();
        zone->isTrigger = true;
        zone->size = Vector3(2, 2, 2);
        zone->center = Vector3(0, 1, 0);
        Spawner* point = o.AddComponent<Spawner>();
        point->gameVariable = gv;
        point->playerPickup = pickup;
        point->cooldownSpawn = 0;
        point->coolDownTrigger = kDwell;
        point->maxJumlahSpawn = capacity;
        Prefab item{tag, [tag](Scene& sc) -> GameObject& {
                        GameObject& i = sc.CreateObject(tag + "(Clone)");
                        i.setTag(tag);
                        i.AddComponent<BoxCollider>()->size = Vector3(0.3f);
                        i.AddComponent<Rigidbody>()->isKinematic = true;
                        return i;
                    }};
        std::vector<Ref<GameObject>>* slots = nullptr;
        if constexpr (std::is_same_v<Spawner, KopiSpawner>) {
            point->kopi = item;
            slots = &point->posisiSpawnKopi;
        } else {
            point->tisu = item;
            slots = &point->posisiSpawnTisu;
        }
        for (int i = 0; i < capacity; ++i) {
            GameObject& slot = s.CreateObject("Slot", &o.transform());
            slot.transform().setLocalPosition(Vector3(0.5f * static_cast<float>(i) - 1, 0, 2.5f));
            slots->emplace_back(&slot);
        }
        return cafe_test::Place(s, "Tempat" + tag, at);
    }

    // A walking employee as the scene makes it: tagged, with an agent, an animator, a body and its
    // stack hanging from a back point.
    template <class Karyawan, class Stack> Karyawan& Employee(Scene& s, const char* tag, Vector3 at) {
        GameObject& o = s.CreateObject(tag);
        o.setTag(tag);
        o.transform().setPosition(at);
        Body(o);
        o.AddComponent<NavMeshAgent>()->radius = 0.3f;
        o.AddComponent<Animator>();
        Karyawan& k = *o.AddComponent<Karyawan>();
        k.movingSpeed = kSpeed;
        Stack& stack = *o.AddComponent<Stack>();
        stack.backpack = &Child(s, "Backpack", o, Vector3(0, 1, -0.3f));
        return k;
    }

    // Items of these tags put on a stack, and the frames to place them.
    template <class Stack> void Give(Stack& stack, const std::vector<std::string>& tags) {
        for (const std::string& t : tags)
            stack.Pickup(Item(t));
        r().Step(static_cast<int>(tags.size()) + 1);
    }

    static bool Arrived(const Component& k) {
        const NavMeshAgent* a = k.GetComponent<NavMeshAgent>();
        return cafe_test::Arrived(*a);
    }
    static Vector3 Destination(const Component& k) { return k.GetComponent<NavMeshAgent>()->destination(); }
    static float Near(Vector3 a, Vector3 b) { return cafe_test::FlatDistance(a, b); }

    ManagerKaryawanKopi* baristas = nullptr;
};

} // namespace staff_test
