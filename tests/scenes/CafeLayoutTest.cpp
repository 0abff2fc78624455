// The café's whole content, bought: every place that a customer, an employee, a thief or the player
// walks to lies on the walking mesh and has a way to it from the entrance, and no two standing
// volumes overlap. The places are read from the scene itself, so content added later is covered.
#include "core/AktifasiKasir.h"
#include "core/GameVariable.h"
#include "core/LevelSistem.h"
#include "core/ObjektifMisi.h"
#include "scenes/game/GameScene.h"
#include "simulation/KopiSpawner.h"
#include "simulation/Mainan.h"
#include "simulation/ManagerFasilitas.h"
#include "simulation/NpcDestroyer.h"
#include "simulation/NpcSpawner.h"
#include "simulation/TisuSpawner.h"
#include "simulation/TriggerNpcKasir.h"
#include "simulation/UnitFasilitas.h"
#include "staff/Karyawan.h"
#include "staff/KaryawanKopi.h"
#include "staff/KaryawanSecurity.h"
#include "staff/KaryawanTisu.h"
#include "staff/MalingSpawner.h"
#include "support/FullCafe.h"

#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Navigation.h"
#include "platform/Physics.h"
#include "platform/Save.h"
#include "platform/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Every zone bought, every objective done, before anything starts: the whole café stands.
class BuyEverything : public Component {
public:
    void Awake() override { support::BuyEverything(scene(), 20); }
};

std::string Name(const GameObject& o) {
    std::string name = o.name();
    for (const Transform* t = o.transform().parent(); t; t = t->parent())
        name = t->gameObject().name() + "/" + name;
    return name;
}

struct Box {
    const GameObject* owner;
    Vector3 min, max;
};

class CafeLayout : public ::testing::Test {
protected:
    void SetUp() override { SaveLibrary::current().setFolder(folder.path()); }
    // The café of a new save, or with everything bought.
    void Start(bool bought) {
        r.Load(
            [bought](Scene& s) {
                scenes::BuildGameScene(s);
                if (!bought) return;
                s.SetExecutionOrder<BuyEverything>(1000);
                s.CreateObject("BuyEverything").AddComponent<BuyEverything>();
            },
            "Game");
        r.Run(3.0f);
        nav = &r.scene().GetSystem<NavMeshSystem>();
        ASSERT_TRUE(nav->Bake());
        const NpcSpawner* spawner = r.scene().FindObjectOfType<NpcSpawner>(true);
        ASSERT_TRUE(spawner && spawner->posisiSpawn);
        entrance = spawner->posisiSpawn->transform().position();
    }

    // A place walked to: on the mesh (within what an agent's radius keeps off the furniture) and
    // joined to the entrance.
    void ExpectReachable(Vector3 place, const std::string& what, float within = 0.35f) {
        ++checked;
        // Places are marked at any height (a bed's top, a volume's middle): their floor counts.
        place.y = 0;
        Vector3 hit;
        if (!nav->SamplePosition(place, within, hit)) {
            ADD_FAILURE() << what << " at " << place.x << "," << place.z << " is off the walking mesh";
            return;
        }
        std::vector<Vector3> corners;
        EXPECT_TRUE(nav->FindPath(entrance, hit, corners))
            << what << " at " << place.x << "," << place.z << " has no way from the entrance";
    }
    void ExpectReachable(const GameObject* place, const std::string& what) {
        if (!place) {
            ADD_FAILURE() << what << " is missing";
            return;
        }
        ExpectReachable(place->transform().position(), what + " " + Name(*place));
    }
    // A volume stood in: some walkable point inside its floor plan is joined to the entrance.
    void ExpectStandable(const GameObject& o, const std::string& what) {
        const BoxCollider* box = o.GetComponent<BoxCollider>();
        if (!box) {
            ADD_FAILURE() << what << " " << Name(o) << " has no volume";
            return;
        }
        const Vector3 c = o.transform().TransformPoint(box->center);
        const Vector3 half = box->size * 0.5f;
        ++checked;
        Vector3 hit;
        const bool onMesh = nav->SamplePosition(Vector3(c.x, 0, c.z), std::max(half.x, half.z) * 1.5f, hit) &&
                            std::abs(hit.x - c.x) <= half.x && std::abs(hit.z - c.z) <= half.z;
        if (!onMesh) {
            ADD_FAILURE() << what << " " << Name(o) << " at " << c.x << "," << c.z
                          << " has no walkable floor inside";
            return;
        }
        std::vector<Vector3> corners;
        EXPECT_TRUE(nav->FindPath(entrance, hit, corners))
            << what << " " << Name(o) << " at " << c.x << "," << c.z << " has no way from the entrance";
    }

    // Trigger boxes of the things that stand still, in world space (none of them is turned).
    std::vector<Box> StandingVolumes() {
        std::vector<Box> boxes;
        for (BoxCollider* box : r.scene().FindObjectsOfType<BoxCollider>(true)) {
            const GameObject& o = box->gameObject();
            if (!box->isTrigger || !box->enabled() || o.GetComponent<NavMeshAgent>() ||
                o.GetComponent<Rigidbody>() || o.CompareTag("Player"))
                continue;
            const Vector3 c = o.transform().TransformPoint(box->center);
            const Vector3 half = box->size * 0.5f;
            boxes.push_back({&o, c - half, c + half});
        }
        return boxes;
    }

    TempFolder folder;
    HeadlessRunner r;
    NavMeshSystem* nav = nullptr;
    Vector3 entrance{0.0f};
    int checked = 0;
};

TEST_F(CafeLayout, EveryPlaceOfTheBoughtCafeIsReachableFromTheEntrance) {
    Start(true);
    Scene& s = r.scene();
    const GameVariable& game = *GameVariable::Instance;

    const NpcSpawner& spawner = *s.FindObjectOfType<NpcSpawner>(true);
    ExpectReachable(spawner.firstSpawnPoint.get(), "the first customer's spawn");
    ExpectReachable(spawner.posisiEnd.get(), "the exit");
    for (const Ref<GameObject>& slot : spawner.posisiAntri)
        ExpectReachable(slot.get(), "entrance queue slot");
    for (const NpcDestroyer* exit : s.FindObjectsOfType<NpcDestroyer>(true))
        ExpectReachable(&exit->gameObject(), "exit volume");
    const TriggerNpcKasir& kasir = *s.FindObjectOfType<TriggerNpcKasir>(true);
    for (const Ref<GameObject>& slot : kasir.posisiSpawnCoin)
        ExpectReachable(slot.get(), "cashier coin slot");

    const std::vector<Mainan*> stations = s.FindObjectsOfType<Mainan>(true);
    ASSERT_GE(stations.size(), 8u);
    for (const Mainan* m : stations) {
        // The customer walks to the seat (the level's third part) and is then moved onto it.
        ASSERT_TRUE(m->komponen && m->komponen->size() >= 3) << m->gameObject().name();
        ExpectReachable((*m->komponen)[2].get(), "station seat");
        ExpectStandable(m->gameObject(), "station");
    }
    for (const ManagerFasilitas* room : s.FindObjectsOfType<ManagerFasilitas>(true)) {
        for (const Ref<GameObject>& slot : room->listPosisiAntri)
            ExpectReachable(slot.get(), "facility queue slot");
        for (const Ref<GameObject>& slot : room->posisiSpawnCoin)
            ExpectReachable(slot.get(), "facility coin slot");
    }
    const std::vector<UnitFasilitas*> units = s.FindObjectsOfType<UnitFasilitas>(true);
    ASSERT_GE(units.size(), 6u);
    for (const UnitFasilitas* unit : units) {
        ExpectReachable(unit->TempatPelanggan(), "unit spot");
        ExpectStandable(unit->gameObject(), "unit");
    }
    ASSERT_FALSE(game.allTempatSampah.empty());
    for (const Ref<GameObject>& bin : game.allTempatSampah)
        ExpectStandable(*bin, "bin");
    for (const KopiSpawner* point : s.FindObjectsOfType<KopiSpawner>(true))
        ExpectStandable(point->gameObject(), "supply point");
    for (const TisuSpawner* point : s.FindObjectsOfType<TisuSpawner>(true))
        ExpectStandable(point->gameObject(), "supply point");

    // The staff: their home posts (where each stands before it is first sent), their fetch places
    // and the guard's waiting place.
    for (const Karyawan* k : s.FindObjectsOfType<Karyawan>(true))
        ExpectReachable(&k->gameObject(), "home post of");
    for (const KaryawanKopi* k : s.FindObjectsOfType<KaryawanKopi>(true))
        for (const Ref<GameObject>& place : {k->tempatKopi, k->tempatCola, k->tempatMie})
            ExpectReachable(place.get(), "barista's fetch place");
    for (const KaryawanTisu* k : s.FindObjectsOfType<KaryawanTisu>(true))
        for (const Ref<GameObject>& place : {k->tempatTisu, k->tempatBantal, k->tempatBoneka})
            ExpectReachable(place.get(), "supply runner's fetch place");
    for (const KaryawanSecurity* k : s.FindObjectsOfType<KaryawanSecurity>(true))
        ExpectReachable(k->tempatCegatMaling.get(), "guard's waiting place");
    const MalingSpawner& thieves = *s.FindObjectOfType<MalingSpawner>(true);
    ExpectReachable(thieves.tempatSpawn.get(), "thief's spawn");
    ExpectReachable(thieves.tempatTarget.get(), "thief's target");

    // Whatever the player stands in: build zones (before they were bought), pads, the desk, the
    // mission board and any other standing volume of the scene.
    for (const Box& b : StandingVolumes())
        if (!b.owner->GetComponent<Mainan>() && !b.owner->GetComponent<UnitFasilitas>())
            ExpectStandable(*b.owner, "volume");
    EXPECT_GT(checked, 80) << "the scene's places were found";
}

TEST_F(CafeLayout, NoTwoStandingVolumesOverlap) {
    // A new save: every zone still has its volume, and what it builds stands hidden behind it.
    Start(false);
    const std::vector<Box> boxes = StandingVolumes();
    ASSERT_GT(boxes.size(), 30u);
    const auto related = [](const GameObject* a, const GameObject* b) {
        for (const Transform* t = &a->transform(); t; t = t->parent())
            if (&t->gameObject() == b) return true;
        for (const Transform* t = &b->transform(); t; t = t->parent())
            if (&t->gameObject() == a) return true;
        return false;
    };
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const Box& a = boxes[i];
            const Box& b = boxes[j];
            // A zone and what it builds share their place by design.
            if (related(a.owner, b.owner)) continue;
            const float dx = std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
            const float dz = std::min(a.max.z, b.max.z) - std::max(a.min.z, b.min.z);
            EXPECT_FALSE(dx > 0.01f && dz > 0.01f)
                << Name(*a.owner) << " and " << Name(*b.owner) << " overlap by " << dx << " x " << dz;
        }
}

} // namespace
