/*
 * Checks how a staff dispatcher matches queued requests with employees: within the call when
 * somebody is free, otherwise by trying the head of the queue once a second. The Baristas fixture
 * builds a dispatcher and a row of baristas, and its tests switch tersedia or the object's active
 * state by hand to decide who can take a job. An employee who takes a job gets the request's id as
 * its object name, which is how the tests see who was chosen. The last test puts the guard and
 * supply runner dispatchers through the same handout.
 */
#include "EmployeeScene.h"

#include "simulation/NpcPelanggan.h"
#include "staff/KaryawanKopi.h"
#include "staff/KaryawanSecurity.h"
#include "staff/KaryawanTisu.h"
#include "staff/Maling.h"
#include "staff/ManagerKaryawanKopi.h"
#include "staff/ManagerKaryawanSecurity.h"
#include "staff/ManagerKaryawanTisu.h"

#include <vector>

namespace staff_test {
namespace {

// Baristas standing on a line; requests are customers standing at the origin.
class Baristas : public StaffScene {
protected:
    // An empty active list means everyone is hired; otherwise it needs one entry per position.
    // Baristas are appended, so a test that builds more than once must clear the vector first, or
    // the old pointers would stay at the front.
    void Build(const std::vector<Vector3>& at, const std::vector<bool>& active = {}) {
        Load([&](Scene& s) {
            s.SetExecutionOrder<ManagerKaryawanKopi>(ManagerKaryawanKopi::kExecutionOrder);
            manager = s.CreateObject("ManagerKaryawanKopi").AddComponent<ManagerKaryawanKopi>();
            for (size_t i = 0; i < at.size(); ++i) {
                GameObject& o = Figure(s, "KaryawanKopi", at[i], active.empty() || active[i]);
                baristas.push_back(o.AddComponent<KaryawanKopi>());
                // The dispatcher picks from this list, and a tie in distance goes to the earlier
                // entry, so the order of the positions matters.
                gameVariable->allKaryawanKopi.emplace_back(baristas.back());
            }
        });
    }
    // A customer waiting for a cola; it does nothing else.
    GameObject& Customer(Vector3 at = Vector3(0, 0, 0)) {
        GameObject& o = r->scene().CreateObject("NpcPelanggan");
        o.transform().setPosition(at);
        NpcPelanggan* npc = o.AddComponent<NpcPelanggan>();
        npc->setEnabled(false);
        npc->pesanCola = true;
        return o;
    }
    // Which barista took the request of this id, or -1.
    int Took(const std::string& id) const {
        // A barista's name shows only its latest job. Once it takes another one the earlier id is
        // no longer found, so ids within a test must differ and be checked in time.
        for (size_t i = 0; i < baristas.size(); ++i)
            if (baristas[i]->gameObject().name() == id) return static_cast<int>(i);
        return -1;
    }

    ManagerKaryawanKopi* manager = nullptr;
    std::vector<KaryawanKopi*> baristas;
};

TEST_F(Baristas, ARequestMeetingAFreeEmployeeIsHandedOutWithinTheCall) {
    Build({Vector3(5, 0, 0)});
    for (const char* id : {"aaaaaaaa", "bbbbbbbb"}) {
        SCOPED_TRACE(id);
        baristas[0]->tersedia = true;
        // 3.3 s is no whole number of seconds, so the second request does not land on a one second
        // beat, and an immediate handout cannot be the work of a periodic step.
        r->Run(3.3f); // whatever the time since the last one
        manager->AddAntrianPesananKopi(Customer(), id);
        // No step runs between the request and these checks, so the whole handout must have
        // happened inside the call.
        EXPECT_EQ(Took(id), 0);
        EXPECT_FALSE(baristas[0]->tersedia);
        EXPECT_TRUE(manager->antrianPesananKopi.empty());
        EXPECT_TRUE(manager->antrianId.empty());
        EXPECT_FALSE(manager->mencariKaryawanYangKosong);
    }
}

TEST_F(Baristas, TheNearestAvailableIsChosenTheEarlierOnTiesAndTheUnhiredNever) {
    struct Case {
        const char* name;
        std::vector<Vector3> at;
        std::vector<bool> active;
        std::vector<bool> busy;
        int chosen;
    };
    // Distances are measured from the customer at the origin: 6, 2 and 4 make index 1 the nearest,
    // while three baristas all 3 away leave it to the first. An empty active or busy list means
    // everybody is hired or free, and -1 means nobody gets the job.
    const std::vector<Case> cases = {
        {"nearest", {Vector3(6, 0, 0), Vector3(0, 0, 2), Vector3(4, 0, 0)}, {}, {}, 1},
        {"tie goes to the earlier", {Vector3(0, 0, 3), Vector3(3, 0, 0), Vector3(0, 0, -3)}, {}, {}, 0},
        {"busy passed over", {Vector3(1, 0, 0), Vector3(5, 0, 0)}, {}, {true, false}, 1},
        {"unhired passed over, though free", {Vector3(1, 0, 0), Vector3(5, 0, 0)}, {false, true}, {}, 1},
        {"only unhired: none", {Vector3(1, 0, 0)}, {false}, {}, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        baristas.clear();
        Build(k.at, k.active);
        for (size_t i = 0; i < k.busy.size(); ++i)
            if (k.busy[i]) baristas[i]->tersedia = false;
        manager->AddAntrianPesananKopi(Customer(), "idpesan1");
        EXPECT_EQ(Took("idpesan1"), k.chosen);
        // The search flag stays up only when the request found nobody and is still queued.
        EXPECT_EQ(manager->mencariKaryawanYangKosong, k.chosen < 0);
        r->Run(3);
        EXPECT_EQ(Took("idpesan1"), k.chosen) << "nothing changes while no one else is free";
    }
}

TEST_F(Baristas, ABacklogLeavesOncePerSecondOldestFirst) {
    Build({Vector3(2, 0, 0), Vector3(4, 0, 0), Vector3(6, 0, 0)});
    for (KaryawanKopi* b : baristas)
        b->tersedia = false;
    const char* ids[] = {"pertama1", "kedua222", "ketiga33"};
    for (const char* id : ids)
        manager->AddAntrianPesananKopi(Customer(), id);
    r->Run(2.5f);
    EXPECT_EQ(manager->antrianPesananKopi.size(), 3u) << "the head blocks while no one is free";
    EXPECT_TRUE(manager->mencariKaryawanYangKosong);

    // All three are freed in the same instant, so the gaps measured below come from the
    // dispatcher's pace and not from waiting for staff.
    for (KaryawanKopi* b : baristas)
        b->tersedia = true;
    std::vector<float> at;
    for (const char* id : ids) {
        ASSERT_TRUE(r->RunUntil([&] { return Took(id) >= 0; }, 2)) << id;
        at.push_back(Now());
    }
    EXPECT_NEAR(at[1] - at[0], 1.0f, 0.02f);
    EXPECT_NEAR(at[2] - at[1], 1.0f, 0.02f);
    // Each to the nearest still free at its step.
    EXPECT_EQ(Took(ids[0]), 0);
    EXPECT_EQ(Took(ids[1]), 1);
    EXPECT_EQ(Took(ids[2]), 2);
    EXPECT_FALSE(manager->mencariKaryawanYangKosong);
}

TEST_F(Baristas, HiringLaterMakesAWaitingRequestAJobWithinASecond) {
    Build({Vector3(2, 0, 0)}, {false});
    manager->AddAntrianPesananKopi(Customer(), "colacola");
    // Twenty seconds of failed tries show that a waiting request is neither dropped nor given to
    // an inactive barista.
    r->Run(20);
    EXPECT_EQ(Took("colacola"), -1);
    baristas[0]->gameObject().SetActive(true);
    const float hired = Now();
    ASSERT_TRUE(r->RunUntil([&] { return Took("colacola") == 0; }, 1.1f));
    // The next try comes at most a second after the hiring; the extra 0.02 s leaves room for the
    // length of a step.
    EXPECT_LE(Now() - hired, 1.02f);
}

TEST_F(Baristas, ARequestWhoseCustomerIsGoneIsDroppedNotHandedOut) {
    Build({Vector3(2, 0, 0)});
    baristas[0]->tersedia = false;
    GameObject& leaving = Customer();
    manager->AddAntrianPesananKopi(leaving, "pergi111");
    manager->AddAntrianPesananKopi(Customer(), "tinggal1");
    // Only the customer goes; its request stays at the head of the queue until a step comes to it.
    Destroy(&leaving);
    r->Run(3);
    baristas[0]->tersedia = true;
    // The steps fall on whole seconds after the first request, so 1.05 s holds just one of them.
    // That step removes the dead head, and the living customer has to wait for the next.
    r->Run(1.05f);
    EXPECT_EQ(Took("pergi111"), -1);
    EXPECT_TRUE(baristas[0]->tersedia) << "the step that drops it hands out nothing";
    EXPECT_EQ(manager->antrianPesananKopi.size(), 1u);
    r->Run(1.0f);
    EXPECT_EQ(Took("tinggal1"), 0);
    EXPECT_FALSE(manager->mencariKaryawanYangKosong);
}

TEST_F(Baristas, ARequestSoonAfterTheQueueEmptiedStartsASecondSearchThatSharesTheWork) {
    Build({Vector3(2, 0, 0), Vector3(4, 0, 0)});
    baristas[1]->tersedia = false;
    manager->AddAntrianPesananKopi(Customer(), "satu1111");
    ASSERT_EQ(Took("satu1111"), 0);
    baristas[0]->tersedia = false;
    // The first search is still inside its one second pause although the queue is empty, so the
    // next request starts a second search about 0.1 s behind it.
    r->Run(0.1f);
    manager->AddAntrianPesananKopi(Customer(), "dua22222");
    manager->AddAntrianPesananKopi(Customer(), "tiga3333");
    EXPECT_TRUE(manager->mencariKaryawanYangKosong);
    baristas[0]->tersedia = true;
    baristas[1]->tersedia = true;
    const float freed = Now();
    ASSERT_TRUE(r->RunUntil([&] { return Took("tiga3333") >= 0; }, 2));
    // Counted from the first request, the two searches step at about 1.0 s and 1.1 s, so both
    // requests are gone about a second after the baristas are freed. A single search would step at
    // 1.1 s and 2.1 s and need about 2 s.
    EXPECT_LT(Now() - freed, 1.5f) << "two routines, each once a second at its own phase, not 2 s";
    EXPECT_GE(Took("dua22222"), 0);
    EXPECT_FALSE(manager->mencariKaryawanYangKosong);
}

// The guard's and the supply runner's dispatchers hand out the same way, with their own ids.
TEST_F(StaffScene, GuardAndRunnerDispatchersHandTheirHeadOutWithItsId) {
    ManagerKaryawanSecurity* guards = nullptr;
    ManagerKaryawanTisu* runners = nullptr;
    KaryawanSecurity* guard = nullptr;
    KaryawanTisu* runner = nullptr;
    Load([&](Scene& s) {
        s.SetExecutionOrder<ManagerKaryawanSecurity>(ManagerKaryawanSecurity::kExecutionOrder);
        s.SetExecutionOrder<ManagerKaryawanTisu>(ManagerKaryawanTisu::kExecutionOrder);
        guards = s.CreateObject("ManagerKaryawanSecurity").AddComponent<ManagerKaryawanSecurity>();
        runners = s.CreateObject("ManagerKaryawanTisu").AddComponent<ManagerKaryawanTisu>();
        guard = Figure(s, "KaryawanSecurity", Vector3(3, 0, 0)).AddComponent<KaryawanSecurity>();
        runner = Figure(s, "KaryawanTisu", Vector3(-3, 0, 0)).AddComponent<KaryawanTisu>();
        gameVariable->allKaryawanSecurity.emplace_back(guard);
        gameVariable->allKaryawanTisu.emplace_back(runner);
    });
    GameObject& target = r->scene().CreateObject("Target");
    // A thief, so the guard stays on its job at the intercept point.
    target.AddComponent<Maling>();
    guard->tempatCegatMaling = &r->scene().CreateObject("TempatCegatMaling");
    // Nothing is stepped after these two calls, so the checks below see only what the calls
    // themselves did. One target serves both dispatchers, because each keeps its own queue.
    guards->AddAntrianTugas(target, "jagajaga");
    runners->AddAntrianTisu(target, "tisutisu");
    EXPECT_EQ(guard->gameObject().name(), "jagajaga");
    EXPECT_EQ(runner->gameObject().name(), "tisutisu");
    EXPECT_EQ(runner->karyawanId, "tisutisu");
    EXPECT_FALSE(guard->tersedia);
    EXPECT_TRUE(guards->antrianTugas.empty() && runners->antrianTisu.empty());
    EXPECT_TRUE(r->log().Contains("add antrian"));
}

} // namespace
} // namespace staff_test
