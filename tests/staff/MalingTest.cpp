/*
 * Plays a thief's visit from spawn to disappearance in a headless world and checks what it takes,
 * whom it alerts and what a catch pays. Load builds a fresh world with the services, a cashier, a
 * player parked off the thief's lane and a spawner. NextThief then waits out the first interval
 * and closes the spawner, so a test can follow one thief. From there the tests lay piles or
 * catchers in its way and advance simulated time, often stopping just before and just after a
 * deadline. The object pointers in the fixture belong to the current world and are replaced by the
 * next Load.
 */
#include "staff/Maling.h"
#include "core/ChangeCamera.h"
#include "core/Coin3D.h"
#include "core/CoinSpawner.h"
#include "core/ICoinSource.h"
#include "core/LevelSistem.h"
#include "simulation/CafeTestScene.h"
#include "staff/MalingSpawner.h"
#include "staff/ManagerKaryawanSecurity.h"

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Navigation.h"
#include "platform/Physics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;
using namespace cafe_test;

namespace {

// The thief's lane is the line x = 0 from z = -10 to z = 10, so a pile at (0, 0, z) lies in its
// path. kAway is 15 units to the side, which keeps the player from touching the thief or a pile by
// accident.
const Vector3 kSpawn(0, 0, -10);
const Vector3 kTarget(0, 0, 10);
const Vector3 kAway(15, 0, 15);
constexpr float kInterval = 5;

// Stands in for the cashier: a row of slots and its counter.
class Kasir : public Component, public ICoinSource {
public:
    int count = 0;
    int JumlahSpawn() const override { return count; }
    void SetJumlahSpawn(int value) override { count = value; }
};

// The lambda captures nothing and builds a complete new thief on each call, so the prefab stays
// usable after this function returns and two thieves share no objects. The markers hang under the
// canvas, and all three start switched off, so a test that finds one on knows the thief did it.
Prefab ThiefTemplate() {
    return Prefab{"Maling", [](Scene& s) -> GameObject& {
                      GameObject& o = s.CreateObject("Maling");
                      o.setTag("Maling");
                      o.AddComponent<NavMeshAgent>()->radius = 0.3f;
                      o.AddComponent<Animator>();
                      auto* volume = o.AddComponent<SphereCollider>();
                      // As a trigger the sphere reports overlaps without blocking, so the thief
                      // can walk through piles and catchers instead of being stopped by them.
                      volume->isTrigger = true;
                      volume->radius = 0.4f;
                      volume->center = Vector3(0, 0.5f, 0);
                      Maling& m = *o.AddComponent<Maling>();
                      GameObject& canvas = s.CreateObject("Canvas", &o.transform());
                      m.canvas = &canvas;
                      m.roberIndikator = &s.CreateObject("Rober", &canvas.transform());
                      m.ketahuanIndikator = &s.CreateObject("Ketahuan", &canvas.transform());
                      m.roberIndikator->SetActive(false);
                      m.ketahuanIndikator->SetActive(false);
                      canvas.SetActive(false);
                      // At 2 units a second the 20 unit lane takes about 10 s, plus the waiting
                      // second, and the way back at 4 takes about 5 s. The 15 s limits in the
                      // tests rest on these speeds; lowering them means raising the limits.
                      m.walkSpeed = 2;
                      m.runSpeed = 4;
                      return o;
                  }};
}

class Thief : public ::testing::Test {
protected:
    void Load(int level = 2, float chance = 100, uint64_t seed = 1) {
        // Assignment alone would construct the new runner before destroying the old one, so the
        // old world has to go first.
        r.reset(); // one World at a time
        r = std::make_unique<HeadlessRunner>(seed);
        r->Load([&](Scene& s) {
            AddFloor(s);
            services.Build(s);
            levelSistem = s.CreateObject("LevelSistem").AddComponent<LevelSistem>();
            // Level 2 is the default because a roll at level 1 brings no thief, whatever the
            // chance.
            levelSistem->currentLevel = level;
            camera = s.CreateObject("ChangeCamera").AddComponent<ChangeCamera>();
            security = s.CreateObject("ManagerKaryawanSecurity").AddComponent<ManagerKaryawanSecurity>();
            kasir = s.CreateObject("Kasir").AddComponent<Kasir>();

            GameObject& p = Place(s, "Player", kAway);
            p.setTag("Player");
            auto* mover = p.AddComponent<CharacterController>();
            mover->radius = 0.3f;
            mover->height = 2.0f;
            mover->center = Vector3(0, 1, 0);
            player = &p;

            spawner = s.CreateObject("MalingSpawner").AddComponent<MalingSpawner>();
            spawner->chanceToSpawn = chance;
            spawner->interval = kInterval;
            spawner->tempatSpawn = &Place(s, "TempatSpawn", kSpawn);
            spawner->tempatTarget = &Place(s, "TempatTarget", kTarget);
            spawner->maling = ThiefTemplate();
        });
        r->Step();
    }

    // Runs until the first thief comes (one interval after the start); no other comes after it.
    Maling& NextThief() {
        // EXPECT is used because the ASSERT macros can only return from void functions. The limit
        // is 5.5 s, half a second past the first roll.
        EXPECT_TRUE(r->RunUntil([&] { return static_cast<bool>(spawner->currentMaling); }, kInterval + 0.5f));
        // The interval keeps running, but rolls at chance 0 fail. A test that wants another thief
        // must raise the chance again.
        spawner->chanceToSpawn = 0;
        return *spawner->currentMaling->GetComponent<Maling>();
    }

    // A pile laid by the cashier at a place on the floor.
    Coin3D& Pile(Vector3 at, int amount = 10) {
        // The pile is tied to the fixture's cashier, which is how taking it can lower
        // kasir->count.
        GameObject& slot = Place(r->scene(), "Slot", at);
        return *services.coinSpawner->SpawnCoin3dKasir(amount, slot.transform(), *kasir);
    }

    std::vector<Coin3D*> Piles() const { return r->scene().FindObjectsOfType<Coin3D>(); }
    // Money paid out: piles still lying or flying, and what the wallet took (every pile doubled).
    float Paid() const {
        // Halving the wallet keeps the sum steady when a pile is collected: a pile of 10 counts 10
        // while it lies there, then adds 20 to the wallet, which counts 10 again. Comparing the
        // result with a fixed amount assumes a wallet that started at 0.
        float sum = services.gameVariable->coin / 2.0f;
        for (Coin3D* pile : Piles())
            sum += static_cast<float>(pile->ammount);
        return sum;
    }
    // Reads the object's own flag, not its parents', so a marker and the canvas above it have to
    // be checked separately. An empty reference counts as hidden.
    static bool Shown(const Ref<GameObject>& o) { return o && o->activeSelf(); }
    static bool Ketahuan(Maling& m) { return m.GetComponent<Animator>()->GetBool("ketahuan"); }

    std::unique_ptr<HeadlessRunner> r;
    Services services;
    LevelSistem* levelSistem = nullptr;
    ChangeCamera* camera = nullptr;
    ManagerKaryawanSecurity* security = nullptr;
    Kasir* kasir = nullptr;
    GameObject* player = nullptr;
    MalingSpawner* spawner = nullptr;
};

TEST_F(Thief, TheSpawnerRollsOneIntervalAfterTheStartAndThenEveryIntervalFromLevelTwo) {
    // comes tells whether the roll yields a thief, draws whether it used up a random number. They
    // differ at level 2 with chance 0, where the roll is made but fails; at level 1 no number is
    // drawn at all.
    struct Case {
        int level;
        float chance;
        bool comes;
        bool draws;
    };
    const Case cases[] = {
        {1, 100, false, false}, {2, 0, false, true}, {2, 100, true, true}, {7, 100, true, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE("level " + std::to_string(k.level) + ", chance " + std::to_string(k.chance));
        Load(k.level, k.chance);
        const double start = Time::timeAsDouble();
        // Stops at 4.9 s; the 0.2 s run further down carries the clock over the 5 s mark, so
        // exactly one roll falls between the two checks.
        r->Run(kInterval - 0.1f);
        EXPECT_FALSE(spawner->currentMaling) << "nothing before the first interval";

        // Whether the roll drew a number shows in the random sequence that follows it.
        Random::InitState(99);
        // Seeding with 99 again restarts the same sequence. If the roll draws nothing, the next
        // value equals this one; if it draws, the next value comes from further along and differs.
        // Anything else drawing in those 0.2 s would upset the check.
        const float untouched = Random::value();
        Random::InitState(99);
        r->Run(0.2f);
        const float next = Random::value();
        EXPECT_EQ(next != untouched, k.draws);
        EXPECT_EQ(static_cast<bool>(spawner->currentMaling), k.comes);
        if (!k.comes) continue;
        const Ref<GameObject> first = spawner->currentMaling;
        EXPECT_LT(FlatDistance(first->transform().position(), kSpawn), 0.01f);
        ASSERT_TRUE(r->RunUntil([&] { return spawner->currentMaling != first; }, kInterval + 0.5f));
        // The second roll is due 10 s after the start, which shows the interval counts from roll
        // to roll.
        EXPECT_NEAR(Time::timeAsDouble() - start, 2 * kInterval, 0.05);
        // The first thief is still about: by now it has waited 1 s and walked about 4 s, some 8 of
        // its 20 units.
        EXPECT_EQ(r->scene().FindObjectsOfType<Maling>().size(), 2u) << "every successful roll adds one";
    }
}

// Seven piles: the thief takes those at -6 to 2 and turns at the fifth, leaving 4 and 6. Six
// piles: the last two are touched together, yet just one of them counts. Three piles: it takes
// them all and turns at its target.
TEST_F(Thief, TakesAtMostFivePilesForNothingAndRunsBackToVanishAtTheStreet) {
    struct Case {
        const char* name;
        std::vector<float> pileZ;
        size_t left;
    };
    // The last two of the second case lie together: the fifth and a sixth touched in one frame.
    const Case cases[] = {{"seven along the way", {-6, -4, -2, 0, 2, 4, 6}, 2},
                          {"a sixth beside the fifth", {-6, -4, -2, 0, 2, 2}, 1},
                          {"three", {-4, 0, 4}, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Load();
        for (float z : k.pileZ)
            Pile(Vector3(0, 0, z));
        // Set by hand after the piles are laid, so the later count depends only on what the thief
        // takes.
        kasir->count = static_cast<int>(k.pileZ.size());
        const float wallet = services.gameVariable->coin;
        Maling& m = NextThief();
        // The reference turns false once the thief is destroyed. The plain m does not, so after
        // that point only this one may be used.
        const Ref<Maling> thief(&m);
        EXPECT_FALSE(Shown(m.canvas)) << "markers hidden while it waits";
        r->Run(1.05f);
        EXPECT_TRUE(Shown(m.canvas));
        EXPECT_TRUE(Shown(m.roberIndikator));

        const int taken = static_cast<int>(k.pileZ.size() - k.left);
        ASSERT_TRUE(r->RunUntil([&] { return m.ketangkap; }, 15));
        EXPECT_EQ(m.jumlahAmbilDuit, taken);
        EXPECT_EQ(Piles().size(), k.left);
        EXPECT_EQ(kasir->count, static_cast<int>(k.left)) << "each taken pile lowers the cashier's count";
        EXPECT_FALSE(Shown(m.roberIndikator));
        EXPECT_TRUE(Shown(m.ketahuanIndikator));
        EXPECT_TRUE(Ketahuan(m));
        EXPECT_EQ(m.GetComponent<NavMeshAgent>()->speed, m.runSpeed);
        // Only the case with three piles gets here; with five taken the thief turns back before it
        // reaches its target.
        if (taken < Maling::kMaksAmbilDuit) {
            EXPECT_LT(FlatDistance(m.transform().position(), kTarget), 0.2f) << "turned back at its target";
        }

        ASSERT_TRUE(r->RunUntil([&] { return !thief; }, 15));
        EXPECT_EQ(Piles().size(), k.left) << "running back it takes nothing";
        EXPECT_EQ(services.gameVariable->coin, wallet) << "nothing is credited";
    }
}

TEST_F(Thief, CaughtOnItsWayItLeavesOnePileOfTwentyAndRunsBack) {
    struct Case {
        const char* name;
        std::vector<const char*> catchers;
        float afterSeconds; // from its creation
    };
    // After 3 s the thief has walked for about 2 s and is near z = -6; after 0.3 s it is still in
    // its waiting second. The last case puts two catchers on it at once, to show that the reward
    // is not paid twice.
    const Case cases[] = {{"by the player on its way", {"Player"}, 3},
                          {"by the player while it waits", {"Player"}, 0.3f},
                          {"by a guard", {"KaryawanSecurity"}, 3},
                          {"by the player and a guard at once", {"Player", "KaryawanSecurity"}, 3}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Load();
        // Set after Load, which builds the services anew. With a guard hired, the queue check
        // below expects one call.
        services.gameVariable->KaryawanSecurity = true;
        Maling& m = NextThief();
        const Ref<Maling> thief(&m);
        r->Run(k.afterSeconds);
        ASSERT_TRUE(thief);
        const int taken = m.jumlahAmbilDuit;
        const Vector3 at = m.transform().position();
        for (const char* tag : k.catchers) {
            // The catcher is just a tagged capsule placed on the thief, so they overlap at once.
            // The fixture's own player stays far away even in the player cases.
            GameObject& c = Place(r->scene(), tag, at);
            c.setTag(tag);
            auto* body = c.AddComponent<CapsuleCollider>();
            body->radius = 0.3f;
            body->center = Vector3(0, 1, 0);
        }
        ASSERT_TRUE(r->RunUntil([&] { return m.ketangkap; }, 1));
        const auto piles = Piles();
        ASSERT_EQ(piles.size(), 1u);
        EXPECT_EQ(piles[0]->ammount, 20);
        EXPECT_LT(FlatDistance(piles[0]->transform().position(), at), 0.3f);
        r->Run(1.0f); // past the waiting second
        EXPECT_EQ(Paid(), 20.0f) << "one pile of 20, whoever caught it";
        // A thief caught while it waits still calls the guard, and vanishes at once where it stands.
        EXPECT_EQ(security->antrianTugas.size(), 1u);
        // The waiting thief has been destroyed by now, so the loop must go on before the lines
        // below read m.
        if (k.afterSeconds < 1) {
            EXPECT_FALSE(thief);
            continue;
        }
        EXPECT_EQ(m.jumlahAmbilDuit, taken);
        EXPECT_TRUE(Shown(m.ketahuanIndikator));
        EXPECT_FALSE(Shown(m.roberIndikator));
        EXPECT_TRUE(Ketahuan(m));
        ASSERT_TRUE(r->RunUntil([&] { return !thief; }, 15));
        EXPECT_EQ(Paid(), 20.0f);
    }
}

TEST_F(Thief, OnceTurnedBackATouchPaysNothingAndStopsNothing) {
    Load();
    Maling& m = NextThief();
    const Ref<Maling> thief(&m);
    // ketangkap also turns true when the thief turns back by itself, so it does not mean that
    // somebody caught it.
    ASSERT_TRUE(r->RunUntil([&] { return m.ketangkap; }, 15));
    EXPECT_LT(FlatDistance(m.transform().position(), kTarget), 0.2f);
    EXPECT_TRUE(Piles().empty()) << "no pile of 20 for a thief that got away";

    r->Run(1);
    const Vector3 at = m.transform().position();
    player->transform().setPosition(at);
    // The pile lies half a unit ahead of the running thief, so it runs over both the pile and the
    // player.
    Pile(at + m.transform().forward() * 0.5f);
    r->Run(1);
    ASSERT_TRUE(thief);
    EXPECT_EQ(m.jumlahAmbilDuit, 0);
    EXPECT_EQ(Paid(), 10.0f) << "the pile is the player's; no pile of 20";
    ASSERT_TRUE(r->RunUntil([&] { return !thief; }, 15));
}

TEST_F(Thief, CallsAGuardOneSecondAfterItComesOnlyWhileAGuardIsHired) {
    for (bool hired : {false, true}) {
        SCOPED_TRACE(hired ? "guard hired" : "no guard");
        Load();
        services.gameVariable->KaryawanSecurity = hired;
        Maling& m = NextThief();
        // The two runs end at 0.9 s and 1.1 s, on either side of the second after which the guard
        // is called.
        r->Run(0.9f);
        EXPECT_TRUE(security->antrianTugas.empty());
        r->Run(0.2f);
        ASSERT_EQ(security->antrianTugas.size(), hired ? 1u : 0u);
        if (!hired) continue;
        EXPECT_EQ(security->antrianTugas.front().get(), &m.gameObject());
        EXPECT_EQ(security->antrianId.front().size(), 8u);
    }
}

TEST_F(Thief, IsShownByACameraVisitOneSecondLaterUnlessItIsGoneByThen) {
    for (bool gone : {false, true}) {
        SCOPED_TRACE(gone ? "gone before its visit" : "still there");
        Load();
        camera->setEnabled(false); // keeps the queue as asked for
        Maling& m = NextThief();
        // Taken before the thief may be destroyed, since m must not be used afterwards.
        const Ref<GameObject> thief(&m.gameObject());
        if (gone) Destroy(&m.gameObject());
        r->Run(0.9f);
        EXPECT_TRUE(camera->antrianGantiKamera.empty());
        r->Run(0.2f);
        if (gone) {
            EXPECT_TRUE(camera->antrianGantiKamera.empty());
        } else {
            ASSERT_EQ(camera->antrianGantiKamera.size(), 1u);
            EXPECT_EQ(camera->antrianGantiKamera.front(), thief);
        }
    }
}

TEST_F(Thief, TwoThievesLessThanASecondApartBothAskForTheNewerOne) {
    Load();
    camera->setEnabled(false);
    NextThief();
    const Ref<GameObject> older = spawner->currentMaling;
    r->Run(0.5f);
    // NextThief set the chance to 0, so it has to go back up before the direct call below, which
    // rolls at once without waiting for the interval.
    spawner->chanceToSpawn = 100;
    spawner->SpawnMaling();
    const Ref<GameObject> newer = spawner->currentMaling;
    ASSERT_NE(older, newer);
    // The two visits fall due 1.0 s and 1.5 s after the first thief came, and this run ends at 1.7
    // s, past both and well before the next regular roll.
    r->Run(1.2f);
    // The second ask repeats the place queued last and is refused.
    ASSERT_EQ(camera->antrianGantiKamera.size(), 1u);
    EXPECT_EQ(camera->antrianGantiKamera.front(), newer);
}

} // namespace
