/*
 * Drives the security guard through whole jobs in a simulated café: intercepting a thief, waking a
 * sleeping customer or stopping a smoking one, then walking home. The Guard fixture builds a scene
 * in Load, after which a test causes an incident and lets simulated time run until the guard's
 * state changes. Load has to come first, since it fills the pointers that the helpers and tests
 * use. Results are read from outside, through the guard's availability, walking animation and
 * position and the money paid out.
 */
#include "staff/KaryawanSecurity.h"
#include "core/ChangeCamera.h"
#include "core/Coin3D.h"
#include "core/LevelSistem.h"
#include "simulation/CafeTestScene.h"
#include "simulation/NpcPelanggan.h"
#include "staff/Maling.h"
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

using namespace engine;
using namespace cafe_test;

namespace {

// The thief's route is 20 units straight along z, about 10 seconds at walkSpeed 2, and the
// intercept point lies on it 12 units from the start. The guard begins 6 units to the side of that
// point. The player is parked far off so that it takes no part until a test moves it.
const Vector3 kSpawn(0, 0, -10);
const Vector3 kTarget(0, 0, 10);
const Vector3 kCegat(0, 0, 2);
const Vector3 kPos(-6, 0, 2);
const Vector3 kAway(15, 0, 15);
constexpr float kInterval = 5;

Prefab ThiefTemplate() {
    return Prefab{"Maling", [](Scene& s) -> GameObject& {
                      GameObject& o = s.CreateObject("Maling");
                      o.setTag("Maling");
                      o.AddComponent<NavMeshAgent>()->radius = 0.3f;
                      o.AddComponent<Animator>();
                      auto* volume = o.AddComponent<SphereCollider>();
                      volume->isTrigger = true;
                      volume->radius = 0.4f;
                      volume->center = Vector3(0, 0.5f, 0);
                      Maling& m = *o.AddComponent<Maling>();
                      m.walkSpeed = 2;
                      m.runSpeed = 4;
                      return o;
                  }};
}

class Guard : public ::testing::Test {
protected:
    // Builds the scene anew, so a test can call it once per case in a loop; references taken from
    // the previous scene must not be used afterwards. Passing another intercept point keeps the
    // guard off the thief's route.
    void Load(Vector3 cegat = kCegat) {
        r.reset(); // one World at a time
        r = std::make_unique<HeadlessRunner>(3);
        r->Load([&](Scene& s) {
            s.SetExecutionOrder<GameVariable>(GameVariable::kExecutionOrder);
            s.SetExecutionOrder<ManagerKaryawanSecurity>(ManagerKaryawanSecurity::kExecutionOrder);
            AddFloor(s);
            services.Build(s);
            services.gameVariable->KaryawanSecurity = true;
            level = s.CreateObject("LevelSistem").AddComponent<LevelSistem>();
            level->currentLevel = 2;
            // Far above the little progress these tests earn, so currentProgress can be read as a
            // plain sum.
            level->defaultThreshold = 100000;
            s.CreateObject("ChangeCamera").AddComponent<ChangeCamera>();
            security = s.CreateObject("ManagerKaryawanSecurity").AddComponent<ManagerKaryawanSecurity>();

            GameObject& p = Place(s, "Player", kAway);
            p.setTag("Player");
            auto* mover = p.AddComponent<CharacterController>();
            mover->radius = 0.3f;
            mover->center = Vector3(0, 1, 0);
            player = &p;

            GameObject& g = Place(s, "Guard", kPos);
            g.setTag("KaryawanSecurity");
            g.AddComponent<NavMeshAgent>()->radius = 0.3f;
            g.AddComponent<Animator>();
            auto* body = g.AddComponent<CapsuleCollider>();
            body->isTrigger = true;
            body->radius = 0.3f;
            body->center = Vector3(0, 1, 0);
            guard = g.AddComponent<KaryawanSecurity>();
            guard->movingSpeed = 3;
            guard->tempatCegatMaling = &Place(s, "TempatCegatMaling", cegat);
            services.gameVariable->allKaryawanSecurity.emplace_back(guard);

            spawner = s.CreateObject("MalingSpawner").AddComponent<MalingSpawner>();
            spawner->chanceToSpawn = 100;
            spawner->interval = kInterval;
            spawner->tempatSpawn = &Place(s, "TempatSpawn", kSpawn);
            spawner->tempatTarget = &Place(s, "TempatTarget", kTarget);
            spawner->maling = ThiefTemplate();
        });
        r->Step();
    }

    // The first thief, one interval after the start; no other comes after it.
    Maling& NextThief() {
        // EXPECT, because gtest's ASSERT macros cannot be used in a function that returns a value.
        EXPECT_TRUE(r->RunUntil([&] { return static_cast<bool>(spawner->currentMaling); }, kInterval + 0.5f));
        // Only once the thief exists: a chance of 0 set any earlier would keep this one away too.
        spawner->chanceToSpawn = 0;
        return *spawner->currentMaling->GetComponent<Maling>();
    }

    // Adds the coin counter, halved, to the amounts of the piles still in the scene. A counter of
    // 40 with no pile gives 20, as does a counter of 0 with one pile of 20, so it does not matter
    // whether a pile has been collected.
    float Paid() const {
        float sum = services.gameVariable->coin / 2.0f;
        for (Coin3D* pile : r->scene().FindObjectsOfType<Coin3D>())
            sum += static_cast<float>(pile->ammount);
        return sum;
    }
    bool Move() const { return guard->GetComponent<Animator>()->GetBool("move"); }
    // Both conditions are needed: a guard standing at its intercept point has also arrived, and
    // one passing near its home has not.
    bool Home() const {
        const NavMeshAgent& a = *guard->GetComponent<NavMeshAgent>();
        return FlatDistance(guard->transform().position(), kPos) < 0.15f && Arrived(a);
    }

    std::unique_ptr<HeadlessRunner> r;
    Services services;
    LevelSistem* level = nullptr;
    ManagerKaryawanSecurity* security = nullptr;
    GameObject* player = nullptr;
    KaryawanSecurity* guard = nullptr;
    MalingSpawner* spawner = nullptr;
};

TEST_F(Guard, WaitsAtTheInterceptPointWhereTheThiefRunsIntoItAndIsCaught) {
    Load();
    Maling& m = NextThief();
    // The thief's object is destroyed before the test ends, so its disappearance is awaited
    // through this Ref and not through m.
    const Ref<Maling> thief(&m);
    r->Run(1.05f);
    ASSERT_FALSE(guard->tersedia) << "the thief's call went to the guard at once";
    // The object was created as "Guard", five characters, so a length of eight shows that taking
    // the job renamed it.
    EXPECT_EQ(guard->gameObject().name().size(), 8u);
    EXPECT_TRUE(Move());
    // The guard has 6 units to walk at speed 3, about 2 seconds, while the thief needs about 6
    // seconds for its 12 units. The guard is therefore in place first, and the thief must still be
    // free when the walking animation stops.
    ASSERT_TRUE(r->RunUntil([&] { return !Move(); }, 5));
    EXPECT_LT(FlatDistance(guard->transform().position(), kCegat), 0.2f);
    EXPECT_FALSE(m.ketangkap) << "it waits there for the thief";

    ASSERT_TRUE(r->RunUntil([&] { return m.ketangkap; }, 10));
    const double caught = Time::timeAsDouble();
    // The thief's sphere of 0.4 and the guard's capsule of 0.3 meet at about 0.7 apart; the rest
    // allows for movement between frames.
    EXPECT_LT(FlatDistance(m.transform().position(), kCegat), 1.0f);
    EXPECT_EQ(Paid(), 20.0f);
    EXPECT_EQ(m.jumlahAmbilDuit, 0);
    // It notices at its next check, at most a second later, and is free from then on.
    ASSERT_TRUE(r->RunUntil([&] { return guard->tersedia; }, 1.1f));
    EXPECT_LE(Time::timeAsDouble() - caught, 1.05);
    EXPECT_TRUE(Move());
    ASSERT_TRUE(r->RunUntil([&] { return Home(); }, 10));
    r->Step();
    EXPECT_FALSE(Move());
    EXPECT_FALSE(guard->IsInvoking("Ngebug"));
    EXPECT_TRUE(r->RunUntil([&] { return !thief; }, 15));
    EXPECT_EQ(Paid(), 20.0f);
}

TEST_F(Guard, AThiefCaughtOrFledBeforeTheGuardsCheckSendsItHome) {
    struct Case {
        const char* name;
        bool byPlayer; // else it reaches its target untouched
    };
    for (const Case k :
         {Case{"caught by the player on the way", true}, Case{"fled from its target", false}}) {
        SCOPED_TRACE(k.name);
        // Far off the thieves' way, so only the player or the target ends the thief's walk.
        Load(Vector3(-12, 0, 8));
        Maling& m = NextThief();
        r->Run(1.5f);
        ASSERT_FALSE(guard->tersedia);
        if (k.byPlayer) player->transform().setPosition(m.transform().position());
        ASSERT_TRUE(r->RunUntil([&] { return m.ketangkap; }, 12));
        const double turned = Time::timeAsDouble();
        // The guard still walks to its point, then sees it at its first check there.
        ASSERT_TRUE(r->RunUntil([&] { return guard->tersedia; }, 12));
        EXPECT_LT(FlatDistance(guard->transform().position(), Vector3(-12, 0, 8)), 0.2f);
        // The guard's walk of about 8.5 units takes under 3 seconds, and the thief's flight ends
        // after about 10, so here only the wait for the next check is measured. When the player
        // makes the catch the guard is still walking, and the rest of that walk would add to the
        // time.
        if (!k.byPlayer) {
            EXPECT_LE(Time::timeAsDouble() - turned, 1.05);
        }
        EXPECT_EQ(Paid(), k.byPlayer ? 20.0f : 0.0f);
    }
}

TEST_F(Guard, AnInterceptPointIsTakenWithinOneOfTheFloorAndRefusedFurther) {
    struct Case {
        float beyondEdge;
        bool walks;
    };
    for (const Case k : {Case{0.8f, true}, Case{1.5f, false}}) {
        SCOPED_TRACE("beyond the edge by " + std::to_string(k.beyondEdge));
        Load();
        // The walkable edge, kept in from the floor's own by the agents' radius.
        Vector3 edge(0);
        ASSERT_TRUE(NavMesh::SamplePosition(Vector3(30, 0, 0), 20, edge));
        // Moved before the thief appears, because the guard judges the point when it takes the
        // call.
        guard->tempatCegatMaling->transform().setPosition(Vector3(edge.x + k.beyondEdge, 0, 0));
        NextThief();
        r->Run(1.05f);
        EXPECT_EQ(r->log().Contains("Posisi tujuan tidak berada di area NavMesh."), !k.walks);
        EXPECT_EQ(guard->tersedia, !k.walks);
        if (k.walks) {
            ASSERT_TRUE(r->RunUntil([&] { return !Move(); }, 15));
            EXPECT_LT(FlatDistance(guard->transform().position(), edge), 0.2f);
        }
    }
}

TEST_F(Guard, AWatchdogSendsAGuardHomeThatWaitsMoreThanTwoMinutes) {
    Load(Vector3(-12, 0, 8));
    Maling& m = NextThief();
    r->Run(1.05f);
    const double job = Time::timeAsDouble();
    // The thief stays put, neither caught nor fled.
    m.GetComponent<NavMeshAgent>()->isStopped = true;
    ASSERT_TRUE(r->RunUntil([&] { return guard->tersedia; }, 125));
    // The clock was read at the end of the 1.05 second run, yet 120 is expected to within 0.1.
    // This holds only because the guard's job starts close to the end of that run, so changing the
    // run's length shifts the result.
    EXPECT_NEAR(Time::timeAsDouble() - job, 120, 0.1);
    EXPECT_TRUE(r->RunUntil([&] { return Home(); }, 20));
}

TEST_F(Guard, WakesASleeperOrStopsASmokerThroughTheCustomersCountdownPaidOnce) {
    struct Case {
        const char* name;
        bool sleeps;
        bool playerEndsIt; // before the guard gets there
    };
    const Case cases[] = {{"asleep", true, false},
                          {"smoking", false, false},
                          {"asleep, woken by the player first", true, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Load();
        spawner->chanceToSpawn = 0;
        const Vector3 at(8, 0, 6);
        NpcPelanggan& c = MakeCustomer(r->scene(), at);
        c.waktuBangunin = 2;
        c.waktuBanguninRokok = 2;
        r->Step();
        const Ref<NpcPelanggan> customer(&c);
        if (k.sleeps) {
            c.chanceTidur = 100;
            c.IsTidur();
        } else {
            c.chanceRokok = 100;
            c.IsRokok();
        }
        ASSERT_FALSE(guard->tersedia) << "the dispatcher handed the customer to the guard at once";
        EXPECT_EQ(guard->gameObject().name(), c.karyawanSecurityId);
        if (k.playerEndsIt) {
            // The guard has about 14.6 units to go, nearly 5 seconds at speed 3. The player's
            // countdown of 2 seconds ends well before that, so the guard is caught on the road and
            // must turn round short of the customer.
            player->transform().setPosition(at);
            ASSERT_TRUE(r->RunUntil([&] { return !c.tidur; }, 3));
            player->transform().setPosition(kAway);
            ASSERT_TRUE(r->RunUntil([&] { return guard->tersedia; }, 1))
                << "it turns home in the frame it sees it";
            EXPECT_GT(FlatDistance(guard->transform().position(), at), 1.0f);
        } else {
            ASSERT_TRUE(r->RunUntil([&] { return !Move(); }, 10));
            EXPECT_LT(FlatDistance(guard->transform().position(), at), 0.8f);
            EXPECT_TRUE(c.tidur || c.rokok) << "it stands by while the countdown runs";
            ASSERT_TRUE(r->RunUntil([&] { return !c.tidur && !c.rokok; }, 2.5f));
            r->Step();
            EXPECT_TRUE(guard->tersedia);
        }
        ASSERT_TRUE(r->RunUntil([&] { return Home(); }, 15));
        // Extra time in which a second payment, from the guard or the countdown, would show up in
        // the sum.
        r->Run(2);
        EXPECT_EQ(Paid(), 25.0f) << "one pile of 25, whoever ended it";
        EXPECT_EQ(level->currentProgress / 2.0f, 3.0f);
    }
}

TEST_F(Guard, ACustomerGoneOrNoLongerInNeedSendsTheGuardHome) {
    for (bool gone : {true, false}) {
        SCOPED_TRACE(gone ? "gone" : "awake again");
        Load();
        spawner->chanceToSpawn = 0;
        NpcPelanggan& c = MakeCustomer(r->scene(), Vector3(8, 0, 6));
        r->Step();
        c.chanceTidur = 100;
        c.IsTidur();
        ASSERT_FALSE(guard->tersedia);
        r->Run(0.5f);
        // Both branches end the need without the customer's countdown, which is why nothing is
        // paid below. After half a second the guard has covered about 1.5 of its 14.6 units, so it
        // learns of the change while walking.
        if (gone)
            Destroy(&c.gameObject());
        else
            c.tidur = false;
        r->Step(2);
        EXPECT_TRUE(guard->tersedia);
        EXPECT_TRUE(r->RunUntil([&] { return Home(); }, 15));
        EXPECT_EQ(Paid(), 0.0f);
    }
}

} // namespace
