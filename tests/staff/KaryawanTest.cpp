/*
 * Tests the job handling that employees share, using a small subclass of Karyawan whose job can be
 * held open for as long as a test wants. A job is accepted, walks out, waits on a flag and then
 * goes home; the tests interrupt it at different points and check who is free, where they stand
 * and whether the watchdog is still pending.
 */
#include "EmployeeScene.h"

#include "staff/Karyawan.h"

namespace staff_test {
namespace {

// An employee whose job walks to a place, waits there until told to go on, then walks home.
class Pekerja : public Karyawan {
public:
    explicit Pekerja(bool watchdog = false) { pakaiWatchdog = watchdog; }
    bool lanjut = false;
    // Progress marker: 0 before the wait, 1 while waiting, 2 once the wait is over. A job that was
    // ended during its wait must stay at 1.
    int langkahTerakhir = 0;

    // TerimaTugas refuses a busy employee, and returning here leaves the running job and its
    // destination untouched.
    void Tugas(Vector3 tujuan) {
        if (!TerimaTugas()) return;
        MulaiTugas(Jalan(tujuan));
    }
    void Selesai() { BebasDiTempat(); }

private:
    // The target is taken by value because the coroutine outlives the call to Tugas; a reference
    // could dangle after the first suspension.
    Routine Jalan(Vector3 tujuan) {
        agent->speed = movingSpeed;
        agent->SetDestination(tujuan);
        AnimasiJalan(true);
        co_await WaitUntil([this] { return Sampai(); });
        AnimasiJalan(false);
        co_await Langkah(Tunggu());
        // A job past its watchdog must never get here.
        langkahTerakhir = 2;
        // On the normal path Kembali replaces this destination immediately.
        agent->SetDestination(tujuan + Vector3(5, 0, 0));
        Kembali();
    }
    Routine Tunggu() {
        langkahTerakhir = 1;
        co_await WaitUntil([this] { return lanjut; });
    }
};

const Vector3 kHome(0, 0, 0);
const Vector3 kJob(6, 0, 0);

class Common : public StaffScene {
protected:
    Pekerja& Hire(bool watchdog, bool active = true) {
        Pekerja* p = nullptr;
        Load([&](Scene& s) {
            GameObject& o = Figure(s, "KaryawanKopi", kHome, active);
            p = o.AddComponent<Pekerja>(watchdog);
            p->movingSpeed = 3;
        });
        return *p;
    }
    float Speed(const Pekerja& p) { return p.animator->GetFloat("Speed"); }
};

TEST_F(Common, HiredLateTakesWhereItStandsAsHomeAndIsNeverAvailableBefore) {
    Pekerja& p = Hire(false, false);
    // The flag alone is not enough: IsAvailable also needs the object to be active.
    EXPECT_TRUE(p.tersedia);
    EXPECT_FALSE(p.IsAvailable()) << "not hired";
    p.transform().setPosition(Vector3(3, 0, 2));
    r->Step(10);
    p.gameObject().SetActive(true);
    r->Step();
    EXPECT_TRUE(p.IsAvailable());
    // Home is where the employee stood when activated, not kHome, where it was created.
    EXPECT_LT(FlatDistance(p.posisiAwal, Vector3(3, 0, 2)), 0.01f);
}

TEST_F(Common, AJobTakesTheEmployeeOnceAndTheWalkHomeFreesItFromItsFirstStep) {
    Pekerja& p = Hire(false);
    p.Tugas(kJob);
    EXPECT_FALSE(p.tersedia);
    EXPECT_EQ(Speed(p), 1.0f);
    p.Tugas(Vector3(-6, 0, 0)); // busy: ignored
    ASSERT_TRUE(r->RunUntil([&] { return p.langkahTerakhir == 1; }, 10));
    EXPECT_LT(FlatDistance(p.transform().position(), kJob), 0.2f);
    EXPECT_EQ(Speed(p), 0.0f);

    p.Kembali();
    EXPECT_TRUE(p.tersedia) << "free as the walk home begins";
    EXPECT_TRUE(p.IsAvailable());
    EXPECT_EQ(Speed(p), 1.0f);
    ASSERT_TRUE(r->RunUntil([&] { return !p.Pulang(); }, 10));
    EXPECT_LT(FlatDistance(p.transform().position(), kHome), 0.2f);
    EXPECT_EQ(Speed(p), 0.0f);
}

TEST_F(Common, AJobGivenOnTheWayHomeTurnsTheEmployeeAtOnce) {
    Pekerja& p = Hire(false);
    p.transform().setPosition(Vector3(8, 0, 0));
    r->Step();
    p.Kembali();
    r->Run(0.5f);
    p.Tugas(Vector3(8, 0, 6));
    EXPECT_FALSE(p.Pulang()) << "the job ends the walk home";
    ASSERT_TRUE(r->RunUntil([&] { return p.langkahTerakhir == 1; }, 10));
    EXPECT_LT(FlatDistance(p.transform().position(), Vector3(8, 0, 6)), 0.2f);
    r->Run(2);
    EXPECT_EQ(Speed(p), 0.0f) << "the old walk home does not switch the animation back on";
    EXPECT_LT(FlatDistance(p.transform().position(), Vector3(8, 0, 6)), 0.2f);
}

TEST_F(Common, TheWatchdogEndsAStuckJobAndSendsTheEmployeeHomeAfter120Seconds) {
    Pekerja& p = Hire(true);
    const float began = Now();
    p.Tugas(kJob);
    EXPECT_TRUE(p.IsInvoking("Ngebug"));
    ASSERT_TRUE(r->RunUntil([&] { return p.tersedia; }, 130));
    EXPECT_NEAR(Now() - began, 120.0f, 0.05f);
    EXPECT_FALSE(p.Bertugas()) << "the stuck job is over";
    EXPECT_TRUE(p.Pulang());

    // What the stuck job waited for comes true: it no longer steers anyone.
    p.lanjut = true;
    // Had the old job survived, the opened flag would now let it set the marker to 2 and touch the
    // destination, which the two checks below would reveal.
    ASSERT_TRUE(r->RunUntil([&] { return !p.Pulang(); }, 10));
    r->Run(1);
    EXPECT_EQ(p.langkahTerakhir, 1);
    EXPECT_LT(FlatDistance(p.transform().position(), kHome), 0.2f);
}

TEST_F(Common, EveryWayOfBecomingFreeLeavesNoWatchdogForTheNextJob) {
    struct Case {
        const char* name;
        std::function<void(Pekerja&)> free;
    };
    const Case cases[] = {
        {"the job walks home", [](Pekerja& p) { p.lanjut = true; }},
        {"freed where it stands", [](Pekerja& p) { p.Selesai(); }},
        {"sent home from outside", [](Pekerja& p) { p.Kembali(); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Pekerja& p = Hire(true);
        p.Tugas(kJob);
        // Uses up 100 of the watchdog's 120 seconds. A timer left over from this job would cut the
        // next one short after some 20 seconds.
        r->Run(100);
        k.free(p);
        r->Step();
        EXPECT_TRUE(p.tersedia);
        EXPECT_FALSE(p.IsInvoking("Ngebug"));
        // A second job, begun 100 s into the first, runs its own full 120 s.
        r->RunUntil([&] { return !p.Pulang(); }, 10);
        // The first case opened the flag; unless it is closed again the second job would finish by
        // itself and never reach its watchdog.
        p.lanjut = false;
        p.langkahTerakhir = 0;
        const float began = Now();
        p.Tugas(Vector3(-6, 0, 0));
        ASSERT_TRUE(r->RunUntil([&] { return p.tersedia; }, 130));
        EXPECT_NEAR(Now() - began, 120.0f, 0.05f);
    }
}

} // namespace
} // namespace staff_test
