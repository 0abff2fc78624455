/*
 * Loads the game scene headless to check which staff are at work after a start, and where the
 * staff zones stand on the floor. The first test reloads the scene once per case, lets a Bought
 * component raise one zone's aktif flag during Awake, then compares the figures and the
 * GameVariable flags with the case. The second turns trigger volumes into floor rectangles and
 * tests the staff zones against other volumes, standing points and the nav mesh. In both, the save
 * folder is set after the runner is made and before the scene loads.
 */
#include "core/AktifasiKasir.h"
#include "core/GameVariable.h"
#include "scenes/game/GameScene.h"
#include "scenes/game/GameSceneConfig.h"
#include "simulation/Mainan.h"
#include "simulation/TriggerUpgradeMainan.h"
#include "staff/KaryawanBersihBersih.h"
#include "staff/KaryawanKopi.h"
#include "staff/KaryawanKopiPickup.h"
#include "staff/KaryawanSampahPickup.h"
#include "staff/KaryawanSecurity.h"
#include "staff/KaryawanTisu.h"
#include "staff/KaryawanTisuPickup.h"
#include "staff/ManagerKaryawanCleaner.h"

#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Navigation.h"
#include "platform/Save.h"
#include "platform/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Marks the named zone bought before anything starts, as a save that bought it would.
class Bought : public Component {
public:
    // Static, so the test can choose the zone before the component exists: the lambda given to
    // Load captures nothing, and Awake reads the name from here.
    static inline std::string zone;
    void Awake() override {
        for (AktifasiKasir* z : scene().FindObjectsOfType<AktifasiKasir>(true))
            if (z->gameObject().name() == zone) z->aktif = true;
    }
};

// Starts a fresh runner per case, with at most one zone bought, so a hire that leaks from one
// employee to another shows up as a wrong flag.
TEST(StaffHireScene, AnEmployeeWaitsInactiveUntilItsZoneIsBoughtAndIsHiredAgainAtEveryStart) {
    struct Case {
        const char* bought;
        bool kopi;
        bool tisu;
        // The rows fill the fields by position, so the order here matters. The defaults let a row
        // stop at its last true flag, while the cashier's row has to spell out three false values
        // to reach kasir.
        bool bersih = false;
        bool kasir = false;
    };
    const Case cases[] = {{"", false, false},
                          {"ZoneKaryawanKopi", true, false},
                          {"ZoneKaryawanTisu", false, true},
                          {"ZoneKaryawanBersihBersih", false, false, true},
                          {"ZoneKaryawanKasir", false, false, false, true}};
    // Declared outside the loop, so it outlives each runner and all five starts share one save
    // folder.
    TempFolder folder;
    for (const Case& k : cases) {
        SCOPED_TRACE(*k.bought ? k.bought : "nothing bought");
        Bought::zone = k.bought;
        HeadlessRunner r(1);
        // Each World starts on the default save folder: this test's own comes after.
        SaveLibrary::current().setFolder(folder.path());
        r.Load(
            [](Scene& s) {
                // The scene is built before Bought is added, so the zones are there for its search
                // by type.
                scenes::BuildGameScene(s);
                s.SetExecutionOrder<Bought>(1000);
                s.CreateObject("Bought").AddComponent<Bought>();
            },
            "Game");
        r.Step(2);
        GameVariable& game = *GameVariable::Instance;
        // These sizes are asserted, not just expected, because the references below take element 0
        // and an empty list would be read out of bounds.
        ASSERT_EQ(game.allKaryawanKopi.size(), 1u);
        ASSERT_EQ(game.allKaryawanTisu.size(), 1u);
        ASSERT_EQ(game.allKaryawanBersih2.size(), 1u);
        KaryawanKopi& barista = *game.allKaryawanKopi[0];
        KaryawanTisu& runner = *game.allKaryawanTisu[0];
        KaryawanBersihBersih& cleaner = *game.allKaryawanBersih2[0];
        // The staff's root is active; the cashier under it is found by its path whether hired or not.
        Transform* kasirAt = r.scene().Find("Karyawan")->transform().Find("KaryawanKasir");
        ASSERT_NE(kasirAt, nullptr);
        GameObject* kasir = &kasirAt->gameObject();

        // A hire has to agree in several places: the object's active flag, the flag on
        // GameVariable and IsAvailable. The cleaner is checked without a GameVariable flag, and
        // the cashier without IsAvailable.
        EXPECT_EQ(barista.gameObject().activeSelf(), k.kopi);
        EXPECT_EQ(game.KaryawanKopi, k.kopi);
        EXPECT_EQ(barista.IsAvailable(), k.kopi);
        EXPECT_EQ(runner.gameObject().activeSelf(), k.tisu);
        EXPECT_EQ(game.KaryawanTisu, k.tisu);
        EXPECT_EQ(runner.IsAvailable(), k.tisu);
        EXPECT_EQ(cleaner.gameObject().activeSelf(), k.bersih);
        EXPECT_EQ(cleaner.IsAvailable(), k.bersih);
        EXPECT_EQ(kasir->activeSelf(), k.kasir);
        EXPECT_EQ(game.KaryawanKasir, k.kasir);

        EXPECT_EQ(barista.gameObject().tag(), "KaryawanKopi");
        EXPECT_EQ(runner.gameObject().tag(), "KaryawanTisu");
        EXPECT_EQ(cleaner.gameObject().tag(), "KaryawanBersihBersih");
        // The stations and bins see the cleaner by its volume.
        ASSERT_NE(cleaner.GetComponent<CapsuleCollider>(), nullptr);
        EXPECT_TRUE(cleaner.GetComponent<CapsuleCollider>()->isTrigger);
        EXPECT_TRUE(cleaner.GetComponent<KaryawanSampahPickup>()->backpack);
        ASSERT_TRUE(cleaner.managerKaryawanCleaner);
        // Its dispatcher hears every station of the café, bought or not.
        EXPECT_EQ(cleaner.managerKaryawanCleaner->listMainan.size(),
                  r.scene().FindObjectsOfType<Mainan>(true).size());
        EXPECT_FLOAT_EQ(barista.GetComponent<NavMeshAgent>()->radius, 0.3f);
        EXPECT_FLOAT_EQ(runner.GetComponent<NavMeshAgent>()->radius, 0.3f);
        EXPECT_TRUE(barista.GetComponent<KaryawanKopiPickup>()->backpack);
        EXPECT_TRUE(runner.GetComponent<KaryawanTisuPickup>()->backpack);
        // Every fetch place stands inside its supply point's volume.
        for (const Ref<GameObject>& place : {barista.tempatKopi, barista.tempatCola, barista.tempatMie,
                                             runner.tempatTisu, runner.tempatBantal, runner.tempatBoneka}) {
            // A fetch place that was not wired up ends the test here, before it is dereferenced on
            // the next line.
            ASSERT_TRUE(place);
            // The volume is looked up on the direct parent, so a fetch place must stay an
            // immediate child of the object that carries the trigger box.
            const BoxCollider* volume = place->transform().parent()->gameObject().GetComponent<BoxCollider>();
            ASSERT_NE(volume, nullptr);
            EXPECT_TRUE(volume->isTrigger);
        }
        // The home post is taken where the figure stands when hired.
        if (k.kopi) {
            // The distance has a tolerance of 0.1, so a small shift from the configured spot still
            // passes.
            EXPECT_LT(glm::distance(barista.posisiAwal, scenes::game_config::kKaryawanKopiHome), 0.1f);
        }
        if (k.tisu) {
            EXPECT_LT(glm::distance(runner.posisiAwal, scenes::game_config::kKaryawanTisuHome), 0.1f);
        }
        if (k.bersih) {
            EXPECT_LT(glm::distance(cleaner.posisiAwal, scenes::game_config::kKaryawanBersih2Home), 0.1f);
            // A hired cleaner must know as many bins as the game lists.
            EXPECT_EQ(cleaner.tempatSampah.size(), game.allTempatSampah.size());
        }
    }
}

// The floor box of a trigger volume, x and z.
struct Box {
    float minX, maxX, minZ, maxZ;
    // True when the boxes are closer than gap on both axes. With x ranges 0 to 1 and 1.5 to 2.5, a
    // gap of 0.6 counts as touching on x because 1.5 < 1.6, while a gap of 0.5 does not, since the
    // comparison is strict.
    bool Overlaps(const Box& o, float gap) const {
        return minX < o.maxX + gap && o.minX < maxX + gap && minZ < o.maxZ + gap && o.minZ < maxZ + gap;
    }
    // Grows the rectangle by radius on each side and keeps its corners square. For a box from 0 to
    // 1 on both axes and a radius of 0.3, the point (1.25, 1.25) is held although it lies about
    // 0.35 from the corner, so the test is slightly strict there.
    bool Holds(Vector3 p, float radius) const {
        return p.x > minX - radius && p.x < maxX + radius && p.z > minZ - radius && p.z < maxZ + radius;
    }
};
// The component's object must carry a BoxCollider. Rotation and scale do not enter the sum:
// position x 4, center x 0.5 and size x 2 give 3.5 to 5.5.
Box BoxOf(const Component& c) {
    const BoxCollider& b = *c.GetComponent<BoxCollider>();
    const Vector3 at = c.transform().position() + b.center;
    return {at.x - b.size.x * 0.5f, at.x + b.size.x * 0.5f, at.z - b.size.z * 0.5f, at.z + b.size.z * 0.5f};
}

TEST(StaffHireScene, EveryStaffZoneStandsOnTheFloorClearOfOtherZonesPadsQueuesAndPosts) {
    TempFolder folder;
    HeadlessRunner r(1);
    SaveLibrary::current().setFolder(folder.path());
    r.Load([](Scene& s) { scenes::BuildGameScene(s); }, "Game");
    r.Step();
    namespace cfg = scenes::game_config;
    // A player standing in one zone must not touch another (its width, less a rounding margin).
    const float playerWidth = 2 * cfg::kPlayerRadius - 0.05f;
    // Gathers the activation zones and the upgrade pads alike. The staff zones are among them,
    // which the overlap count below relies on.
    std::vector<Box> others;
    for (AktifasiKasir* z : r.scene().FindObjectsOfType<AktifasiKasir>(true))
        others.push_back(BoxOf(*z));
    for (TriggerUpgradeMainan* pad : r.scene().FindObjectsOfType<TriggerUpgradeMainan>(true))
        others.push_back(BoxOf(*pad));
    // Copies the queue slots into a vector of its own, so the posts, homes and player start can be
    // appended.
    std::vector<Vector3> standing(cfg::kQueueSlots.begin(), cfg::kQueueSlots.end());
    for (const Vector3& p :
         {cfg::kSecurityPost, cfg::kTempatCegatMaling, cfg::kKaryawanKopiHome, cfg::kKaryawanTisuHome,
          cfg::kKaryawanBersih2Home, cfg::kKaryawanKasirPost, cfg::kPlayerStart})
        standing.push_back(p);
    for (const cfg::ZoneConfig* z :
         {&cfg::kZoneKaryawanKopi, &cfg::kZoneKaryawanTisu, &cfg::kZoneKaryawanBersih2,
          &cfg::kZoneKaryawanKasir, &cfg::kZoneKaryawanSecurity}) {
        SCOPED_TRACE(z->name);
        // The config holds only a name, so the live zone is found by comparing object names; a
        // renamed object leaves this null and the assert stops the test.
        AktifasiKasir* zone = nullptr;
        for (AktifasiKasir* candidate : r.scene().FindObjectsOfType<AktifasiKasir>(true))
            if (candidate->gameObject().name() == z->name) zone = candidate;
        ASSERT_NE(zone, nullptr);
        const Box box = BoxOf(*zone);
        // The zone's own box is in the list and overlaps itself, so a clear zone counts 1. A count
        // of 2 means a neighbour is too near, and 0 would mean the zone was not collected.
        int overlaps = 0;
        for (const Box& other : others)
            overlaps += box.Overlaps(other, playerWidth) ? 1 : 0;
        EXPECT_EQ(overlaps, 1) << "only itself";
        for (const Vector3& p : standing)
            EXPECT_FALSE(box.Holds(p, cfg::kKaryawanRadius)) << p.x << "," << p.z;
        Vector3 hit(0);
        // Two limits work together: a walkable point must exist within 0.2 of the zone, and it
        // must then lie within 0.05 of the zone's position. The first is asserted because hit has
        // no meaning when the sampling fails.
        ASSERT_TRUE(NavMesh::SamplePosition(zone->transform().position(), 0.2f, hit));
        EXPECT_LT(glm::distance(hit, zone->transform().position()), 0.05f) << "on the walking floor";
    }
}

} // namespace
