/*
 * Drives NpcPelanggan customers through their movement and pose operations in a headless scene and
 * checks what each leaves on the navigation agent, the animator, the transform and the customer's
 * own fields. A test calls Load first, because the runner, the services and the target spot that
 * it uses are set up there. It then spawns customers and steps frames before calling operations.
 * The table test reads results in the same call, while the others let time run to cover walking,
 * lasting poses and delayed coin drops.
 */
#include "simulation/CafeTestScene.h"

#include "platform/Headless.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace engine;
using namespace cafe_test;

namespace {

const Vector3 kSpot(6, 0, 4);
const Vector3 kSpotFacing(0, 90, 0);

// Fixture holding one headless world at a time. Tests that need a clean scene for each case call
// Load again, which also rebuilds the services and points spot at the new scene's transform.
class Customers : public ::testing::Test {
protected:
    void Load(uint64_t seed = 1) {
        // Assignment alone would construct the new runner while the old one still existed, so the
        // old one is released first.
        r.reset(); // one World at a time
        r = std::make_unique<HeadlessRunner>(seed);
        r->Load([this](Scene& s) {
            AddFloor(s);
            services.Build(s);
            GameObject& spot = Place(s, "Spot", kSpot);
            spot.transform().setEulerAngles(kSpotFacing);
            // The local reference hides the member of the same name, hence the explicit this. The
            // pointer does not own the transform and is refreshed by every Load.
            this->spot = &spot.transform();
        });
        r->Step();
    }
    NpcPelanggan& Spawn(Vector3 at) {
        NpcPelanggan& c = MakeCustomer(r->scene(), at);
        return c;
    }
    // One animator float carries both the walk value and the pose: the tests expect 1 while
    // walking, and 0, 2 or 3 for the various poses.
    static float Speed(const NpcPelanggan& c) { return c._animator->GetFloat("Speed"); }
    static bool DudukOf(const NpcPelanggan& c) { return c._animator->GetBool("duduk"); }
    static float FacingY(const NpcPelanggan& c) { return c.transform().eulerAngles().y; }

    std::unique_ptr<HeadlessRunner> r;
    Services services;
    Transform* spot = nullptr;
};

// What one operation leaves behind, in the same call. Unset: the operation leaves it as it was.
struct Operation {
    // Shown in failure traces, but also compared with "KeMainan" to decide the expected
    // takkenMainan, so renaming that row changes what is checked.
    const char* name;
    std::function<void(NpcPelanggan&, Transform&)> call;
    std::optional<bool> stopped;
    bool agentOn;
    std::optional<bool> duduk;
    std::optional<float> speed;
    std::optional<bool> dimainan;
    // False only means the destination is not checked, whereas a false facesSpot requires the yaw
    // to stay as it was.
    bool walksToSpot;
    bool facesSpot;
    std::string name_after; // empty: keeps its name
    const char* tag;
};

TEST_F(Customers, EachOperationSetsTheAgentThePoseAndTheFacingOfItsRow) {
    // Rows that start a coroutine are checked without stepping a frame, so what they expect must
    // happen before the coroutine first waits.
    const std::vector<Operation> table = {
        {"Kekasir", [](NpcPelanggan& c, Transform& t) { c.Kekasir(t, Vector3(-7, 0, -7)); }, std::nullopt,
         true, std::nullopt, std::nullopt, std::nullopt, true, false, "", "NpcPelanggan"},
        {"KeMainan", [](NpcPelanggan& c, Transform& t) { c.KeMainan(t, "ab#D3f!x"); }, std::nullopt, true,
         std::nullopt, std::nullopt, std::nullopt, true, false, "ab#D3f!x", "NpcPelanggan"},
        {"SampeDiMainan Pc",
         [](NpcPelanggan& c, Transform&) { c.StartCoroutine(c.SampeDiMainan(Mainan::TipeMainan::Pc, 3)); },
         true, true, true, 0.0f, true, false, false, "", "NpcPelanggan"},
        {"SampeDiMainan Console",
         [](NpcPelanggan& c, Transform&) {
             // Console expects Speed 3 with argument 3. Arcade expects 2 with argument 3 here and
             // with argument 1 in the pose test, so its value does not follow the argument.
             c.StartCoroutine(c.SampeDiMainan(Mainan::TipeMainan::Console, 3));
         },
         true, true, true, 3.0f, true, false, false, "", "NpcPelanggan"},
        {"SampeDiMainan Arcade",
         [](NpcPelanggan& c, Transform&) {
             c.StartCoroutine(c.SampeDiMainan(Mainan::TipeMainan::Arcade, 3));
         },
         true, true, true, 2.0f, true, false, false, "", "NpcPelanggan"},
        {"SampeDiMainan VR",
         [](NpcPelanggan& c, Transform&) { c.StartCoroutine(c.SampeDiMainan(Mainan::TipeMainan::VR, 3)); },
         true, true, true, 2.0f, true, false, false, "", "NpcPelanggan"},
        {"SampeDiMainan unknown type",
         [](NpcPelanggan& c, Transform&) {
             // A value outside the named types still seats the customer and stops the agent, but
             // Speed must keep its earlier value, 9 or -5.
             c.StartCoroutine(c.SampeDiMainan(static_cast<Mainan::TipeMainan>(7), 3));
         },
         true, true, true, std::nullopt, true, false, false, "", "NpcPelanggan"},
        {"KeTempatAksi", [](NpcPelanggan& c, Transform& t) { c.StartCoroutine(c.KeTempatAksi(t)); }, false,
         true, false, 1.0f, false, true, false, "", "NpcPelanggan"},
        {"KeUnitToilet", [](NpcPelanggan& c, Transform& t) { c.KeUnitToilet("Zz09&^$%", t); }, false, true,
         false, 1.0f, std::nullopt, true, false, "Zz09&^$%", "NpcPelanggan"},
        {"KeSebuahTempat", [](NpcPelanggan& c, Transform& t) { c.KeSebuahTempat(t.position()); }, false, true,
         false, 1.0f, std::nullopt, true, false, "", "NpcPelanggan"},
        {"Stop", [](NpcPelanggan& c, Transform&) { c.Stop(); }, true, true, std::nullopt, std::nullopt,
         std::nullopt, false, false, "", "NpcPelanggan"},
        {"Duduk", [](NpcPelanggan& c, Transform& t) { c.Duduk(t); }, true, true, true, std::nullopt,
         std::nullopt, false, true, "", "NpcPelanggan"},
        {"Tiduran", [](NpcPelanggan& c, Transform& t) { c.Tiduran(t); }, std::nullopt, false, true, 3.0f,
         std::nullopt, false, true, "", "NpcPelanggan"},
        {"Berdiri", [](NpcPelanggan& c, Transform& t) { c.Berdiri(t); }, std::nullopt, false, false, 0.0f,
         std::nullopt, false, true, "", "NpcPelanggan"},
        {"Kembali",
         [](NpcPelanggan& c, Transform& t) {
             // Kekasir normally stores the exit point, but this row does not call it, so the point
             // is set by hand. Using the spot lets the shared destination check apply.
             c._posisiKembali = t.position();
             c.Kembali();
         },
         false, true, false, 1.0f, false, true, false, "", "Untagged"},
        {"Kembali after Tiduran",
         [](NpcPelanggan& c, Transform& t) {
             // Tiduran switches the agent off and turns the customer to the spot. Kembali must
             // switch the agent back on and leave the facing alone, which is why this row expects
             // both walking to the spot and facing it.
             c._posisiKembali = t.position();
             c.Tiduran(t);
             c.Kembali();
         },
         false, true, false, 1.0f, false, true, true, "", "Untagged"},
    };
    // Each row runs from two opposite states, so "unchanged" cannot pass by luck.
    struct Before {
        bool stopped;
        bool duduk;
        float speed;
        bool dimainan;
    };
    // Speeds 9 and -5 match no value that a row expects, so a Speed left untouched cannot be
    // mistaken for one that was written.
    const Before befores[] = {{true, true, 9.0f, true}, {false, false, -5.0f, false}};

    Load();
    // With no chance of a coin, the Kembali rows add nothing to the scene while later rows keep
    // stepping it.
    services.gameVariable->chancePelangganDropCoin = 0;
    // Customers stay in the scene, so each gets its own place: 16 rows times 2 starting states
    // fill x from -16 to 15.
    float x = -16;
    for (const Operation& op : table) {
        for (const Before& before : befores) {
            SCOPED_TRACE(std::string(op.name) + (before.duduk ? " from seated" : " from walking"));
            NpcPelanggan& c = Spawn(Vector3(x, 0, -16));
            x += 1.0f;
            // A customer's first frame writes Speed 0, so it has to pass before the starting state
            // is set, or it would overwrite that state.
            r->Step();
            c._agent->isStopped = before.stopped;
            c._animator->SetBool("duduk", before.duduk);
            c._animator->SetFloat("Speed", before.speed);
            c.dimainan = before.dimainan;
            const float facingBefore = FacingY(c);

            op.call(c, *spot);

            // An unset expectation falls back to the starting value, which turns the comparison
            // into a check that nothing changed.
            EXPECT_EQ(c._agent->isStopped, op.stopped.value_or(before.stopped));
            EXPECT_EQ(c._agent->enabled(), op.agentOn);
            EXPECT_EQ(DudukOf(c), op.duduk.value_or(before.duduk));
            EXPECT_EQ(Speed(c), op.speed.value_or(before.speed));
            EXPECT_EQ(c.dimainan, op.dimainan.value_or(before.dimainan));
            if (op.walksToSpot) {
                EXPECT_LT(FlatDistance(c._agent->destination(), kSpot), 0.05f);
            }
            if (op.facesSpot) {
                EXPECT_NEAR(FacingY(c), kSpotFacing.y, 0.01f);
            } else {
                EXPECT_NEAR(FacingY(c), facingBefore, 0.01f);
            }
            EXPECT_EQ(c.gameObject().name(), op.name_after.empty() ? "NpcPelanggan" : op.name_after);
            EXPECT_EQ(c.gameObject().tag(), op.tag);
            EXPECT_EQ(c.takkenMainan, std::string(op.name) == "KeMainan");
            EXPECT_EQ(c.lastSpeed, 0.0f) << "poses leave the walk value's memory alone";
        }
    }
}

TEST_F(Customers, KekasirKeepsTheExitPointThatKembaliWalksTo) {
    Load();
    services.gameVariable->chancePelangganDropCoin = 0;
    NpcPelanggan& c = Spawn(Vector3(-4, 0, 0));
    r->Step();
    c.Kekasir(*spot, Vector3(-10, 0, 8));
    EXPECT_EQ(c._posisiKembali, Vector3(-10, 0, 8));
    ASSERT_TRUE(r->RunUntil([&] { return Arrived(*c._agent); }, 10));
    EXPECT_LT(FlatDistance(c.transform().position(), kSpot), 0.15f);

    c.Kembali();
    // The exit lies about 16.5 units from the spot, so a wait that ended on the earlier arrival
    // would fail the distance check below.
    ASSERT_TRUE(r->RunUntil([&] { return Arrived(*c._agent); }, 10));
    EXPECT_LT(FlatDistance(c.transform().position(), Vector3(-10, 0, 8)), 0.15f);
}

TEST_F(Customers, WalkValueIsWrittenOnTheFirstFrameThenOnlyWhenHavingAPathChanges) {
    Load();
    NpcPelanggan& c = Spawn(Vector3(-8, 0, 0));
    // Whatever the template's animator holds, the first frame writes "no path".
    c._animator->SetFloat("Speed", 0.5f);
    r->Step();
    EXPECT_EQ(Speed(c), 0.0f);
    EXPECT_EQ(c.lastSpeed, 0.0f);

    c.Kekasir(*spot, Vector3(0));
    ASSERT_TRUE(r->RunUntil([&] { return Speed(c) == 1.0f; }, 1));
    EXPECT_TRUE(c._agent->hasPath());
    // A value written from outside while walking stays until the path state changes.
    c._animator->SetFloat("Speed", 0.25f);
    r->Step(5);
    EXPECT_EQ(Speed(c), 0.25f);
    ASSERT_TRUE(r->RunUntil([&] { return !c._agent->hasPath(); }, 10));
    // One more frame gives the customer a chance to notice that the path is gone and write 0.
    r->Step();
    EXPECT_EQ(Speed(c), 0.0f);
    EXPECT_EQ(c.lastSpeed, 0.0f);
}

TEST_F(Customers, PosesHoldWhileTheCustomerSitsLiesOrStands) {
    struct Case {
        const char* name;
        std::function<void(NpcPelanggan&, Transform&)> pose;
        float speed;
    };
    const std::vector<Case> cases = {
        {"seated at a PC",
         [](NpcPelanggan& c, Transform&) { c.StartCoroutine(c.SampeDiMainan(Mainan::TipeMainan::Pc, 1)); },
         0},
        {"seated at a console of level 3",
         [](NpcPelanggan& c, Transform&) {
             c.StartCoroutine(c.SampeDiMainan(Mainan::TipeMainan::Console, 3));
         },
         3},
        {"seated at an arcade",
         [](NpcPelanggan& c, Transform&) {
             c.StartCoroutine(c.SampeDiMainan(Mainan::TipeMainan::Arcade, 1));
         },
         2},
        {"lying on a bed", [](NpcPelanggan& c, Transform& t) { c.Tiduran(t); }, 3},
        {"standing at a claw machine", [](NpcPelanggan& c, Transform& t) { c.Berdiri(t); }, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // A fresh world for each case keeps customers from earlier cases out of the way.
        Load();
        NpcPelanggan& c = Spawn(Vector3(-8, 0, 0));
        r->Step();
        // Mid-walk: the last value written is 1, and a path is there.
        c.Kekasir(*spot, Vector3(0));
        ASSERT_TRUE(r->RunUntil([&] { return c.lastSpeed == 1.0f; }, 1));
        k.pose(c, *spot);
        // Long enough for the walk to have ended had it gone on.
        r->Run(6);
        EXPECT_EQ(Speed(c), k.speed);
    }
}

TEST_F(Customers, KembaliDropsACoinByChanceOneOrTwoSecondsLater) {
    // chance -> every customer drops one, none does.
    for (int chance : {0, 100}) {
        SCOPED_TRACE(chance);
        Load(static_cast<uint64_t>(chance) + 7);
        services.gameVariable->chancePelangganDropCoin = chance;
        std::vector<NpcPelanggan*> leaving;
        for (int i = 0; i < 20; ++i) {
            NpcPelanggan& c = Spawn(Vector3(-15.0f + 1.5f * static_cast<float>(i), 0, -10));
            // Each exit has the same x as its customer's start, giving parallel lanes 1.5 apart.
            // That keeps the nearest customer a reliable guess at a pile's owner.
            c._posisiKembali = Vector3(-15.0f + 1.5f * static_cast<float>(i), 0, 10);
            leaving.push_back(&c);
        }
        r->Step();
        const double start = Time::timeAsDouble();
        for (NpcPelanggan* c : leaving)
            c->Kembali();

        std::map<const Coin3D*, double> seenAt;
        std::set<int> delays;
        std::set<int> amounts;
        // Three seconds outlast the longer delay of two, so late or surplus piles would be seen
        // too.
        while (Time::timeAsDouble() - start < 3.0) {
            r->Step();
            for (Coin3D* pile : r->scene().FindObjectsOfType<Coin3D>()) {
                // A pile stays in the scene over many frames, but its time and position are
                // compared only on first sight, before its customer walks on.
                if (seenAt.count(pile)) continue;
                seenAt[pile] = Time::timeAsDouble() - start;
                const double delay = Time::timeAsDouble() - start;
                // Sorts the delay into one or two seconds; the next check rejects values in
                // between. For example, 1.4 counts as 1 but is 0.4 off, far beyond the one frame
                // allowed.
                delays.insert(delay < 1.5 ? 1 : 2);
                EXPECT_NEAR(delay, std::round(delay), 1.0 / 60.0 + 1e-6);
                amounts.insert(pile->ammount);
                EXPECT_GE(pile->ammount, 1);
                EXPECT_LE(pile->ammount, 5);
                // Where its customer walked at that moment, just above its feet.
                const NpcPelanggan* owner = nullptr;
                for (NpcPelanggan* c : leaving)
                    if (!owner ||
                        FlatDistance(c->transform().position(), pile->transform().position()) <
                            FlatDistance(owner->transform().position(), pile->transform().position()))
                        owner = c;
                EXPECT_LT(FlatDistance(owner->transform().position(), pile->transform().position()), 0.15f);
                EXPECT_NEAR(pile->transform().position().y, owner->transform().position().y + 0.1f, 0.01f);
            }
        }
        if (chance == 0) {
            EXPECT_TRUE(seenAt.empty());
        } else {
            EXPECT_EQ(seenAt.size(), leaving.size());
            // Both delays and at least three different amounts must turn up among 20 customers.
            // This relies on the random draws, so changing the seed or the number of customers can
            // affect it.
            EXPECT_EQ(delays, (std::set<int>{1, 2}));
            EXPECT_GE(amounts.size(), 3u);
        }
    }
}

TEST_F(Customers, ACustomerDestroyedBeforeItsCoinDropsNone) {
    Load();
    services.gameVariable->chancePelangganDropCoin = 100;
    NpcPelanggan& c = Spawn(Vector3(0, 0, 0));
    r->Step();
    c.Kembali();
    r->Step();
    // Destroyed after a single frame, well before the earliest drop at one second. The run that
    // follows passes the latest drop at two seconds, and at chance 100 a surviving customer would
    // have left a coin.
    Destroy(&c.gameObject());
    r->Run(3);
    EXPECT_TRUE(r->scene().FindObjectsOfType<Coin3D>().empty());
}

} // namespace
