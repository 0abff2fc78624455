/*
 * Free functions add single pieces to a scene: the floor, marked places, customers and coins, the
 * last two through prefabs. Services bundles the components that customers depend on, and its
 * Build must run in a scene before its pointers are used. Arrived and FlatDistance are the
 * measures for judging where a walking customer has got to. Nothing here runs a frame, so stepping
 * the scene stays with the test.
 */
#pragma once
// Small café scenes for the customer tests: a walkable floor, the services customers call, and a
// customer template like the game's (tagged, with an agent, an animator and a small trigger volume).
#include "core/Coin3D.h"
#include "core/CoinSpawner.h"
#include "core/GameVariable.h"
#include "core/IdCreator.h"
#include "core/ObjektifMisi.h"
#include "simulation/NpcPelanggan.h"

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Navigation.h"
#include "platform/Physics.h"
#include "platform/Save.h"

#include <cmath>
#include <string>

namespace cafe_test {

inline void AddFloor(engine::Scene& s, engine::Vector3 size = engine::Vector3(40, 0, 40)) {
    s.CreateObject("Floor").AddComponent<engine::NavMeshSurface>()->size = size;
}

// The object has no collider or behaviour, so it can serve as a target without affecting anything
// around it.
inline engine::GameObject& Place(engine::Scene& s, const std::string& name, engine::Vector3 at) {
    engine::GameObject& o = s.CreateObject(name);
    o.transform().setPosition(at);
    return o;
}

// The trigger sphere spans y 0.2 to 0.8, so it overlaps volumes that start at floor level.
// NpcPelanggan is added last, when the agent, animator and collider it sits beside are already
// there.
inline engine::Prefab CustomerTemplate() {
    return engine::Prefab{"NpcPelanggan", [](engine::Scene& s) -> engine::GameObject& {
                              engine::GameObject& o = s.CreateObject("NpcPelanggan");
                              o.setTag("NpcPelanggan");
                              o.AddComponent<engine::NavMeshAgent>()->radius = 0.3f;
                              o.AddComponent<engine::Animator>();
                              auto* volume = o.AddComponent<engine::SphereCollider>();
                              volume->isTrigger = true;
                              volume->radius = 0.3f;
                              volume->center = engine::Vector3(0, 0.5f, 0);
                              o.AddComponent<NpcPelanggan>();
                              return o;
                          }};
}

inline NpcPelanggan& MakeCustomer(engine::Scene& s, engine::Vector3 at) {
    // The name stays the template's, so a test that needs a route id as the object's name has to
    // set it afterwards.
    engine::GameObject& o = s.Instantiate(CustomerTemplate(), at, engine::Quat::Identity());
    // Dereferenced without a check, which holds because the template adds the component itself.
    return *o.GetComponent<NpcPelanggan>();
}

// A trigger rather than a solid sphere, so a coin can notice someone reaching it without blocking
// the way.
inline engine::Prefab CoinTemplate() {
    return engine::Prefab{"Coin", [](engine::Scene& s) -> engine::GameObject& {
                              engine::GameObject& o = s.CreateObject("Coin");
                              o.setTag("Coin");
                              auto* trigger = o.AddComponent<engine::SphereCollider>();
                              trigger->isTrigger = true;
                              trigger->radius = 0.3f;
                              o.AddComponent<Coin3D>();
                              return o;
                          }};
}

// The shared state, the coin service (piles only), the route ids and the objectives (three steps).
struct Services {
    GameVariable* gameVariable = nullptr;
    CoinSpawner* coinSpawner = nullptr;
    IdCreator* idCreator = nullptr;
    ObjektifMisi* objektifMisi = nullptr;

    // Call once per scene. Calling it for a new scene overwrites the four pointers, so the same
    // Services object can be reused after a reload.
    void Build(engine::Scene& s) {
        gameVariable = s.CreateObject("GameVariable").AddComponent<GameVariable>();
        coinSpawner = s.CreateObject("CoinSpawner").AddComponent<CoinSpawner>();
        coinSpawner->gameVariable = gameVariable;
        coinSpawner->templateCoin = CoinTemplate();
        // The prefab registered is the very one given to the spawner, so the save system and the
        // spawner work from the same coin. It has to follow the assignment above.
        s.GetSystem<engine::SaveTemplates>().Register(coinSpawner->templateCoin);
        idCreator = s.CreateObject("IdCreator").AddComponent<IdCreator>();
        // The lines below write through the two list pointers, so both lists must exist as soon as
        // AddComponent returns. They get equal lengths, so a step has the same index in each.
        objektifMisi = s.CreateObject("ObjektifMisi").AddComponent<ObjektifMisi>();
        *objektifMisi->listObjektif = {false, false, false};
        *objektifMisi->listSaveObjektif = {false, false, false};
    }
};

// While a path is still being worked out the remaining distance says nothing about the new goal,
// so pending counts as not arrived. Otherwise 0.08 left counts as there and 0.2 does not.
inline bool Arrived(const engine::NavMeshAgent& a) {
    return !a.pathPending() && a.remainingDistance() <= 0.1f;
}

// Height is left out, so a seat or bed above the floor does not add to the distance: (0, 5, 0) and
// (3, 0, 4) are 5 apart.
inline float FlatDistance(engine::Vector3 a, engine::Vector3 b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

} // namespace cafe_test
