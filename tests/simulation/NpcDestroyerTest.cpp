/*
 * Puts a trigger volume with an NpcDestroyer at an exit, moves one walker after another into it
 * and checks which of them are destroyed. Each case builds its walker in a fresh scene, so no
 * result depends on the case before.
 */
#include "simulation/NpcDestroyer.h"
#include "simulation/CafeTestScene.h"

#include "platform/Headless.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using namespace cafe_test;

namespace {

const Vector3 kExit(10, 0, 0);

// The capsule is 1.8 high with its centre at 0.9, so its foot is at the object's origin.
GameObject& Walker(Scene& s, const std::string& name, const std::string& tag) {
    GameObject& o = s.CreateObject(name);
    o.setTag(tag);
    auto* body = o.AddComponent<CapsuleCollider>();
    body->height = 1.8f;
    body->radius = 0.3f;
    body->center = Vector3(0, 0.9f, 0);
    return o;
}

TEST(NpcDestroyer, DestroysCustomersWalkingOutAndNothingElse) {
    struct Case {
        const char* what;
        std::function<GameObject&(Scene&)> make;
        bool destroyed;
    };
    const std::vector<Case> cases = {
        {"a queued customer",
         [](Scene& s) -> GameObject& { return MakeCustomer(s, Vector3(0)).gameObject(); }, true},
        {"a customer on its way out",
         [](Scene& s) -> GameObject& {
             // Without its customer tag it must still be destroyed, while the untagged box below
             // must stay; the tag alone therefore cannot decide.
             NpcPelanggan& c = MakeCustomer(s, Vector3(0));
             c.gameObject().setTag("Untagged");
             return c.gameObject();
         },
         true},
        {"the player", [](Scene& s) -> GameObject& { return Walker(s, "Player", "Player"); }, false},
        {"a cleaner", [](Scene& s) -> GameObject& { return Walker(s, "Cleaner", "KaryawanBersihBersih"); },
         false},
        {"an untagged object that is no customer",
         [](Scene& s) -> GameObject& { return Walker(s, "Box", "Untagged"); }, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        HeadlessRunner r;
        Services services;
        r.Load([&](Scene& s) {
            AddFloor(s);
            services.Build(s);
            GameObject& exit = Place(s, "NpcDestroyer", kExit);
            auto* volume = exit.AddComponent<BoxCollider>();
            volume->isTrigger = true;
            volume->size = Vector3(2, 2, 2);
            exit.AddComponent<NpcDestroyer>();
        });
        r.Step();
        // A Ref turns false once its object is destroyed, so it can still be asked at the end.
        Ref<GameObject> walker = &k.make(r.scene());
        // The volume reaches 1 from its centre, so 4 away is outside. The walker has to survive
        // there first, which ties its destruction to entering.
        walker->transform().setPosition(kExit - Vector3(4, 0, 0));
        r.Run(0.2f);
        ASSERT_TRUE(walker);
        walker->transform().setPosition(kExit);
        r.Run(0.2f);
        EXPECT_EQ(static_cast<bool>(walker), !k.destroyed);
    }
}

} // namespace
