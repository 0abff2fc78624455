/*
 * Runs an NpcSpawner in a headless scene and checks when customers appear, where they are created
 * and how the queue closes up. A test calls Load to build the scene, then CallSpawnPertama, which
 * stores the moment that RunTo counts from. Customers are due at 4 s and then every 5 s, so the
 * checks sit 0.02 s either side of 4, 9, 14 and so on. The queue tests then mark or destroy a
 * customer, start GeserAntrian as a coroutine on the spawner and compare each agent's destination
 * with the slot of its list entry.
 */
#include "simulation/NpcSpawner.h"
#include "core/SaveGame.h"
#include "simulation/CafeTestScene.h"

#include "platform/Headless.h"
#include "platform/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace engine;
using namespace cafe_test;

namespace {

const Vector3 kFirstSpawnPoint(-12, 0, -12);
const Vector3 kPosisiSpawn(-12, 0, 12);
const Vector3 kPosisiEnd(15, 0, 0);

Vector3 Slot(int i) {
    return Vector3(0, 0, 2.0f * static_cast<float>(i));
}

// By default there is one slot more than customers allowed, so it is maxNpc and not the row of
// slots that stops the queue.
struct SpawnerSetup {
    int maxNpc = 3;
    int slots = 4;
    bool mejaKasirAktif = true;
    bool withSave = false;
};

// The spawner with its places: a special first spawn point, the usual one, the exit, and a row of
// queue slots 2 apart; spawnInterval 5.
class Spawner : public ::testing::Test {
protected:
    // Drops the old runner before making the next, so a test can load twice. The save folder
    // belongs to the fixture and outlives the runner, which lets a second Load act as a restart.
    // Customer pointers taken before a reload must not be used after it.
    void Load(const SpawnerSetup& setup = {}) {
        r.reset();
        r = std::make_unique<HeadlessRunner>();
        SaveLibrary::current().setFolder(folder.path());
        r->Load([this, setup](Scene& s) {
            if (setup.withSave) {
                s.SetExecutionOrder<SaveGame>(SaveGame::kExecutionOrder);
                s.CreateObject("SaveGame").AddComponent<SaveGame>();
            }
            AddFloor(s);
            services.Build(s);
            services.gameVariable->MejaKasirAktif = setup.mejaKasirAktif;
            spawner = s.CreateObject("NpcSpawner").AddComponent<NpcSpawner>();
            spawner->gameVariable = services.gameVariable;
            spawner->objektifMisi = services.objektifMisi;
            spawner->spawnInterval = 5;
            spawner->maxNpc = setup.maxNpc;
            spawner->templateNpc = CustomerTemplate();
            spawner->firstSpawnPoint = &Place(s, "FirstSpawnPoint", kFirstSpawnPoint);
            spawner->posisiSpawn = &Place(s, "PosisiSpawn", kPosisiSpawn);
            spawner->posisiEnd = &Place(s, "PosisiEnd", kPosisiEnd);
            for (int i = 0; i < setup.slots; ++i)
                spawner->posisiAntri.emplace_back(&Place(s, "Antri" + std::to_string(i), Slot(i)));
        });
        // One step lets the components start. The slot error and the lowered maxNpc are read
        // straight after Load and depend on it.
        r->Step();
    }
    std::vector<NpcPelanggan*> Customers() { return r->scene().FindObjectsOfType<NpcPelanggan>(); }
    size_t Count() { return Customers().size(); }
    bool Objective2Done() { return (*services.objektifMisi->listObjektif)[2]; }
    // Runs to `t` seconds after SpawnPertama was called.
    void RunTo(double t) { r->Run(static_cast<float>(start + t - Time::timeAsDouble())); }
    void CallSpawnPertama() {
        start = Time::timeAsDouble();
        spawner->SpawnPertama();
    }
    static Vector3 DestinationOf(const NpcPelanggan& c) { return c._agent->destination(); }
    // Compares where the agent is going, not where it is, so it holds as soon as the customer is
    // sent and needs no walking time.
    static bool HeadingTo(const NpcPelanggan& c, Vector3 p) {
        return FlatDistance(DestinationOf(c), p) < 0.05f;
    }

    TempFolder folder;
    std::unique_ptr<HeadlessRunner> r;
    Services services;
    NpcSpawner* spawner = nullptr;
    double start = 0;
};

TEST_F(Spawner, FirstCustomerComesFourSecondsAfterSpawnPertamaThenOneEveryIntervalUntilTheQueueIsFull) {
    Load();
    r->Run(2); // the scene has been running a while
    CallSpawnPertama();
    RunTo(3.98);
    EXPECT_EQ(Count(), 0u);
    EXPECT_FALSE(Objective2Done());
    RunTo(4.02);
    EXPECT_EQ(Count(), 1u);
    EXPECT_TRUE(Objective2Done());
    RunTo(8.98);
    EXPECT_EQ(Count(), 1u);
    RunTo(9.02);
    EXPECT_EQ(Count(), 2u);
    RunTo(14.02);
    EXPECT_EQ(Count(), 3u);
    // Full: the ticks at 19, 24, ... make nobody.
    RunTo(40);
    EXPECT_EQ(Count(), 3u);
    EXPECT_EQ(spawner->currentNpc, 3);
    ASSERT_EQ(spawner->listNpcPelanggan.size(), 3u);
    // Entry i walks to slot i; every customer's exit point is the exit.
    for (int i = 0; i < 3; ++i) {
        const NpcPelanggan& c = *spawner->listNpcPelanggan[static_cast<size_t>(i)];
        EXPECT_LT(FlatDistance(c.transform().position(), Slot(i)), 0.15f) << i;
        EXPECT_EQ(c._posisiKembali, kPosisiEnd);
    }
}

TEST_F(Spawner, NothingSpawnsWhileTheDeskIsNotBuiltAndTheNextTickAfterItIsBuiltSpawns) {
    Load({.mejaKasirAktif = false});
    CallSpawnPertama();
    RunTo(15);
    EXPECT_EQ(Count(), 0u);
    EXPECT_FALSE(Objective2Done());
    // The timer keeps ticking at 4, 9 and 14 s without a desk. Building it at 15 s therefore
    // brings a customer at the next tick, 19 s, and not at once.
    services.gameVariable->MejaKasirAktif = true;
    RunTo(18.98);
    EXPECT_EQ(Count(), 0u);
    RunTo(19.02);
    EXPECT_EQ(Count(), 1u);
    EXPECT_TRUE(Objective2Done());
}

TEST_F(Spawner, SpawnPertamaCalledAgainKeepsTheOneTimer) {
    // A limit of 4 leaves room for one more than the three expected, so a customer from a second
    // timer would show in the counts.
    Load({.maxNpc = 4});
    CallSpawnPertama();
    spawner->SpawnPertama();
    RunTo(2);
    spawner->SpawnPertama();
    RunTo(4.02);
    EXPECT_EQ(Count(), 1u);
    RunTo(9.02);
    EXPECT_EQ(Count(), 2u);
    RunTo(14.02);
    EXPECT_EQ(Count(), 3u);
}

TEST_F(Spawner, OnlyTheFirstCustomerOfASaveComesAtTheFirstSpawnPoint) {
    Load({.withSave = true});
    EXPECT_FALSE(spawner->firstSpawn);
    CallSpawnPertama();
    RunTo(4.02);
    ASSERT_EQ(Count(), 1u);
    EXPECT_TRUE(spawner->firstSpawn);
    // Where it was created: it has walked a frame at most since.
    EXPECT_LT(FlatDistance(Customers()[0]->transform().position(), kFirstSpawnPoint), 0.2f);
    RunTo(9.02);
    ASSERT_EQ(Count(), 2u);
    EXPECT_LT(FlatDistance(spawner->listNpcPelanggan[1]->transform().position(), kPosisiSpawn), 0.2f);
    // Has to happen before the next Load, which destroys this scene; the flag then survives only
    // in the save folder.
    SaveGame::Instance->Save();

    // After a restart the flag comes back from the save, and the first customer uses the usual point.
    Load({.withSave = true});
    EXPECT_TRUE(spawner->firstSpawn);
    CallSpawnPertama();
    RunTo(4.02);
    ASSERT_EQ(Count(), 1u);
    EXPECT_LT(FlatDistance(Customers()[0]->transform().position(), kPosisiSpawn), 0.2f);
}

TEST_F(Spawner, GeserAntrianRemovesAServedHeadAndSendsEveryoneUpHalfASecondApart) {
    for (bool served : {true, false}) {
        SCOPED_TRACE(served ? "head given a station" : "head still waiting");
        Load({.maxNpc = 4});
        CallSpawnPertama();
        RunTo(19.02);
        ASSERT_EQ(spawner->currentNpc, 4);
        r->Run(5); // everyone stands at its slot
        std::vector<NpcPelanggan*> q;
        for (auto& c : spawner->listNpcPelanggan)
            q.push_back(c.get());
        // This flag decides whether the head leaves the list. When served, q[1] to q[3] move up
        // one slot; otherwise all four stay and are sent to the slots they already have.
        q[0]->takkenMainan = served;
        const int shift = served ? 1 : 0;

        RoutineHandle h = spawner->StartCoroutine(spawner->GeserAntrian());
        // The routine runs up to its first wait inside StartCoroutine, so the list is already
        // shortened here, without a step.
        EXPECT_EQ(spawner->currentNpc, 4 - shift);
        ASSERT_EQ(spawner->listNpcPelanggan.size(), static_cast<size_t>(4 - shift));
        EXPECT_EQ(spawner->listNpcPelanggan[0].get(), q[shift]);
        // The new head at once, each next one 0.5 s after the one before.
        const double t0 = Time::timeAsDouble();
        for (int i = 0; i < 4 - shift; ++i) {
            NpcPelanggan& c = *q[static_cast<size_t>(i + shift)];
            r->Run(static_cast<float>(t0 + 0.5 * i - 0.02 - Time::timeAsDouble()));
            // Before its turn a customer still heads for its old slot. This can be seen only when
            // the queue shifts, as otherwise the old and new slots are the same, and not for the
            // head, which was sent at once.
            if (i > 0 && shift) {
                EXPECT_TRUE(HeadingTo(c, Slot(i + shift))) << i;
            }
            r->Run(static_cast<float>(t0 + 0.5 * i + 0.02 - Time::timeAsDouble()));
            EXPECT_TRUE(HeadingTo(c, Slot(i))) << i;
            EXPECT_TRUE(h.running());
        }
        // It ends half a second after the last one was sent.
        r->Run(static_cast<float>(t0 + 0.5 * (4 - shift) - 0.04 - Time::timeAsDouble()));
        EXPECT_TRUE(h.running());
        r->Run(0.06f);
        EXPECT_FALSE(h.running());
    }
}

TEST_F(Spawner, ACustomerWhoComesWhileTheQueueMovesIsSentToo) {
    Load({.maxNpc = 3});
    CallSpawnPertama();
    RunTo(9.02);
    ASSERT_EQ(Count(), 2u);
    // The head is sent at 13.7 s and the next is due at 14.2 s, so the 14 s tick adds its customer
    // in between.
    RunTo(13.7);
    spawner->listNpcPelanggan[0]->takkenMainan = true;
    RoutineHandle h = spawner->StartCoroutine(spawner->GeserAntrian());
    // The tick at 14 s comes while the routine waits after sending the new head.
    RunTo(14.02);
    ASSERT_EQ(spawner->currentNpc, 2);
    NpcPelanggan& late = *spawner->listNpcPelanggan[1];
    // The newcomer already heads for its slot from its creation. Sending it elsewhere means the
    // last check passes only if the routine sends it again.
    late._agent->SetDestination(Vector3(8, 0, 8));
    ASSERT_TRUE(r->RunUntil([&] { return !h.running(); }, 3));
    EXPECT_TRUE(HeadingTo(late, Slot(1)));
}

TEST_F(Spawner, ACustomerDestroyedWhileQueuedLeavesNoEntryBehind) {
    Load({.maxNpc = 3});
    CallSpawnPertama();
    RunTo(14.02);
    ASSERT_EQ(Count(), 3u);
    RunTo(18);
    NpcPelanggan* second = spawner->listNpcPelanggan[1].get();
    NpcPelanggan* third = spawner->listNpcPelanggan[2].get();
    Destroy(&spawner->listNpcPelanggan[0]->gameObject());
    // Lets the destruction take effect, so the routine meets an empty entry at the head.
    r->Step();

    // The queue moves up past the gap; the tick at 19 s fills the freed place meanwhile.
    RoutineHandle h = spawner->StartCoroutine(spawner->GeserAntrian());
    ASSERT_EQ(spawner->currentNpc, 2);
    EXPECT_EQ(spawner->listNpcPelanggan[0].get(), second);
    EXPECT_EQ(spawner->listNpcPelanggan[1].get(), third);
    ASSERT_TRUE(r->RunUntil([&] { return !h.running(); }, 3));
    ASSERT_EQ(spawner->currentNpc, 3);
    NpcPelanggan* fourth = spawner->listNpcPelanggan[2].get();
    EXPECT_TRUE(HeadingTo(*second, Slot(0)));
    EXPECT_TRUE(HeadingTo(*third, Slot(1)));
    EXPECT_TRUE(HeadingTo(*fourth, Slot(2)));

    // Destroyed after the routine sent it: the ones behind it are sent again from its place.
    second->takkenMainan = true;
    h = spawner->StartCoroutine(spawner->GeserAntrian());
    EXPECT_TRUE(HeadingTo(*third, Slot(0)));
    // Past the send at 0.5 s but before the routine ends at 1 s, so the third customer disappears
    // while the routine is still running.
    r->Run(0.6f);
    EXPECT_TRUE(HeadingTo(*fourth, Slot(1)));
    Destroy(&third->gameObject());
    ASSERT_TRUE(r->RunUntil([&] { return !h.running(); }, 3));
    ASSERT_EQ(spawner->currentNpc, 1);
    EXPECT_TRUE(HeadingTo(*fourth, Slot(0)));

    // A gap the spawner finds first: the one behind steps up before the new customer comes.
    RunTo(29.02);
    ASSERT_EQ(spawner->currentNpc, 3);
    NpcPelanggan* sixth = spawner->listNpcPelanggan[2].get();
    // No GeserAntrian follows here, so it is the tick at 34 s that must close the gap and then add
    // a customer at the end.
    Destroy(&spawner->listNpcPelanggan[1]->gameObject());
    RunTo(34.02);
    ASSERT_EQ(spawner->currentNpc, 3);
    EXPECT_EQ(spawner->listNpcPelanggan[1].get(), sixth);
    EXPECT_TRUE(HeadingTo(*sixth, Slot(1)));
    EXPECT_TRUE(HeadingTo(*spawner->listNpcPelanggan[2], Slot(2)));
}

TEST_F(Spawner, FewerQueueSlotsThanMaxNpcIsAnErrorAndTheQueueHoldsTheSlots) {
    Load({.maxNpc = 5, .slots = 2});
    EXPECT_TRUE(r->log().Contains("posisiAntri", LogLevel::Error));
    EXPECT_EQ(spawner->maxNpc, 2);
    CallSpawnPertama();
    // Six ticks pass by 30 s, enough for the five customers asked for, so only the lowered limit
    // keeps the count at two.
    RunTo(30);
    EXPECT_EQ(Count(), 2u);
    EXPECT_TRUE(HeadingTo(*spawner->listNpcPelanggan[1], Slot(1)));
}

} // namespace
