/*
 * Runs a station through reservation, play, trash, mess and cleaning in a simulated scene and
 * checks its state at each stage. Tests build the station in a fresh scene and then subscribe to
 * its events, so each raised event adds its name to one list that serves for counts and for order.
 * People take part by being placed inside or outside the station, and the tests then step the
 * scene to let that take effect. Many delays are checked in pairs, once shortly before the
 * expected moment and once shortly after it, because time moves in frames.
 */
#include "CafeScene.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace station_test {
namespace {

// One station with every event written down as it is raised.
class Stations : public Cafe {
protected:
    // The builder sets st, which Listen then dereferences, so the order of the two calls matters.
    // Each call replaces st and empties the event list, which lets one test load several stations
    // in a row. Events raised during loading are not recorded, because listening starts
    // afterwards.
    void LoadStation(const StationSetup& setup = {}, bool withSave = false) {
        Load([this, setup](Scene& s) { st = &MakeStation(s, setup); }, withSave);
        Listen();
    }
    // Adds handlers and never removes them, so a second call on the same station would write each
    // event down twice. A test that uses Load directly has to call this itself, once per station.
    void Listen() {
        events.clear();
        Mainan& m = *st->mainan;
        m.OnTakken += [this](Mainan*) { events.push_back("OnTakken"); };
        m.OnMain += [this] { events.push_back("OnMain"); };
        m.OnselesaiMain += [this](NpcPelanggan* npc) {
            events.push_back("OnselesaiMain");
            served = npc;
        };
        m.selesaiMain.AddListener([this] { events.push_back("selesaiMain"); });
        m.OnKotor += [this](GameObject*) { events.push_back("OnKotor"); };
        m.selesaiDibersihin.AddListener([this] { events.push_back("selesaiDibersihin"); });
        m.OnSelesaiDibersihin += [this](GameObject*) { events.push_back("OnSelesaiDibersihin"); };
        m.OnFinish += [this](Mainan*) { events.push_back("OnFinish"); };
    }
    int count(const std::string& e) const {
        return static_cast<int>(std::count(events.begin(), events.end(), e));
    }
    Mainan& m() { return *st->mainan; }
    // Sets the position outright instead of walking there, so tests step or run the scene before
    // they look for an effect.
    void Enter(GameObject& o) { o.transform().setPosition(st->inside()); }
    static void Leave(GameObject& o) { o.transform().setPosition(kOutside); }
    // The player stands at the station until its trash is gone.
    void PickAllUp() {
        // The player is still inside when this returns, so on a station with a mess the time
        // towards undoing it starts to count. A failed assertion here leaves just this helper, not
        // the calling test. At one item per half second, four items need about 2 s of the 5 s
        // allowed.
        Enter(*player);
        ASSERT_TRUE(r().RunUntil([&] { return m().listSampah.empty(); }, 5.0f));
    }
    // A cleaner takes the trash off the ground, as the cleaner does at the station.
    void CleanerTakesAll() {
        // A copy, because taking an item changes listSampah, and a loop over the station's own
        // list would then run on a vector that shrinks beneath it.
        const std::vector<Ref<GameObject>> items = m().listSampah;
        for (const Ref<GameObject>& item : items)
            item->GetComponent<ItemSampah>()->DiambilKaryawan();
    }
    // Goes through the parts in the order the scene was built with, so one index means the same
    // part in snapshots taken at different times.
    std::vector<Quaternion> Rotations() const {
        std::vector<Quaternion> q;
        for (GameObject* p : st->parts)
            q.push_back(p->transform().localRotation());
        return q;
    }
    // The largest difference of any component: 0 up to rounding when the parts stand exactly as before.
    static float MaxDiff(const std::vector<Quaternion>& a, const std::vector<Quaternion>& b) {
        // Needs b to be at least as long as a. It is stricter than an angle: q and -q are the same
        // turn but differ here. A turn of 10 degrees about one axis against no turn gives sin 5° =
        // 0.087.
        float worst = 0;
        for (size_t i = 0; i < a.size(); ++i)
            for (int c = 0; c < 4; ++c)
                worst = std::max(worst, std::fabs(a[i][c] - b[i][c]));
        return worst;
    }

    Station* st = nullptr;
    std::vector<std::string> events;
    // The customer passed with the latest OnselesaiMain. Listen does not reset it, so after
    // another load it keeps the old value until a play ends.
    NpcPelanggan* served = nullptr;
};

TEST_F(Stations, ACustomerIsServedOnlyUnderItsRouteIdAndOnlyOnce) {
    LoadStation();
    // Reserving raises OnTakken at once, without a step, and takes the tag off the station. The
    // tag comes back as "Mainan" when the play is over.
    m().SetupMainan("abcd1234");
    EXPECT_EQ(st->object->tag(), "Untagged");
    EXPECT_EQ(m().idNpc, "abcd1234");
    EXPECT_EQ(events, std::vector<std::string>{"OnTakken"});

    // Anyone else walking in starts nothing.
    Enter(*player);
    NpcPelanggan& stranger = Customer("zzzz9999", st->inside());
    // Two seconds is longer than the one second before a customer sits, so a play wrongly started
    // by the player or the stranger would show up here.
    r().Run(2.0f);
    EXPECT_FALSE(m().firstEnter);
    EXPECT_EQ(events.size(), 1u);
    Leave(*player);
    Leave(stranger.gameObject());

    NpcPelanggan& npc = Customer("abcd1234", st->inside());
    r().Step(2);
    EXPECT_TRUE(m().firstEnter);
    EXPECT_EQ(m().npcPelanggan.get(), &npc);
    r().Run(0.9f);
    EXPECT_EQ(count("OnMain"), 0) << "a second passes before the customer sits";
    r().Run(0.2f);
    ASSERT_EQ(count("OnMain"), 1);
    EXPECT_TRUE(npc.dimainan);
    EXPECT_TRUE(npc.GetComponent<Animator>()->GetBool("duduk"));
    EXPECT_LT(Quat::Angle(npc.transform().rotation(), m().posisiDuduk->transform().rotation()), 1e-3f);
    EXPECT_TRUE(m().progressMain->activeSelf());
    // The customer takes the seat's rotation as it sits, but its position is checked only after
    // another second, when it has arrived.
    r().Run(1.05f);
    EXPECT_LT(glm::length(npc.transform().position() - m().posisiDuduk->transform().position()), 1e-4f);

    ASSERT_TRUE(r().RunUntil([&] { return count("OnKotor") == 1; }, 10.0f));
    EXPECT_EQ(events,
              (std::vector<std::string>{"OnTakken", "OnMain", "OnselesaiMain", "selesaiMain", "OnKotor"}));
    EXPECT_EQ(served, &npc);
    EXPECT_FALSE(m().progressMain->activeSelf());
    EXPECT_EQ(st->object->tag(), "Mainan");
    EXPECT_TRUE(m().kotor);
    EXPECT_TRUE(m().brantakan);
    EXPECT_FLOAT_EQ(level->currentProgress, 2.0f) << "1 experience, counted twice";
    // Fatal checks, since with an empty list the loop below would pass without looking at
    // anything.
    ASSERT_GE(m().listSampah.size(), 2u);
    ASSERT_LE(m().listSampah.size(), 4u);
    EXPECT_EQ(m().totalProgressKotor, static_cast<float>(m().listSampah.size()));
    for (const Ref<GameObject>& item : m().listSampah)
        EXPECT_EQ(item->GetComponent<ItemSampah>()->mainan.get(), &m());

    // The play still counts as running for 2 s after the station went dirty.
    r().Run(1.9f);
    EXPECT_TRUE(m().firstEnter);
    r().Run(0.2f);
    EXPECT_FALSE(m().firstEnter);

    // The same customer walking through again is not served again.
    Leave(npc.gameObject());
    r().Step(2);
    Enter(npc.gameObject());
    // Longer than the one second before sitting, so a second serving would have raised OnMain by
    // now.
    r().Run(3.0f);
    EXPECT_EQ(count("OnMain"), 1);
    EXPECT_FALSE(m().firstEnter);
}

// Whatever the customer still waits for holds the play time back; sleeping, smoking, coffee, cola
// and noodles are waited on in that order.
TEST_F(Stations, EachNeedOfTheSeatedCustomerHoldsThePlayUntilItIsDealtWith) {
    // Pointers to the flags, so that the loops can set and clear them by index. The order of the
    // array is the order of waiting and therefore part of the test.
    bool NpcPelanggan::*const needs[] = {&NpcPelanggan::tidur, &NpcPelanggan::rokok, &NpcPelanggan::pesanKopi,
                                         &NpcPelanggan::pesanCola, &NpcPelanggan::pesanMie};
    for (size_t held = 0; held < std::size(needs); ++held) {
        SCOPED_TRACE(held);
        LoadStation();
        NpcPelanggan& npc = Serve(*st, "abcd1234");
        for (bool NpcPelanggan::*need : needs)
            npc.*need = true;
        // The others are dealt with in turn, in the order they are waited on; one is left.
        for (size_t i = 0; i < std::size(needs); ++i) {
            if (i == held) continue;
            r().Run(1.5f);
            EXPECT_FALSE(m().progressMain->activeSelf()) << i;
            npc.*needs[i] = false;
        }
        // Four needs cleared at 1.5 s each and 3 s more make 9 s since the customer was served. It
        // sat down long ago, yet one open need is enough to keep the play time from starting.
        r().Run(3.0f);
        EXPECT_EQ(count("OnMain"), 1);
        EXPECT_FALSE(m().progressMain->activeSelf());
        npc.*needs[held] = false;
        r().Step(2);
        EXPECT_TRUE(m().progressMain->activeSelf());
        // The time counts down from about 10: more than 9.9 is left right after the last need is
        // gone, and 10.1 s later the play has ended.
        EXPECT_GT(m().currentTimeBermain, 9.9f);
        r().Run(10.1f);
        EXPECT_EQ(count("OnselesaiMain"), 1);
    }
}

// An arcade gets trash but no mess, and is free again at its last trash item.
TEST_F(Stations, AnArcadeIsFreeAtItsLastTrashItemWithSoundAndBurstOnlyForThePlayer) {
    for (const bool byPlayer : {true, false}) {
        SCOPED_TRACE(byPlayer ? "player" : "cleaner");
        StationSetup setup;
        setup.type = Mainan::TipeMainan::Arcade;
        LoadStation(setup);
        const std::vector<Quaternion> before = Rotations();
        PlayThrough(*st, "abcd1234");
        EXPECT_FALSE(m().brantakan);
        EXPECT_FALSE(m().progressBrantakan->activeSelf());
        EXPECT_LT(MaxDiff(Rotations(), before), 1e-6f);
        EXPECT_FLOAT_EQ(level->currentProgress, 2.0f);
        EXPECT_TRUE(m().progressKotor->activeSelf());

        if (byPlayer)
            PickAllUp();
        else
            CleanerTakesAll();
        // The cleaner's branch takes no step before these checks, so the arcade has to become free
        // within the call that takes its last item.
        EXPECT_FALSE(m().kotor);
        EXPECT_FALSE(m().progressKotor->activeSelf());
        EXPECT_EQ(count("selesaiDibersihin"), 1);
        EXPECT_EQ(count("OnFinish"), 1);
        // This event belongs to an undone mess, which an arcade does not have.
        EXPECT_EQ(count("OnSelesaiDibersihin"), 0);
        if (byPlayer) {
            EXPECT_EQ(BusyVoices(), 1) << "\"build jadi\"";
            ASSERT_EQ(st->bursts.size(), 1u);
            EXPECT_EQ(st->bursts[0]->transform().position(), st->parts[0]->transform().position());
            EXPECT_EQ(st->bursts[0]->transform().rotation(), Quat::Identity());
        } else {
            EXPECT_EQ(BusyVoices(), 0);
            EXPECT_TRUE(st->bursts.empty());
        }
        // Time for a second OnFinish to show up if the end were handled twice.
        r().Run(2.0f);
        EXPECT_EQ(count("OnFinish"), 1);
    }
}

TEST_F(Stations, TheMessWaitsForTheTrashThenTurnsBackAndFreesTheStationAfterThreeSeconds) {
    LoadStation();
    const std::vector<Quaternion> before = Rotations();
    PlayThrough(*st, "abcd1234");
    r().Run(1.1f);
    const std::vector<Quaternion> spun = Rotations();
    // The two angles are added, so one of the parts may have turned only a little.
    EXPECT_GT(Quat::Angle(spun[0], before[0]) + Quat::Angle(spun[2], before[2]), 1.0f);
    EXPECT_EQ(spun[1], before[1]) << "\"meja\" never turns";
    EXPECT_TRUE(m().progressBrantakan->activeSelf());
    EXPECT_EQ(m().valueProgressBrantakan->fillAmount(), 0.0f);

    // A cleaner standing here while the trash lies does nothing for the mess.
    GameObject& cleaner = Cleaner(st->inside());
    r().Run(1.0f);
    EXPECT_FALSE(m().rewind);
    EXPECT_EQ(m().currentTimeBrantakan, 0.0f);
    Leave(cleaner);

    // The player picks the trash up one item per half second; the mess waits all the while.
    Enter(*player);
    const size_t items = m().listSampah.size();
    float lastFill = 1;
    for (int frame = 0; !m().listSampah.empty(); ++frame) {
        // A limit on frames, so that trash that is never picked up fails the test instead of
        // hanging it.
        ASSERT_LT(frame, 600);
        r().Step();
        EXPECT_FALSE(m().rewind);
        EXPECT_EQ(m().currentTimeBrantakan, 0.0f);
        // Starting from 1, the bar may stay or fall from frame to frame but never rise.
        EXPECT_LE(m().valueProgressKotor->fillAmount(), lastFill);
        lastFill = m().valueProgressKotor->fillAmount();
    }
    // Each item is either waiting in the queue or already picked up, so the two lists together
    // must account for all of them.
    EXPECT_EQ(pickup->listAntrian.size() + pickup->listItemPickup.size(), items);
    EXPECT_EQ(count("selesaiDibersihin"), 1);
    EXPECT_EQ(count("OnFinish"), 0);

    r().Step(2);
    EXPECT_TRUE(m().rewind);
    r().Run(0.2f);
    EXPECT_EQ(Fx2Clip(), "build");
    // With the 0.2 s above, about 1.5 s of the 3 s have passed. The bar should stand near 0.5, and
    // 0.4 leaves room for the frames in between.
    r().Run(1.3f);
    EXPECT_GT(m().valueProgressBrantakan->fillAmount(), 0.4f);
    EXPECT_EQ(count("OnFinish"), 0);
    EXPECT_TRUE(st->bursts.empty());
    ASSERT_TRUE(r().RunUntil([&] { return count("OnFinish") == 1; }, 2.0f));
    EXPECT_EQ(events[events.size() - 2], "OnSelesaiDibersihin");
    EXPECT_FALSE(m().brantakan);
    EXPECT_FALSE(m().progressBrantakan->activeSelf());
    // A tween left running would go on turning the parts after the station is free, which the last
    // rotation check below would also catch.
    EXPECT_TRUE(m().rotationTweens.empty());
    EXPECT_EQ(BusyVoices(), 1) << "\"build jadi\"";
    ASSERT_EQ(st->bursts.size(), 1u);
    EXPECT_EQ(st->bursts[0]->transform().position(), st->parts[0]->transform().position());
    EXPECT_LT(MaxDiff(Rotations(), before), 1e-6f);
    r().Run(2.0f);
    EXPECT_EQ(count("OnFinish"), 1);
    EXPECT_LT(MaxDiff(Rotations(), before), 1e-6f);
}

TEST_F(Stations, AMessUndoneBeforeItsTurnBackEndsWithThePartsExactlyWhereTheyWere) {
    LoadStation();
    // Cleaning now takes a tenth of the usual 3 s, so it ends while the parts are still on their
    // way back.
    m().waktuBersihin = 0.3f;
    const std::vector<Quaternion> before = Rotations();
    PlayThrough(*st, "abcd1234");
    // Most of the way into the mess, the trash goes and the player undoes it faster than it turns back.
    r().Run(0.8f);
    // Makes sure there is a visible mess to undo; otherwise the checks below would pass on parts
    // that never moved.
    ASSERT_GT(MaxDiff(Rotations(), before), 0.05f);
    CleanerTakesAll();
    Enter(*player);
    ASSERT_TRUE(r().RunUntil([&] { return count("OnFinish") == 1; }, 1.0f));
    EXPECT_LT(MaxDiff(Rotations(), before), 1e-6f);
    // Leaves time for any leftover turn, into the mess or back, to move the parts again.
    r().Run(1.5f);
    EXPECT_LT(MaxDiff(Rotations(), before), 1e-6f);
}

TEST_F(Stations, StandingTimeTowardsTheMessStaysWhenEverybodyLeavesAndAddsUpForTwo) {
    LoadStation();
    PlayThrough(*st, "abcd1234");
    CleanerTakesAll();
    Enter(*player);
    r().Run(1.0f);
    const float stood = m().currentTimeBrantakan;
    EXPECT_NEAR(stood, 1.0f, 0.05f);
    Leave(*player);
    r().Run(3.0f);
    // Compared exactly, because with nobody at the station nothing at all may be added or taken
    // away.
    EXPECT_EQ(m().currentTimeBrantakan, stood);
    EXPECT_TRUE(m().brantakan);

    Enter(*player);
    GameObject& cleaner = Cleaner(st->inside());
    r().Run(0.5f);
    // Two people for half a second count as 2 × 0.5 = 1 s, so the total goes from about 1 to about
    // 2 and the bar to about two thirds.
    EXPECT_NEAR(m().currentTimeBrantakan, stood + 1.0f, 0.1f);
    EXPECT_NEAR(m().valueProgressBrantakan->fillAmount(), m().currentTimeBrantakan / 3.0f, 1e-5f);
    Leave(*player);
    // The cleaner alone finishes it, silently.
    ASSERT_TRUE(r().RunUntil([&] { return count("OnFinish") == 1; }, 2.0f));
    EXPECT_EQ(BusyVoices(), 0);
    // Unlike an arcade cleared by a cleaner, a mess finished without the player still gets its
    // burst.
    EXPECT_EQ(st->bursts.size(), 1u);
    (void)cleaner;
}

TEST_F(Stations, TheTutorialStationShowsAndCompletesItsObjectivesOnlyOnceAcrossARestart) {
    StationSetup setup;
    setup.pcZero = true;
    LoadStation(setup, true);
    Serve(*st, "abcd1234");
    ASSERT_TRUE(r().RunUntil([&] { return m().kotor; }, 20.0f));
    EXPECT_TRUE(m().firstPlay);
    EXPECT_TRUE(misi->IsInvoking("SetObjektif")) << "the next objective is shown at once";
    r().Step(2);
    EXPECT_FALSE(misi->IsInvoking("SetObjektif"));
    // PickAllUp returns at once on an empty list, so the trash has to be there before it is
    // called.
    ASSERT_TRUE(r().RunUntil([&] { return !m().listSampah.empty(); }, 1.0f));
    PickAllUp();
    ASSERT_TRUE(r().RunUntil([&] { return count("OnFinish") == 1; }, 4.0f));
    EXPECT_TRUE(m().firstClean);
    EXPECT_TRUE((*misi->listObjektif)[3]);
    EXPECT_TRUE(misi->IsInvoking("SetObjektif"));
    r().Run(1.9f);
    EXPECT_TRUE(misi->IsInvoking("SetObjektif")) << "shown 2 s later";
    r().Run(0.2f);
    EXPECT_FALSE(misi->IsInvoking("SetObjektif"));

    // Written out so that the next load, also made with a save, starts from the flags reached so
    // far.
    saveGame->Save();
    LoadStation(setup, true);
    EXPECT_TRUE(m().firstPlay);
    EXPECT_TRUE(m().firstClean);
    (*misi->listObjektif)[3] = false;
    PlayThrough(*st, "efgh5678");
    EXPECT_FALSE(misi->IsInvoking("SetObjektif"));
    PickAllUp();
    ASSERT_TRUE(r().RunUntil([&] { return count("OnFinish") == 1; }, 4.0f));
    // The test set this entry back to false after the reload, so it would be true again if the
    // second cleaning completed the objective once more.
    EXPECT_FALSE((*misi->listObjektif)[3]);
    EXPECT_FALSE(misi->IsInvoking("SetObjektif"));
}

TEST_F(Stations, ACustomerReservedWhileAFreedArcadeStillCountsItsPlayIsServedAfterIt) {
    StationSetup setup;
    setup.type = Mainan::TipeMainan::Arcade;
    LoadStation(setup);
    PlayThrough(*st, "abcd1234");
    CleanerTakesAll();
    ASSERT_EQ(count("OnFinish"), 1);
    // The case under test: the arcade is already free, but the 2 s in which its play still counts
    // are not over.
    ASSERT_TRUE(m().firstEnter);
    // The cashier gives the free arcade to the next customer, who arrives at once.
    Serve(*st, "efgh5678");
    r().Step(2);
    EXPECT_EQ(count("OnMain"), 1);
    // What is left of those 2 s plus the one second before sitting comes to at most about 3 s,
    // within the limit of 4.
    ASSERT_TRUE(r().RunUntil([&] { return count("OnMain") == 2; }, 4.0f));
    EXPECT_EQ(m().npcPelanggan->gameObject().name(), "efgh5678");
    ASSERT_TRUE(r().RunUntil([&] { return count("OnselesaiMain") == 2; }, 12.0f));
    EXPECT_EQ(served, m().npcPelanggan.get());
}

TEST_F(Stations, AShortPartsListIsReportedAndFilledUpSoTheStationStillWorks) {
    StationSetup setup;
    setup.parts = {"kursi"};
    LoadStation(setup);
    EXPECT_TRUE(r().log().Contains("Mainan PC: komponen has 1 parts, needs 3", LogLevel::Error));
    // The list is filled up to the minimum: the given part stays first, and the added ones stand
    // at the station's own position.
    ASSERT_EQ(m().komponen->size(), Mainan::kMinKomponen);
    EXPECT_EQ((*m().komponen)[0].get(), st->parts[0]);
    EXPECT_EQ((*m().komponen)[2]->transform().position(), st->object->transform().position());
    PlayThrough(*st, "abcd1234");
    PickAllUp();
    // The player has stood inside since PickAllUp, so 3.2 s covers the 3 s the mess needs.
    r().Run(3.2f);
    EXPECT_EQ(count("OnFinish"), 1);
}

TEST_F(Stations, WithoutTrashTemplatesAPlayLeavesNoTrashAndTheStationGoesOn) {
    for (const auto type : {Mainan::TipeMainan::Pc, Mainan::TipeMainan::Arcade}) {
        const bool arcade = type == Mainan::TipeMainan::Arcade;
        SCOPED_TRACE(arcade ? "arcade" : "pc");
        StationSetup setup;
        setup.type = type;
        // The templates must be cleared while the scene is being built, so LoadStation can't be
        // used and Listen is called by hand.
        Load([&](Scene& s) {
            st = &MakeStation(s, setup);
            trash->trashListTemplate.clear();
        });
        Listen();
        EXPECT_TRUE(r().log().Contains("TrashSpawner: trashListTemplate is empty", LogLevel::Error));
        Serve(*st, "abcd1234");
        ASSERT_TRUE(r().RunUntil([&] { return count("OnKotor") == 1; }, 20.0f));
        EXPECT_FALSE(m().kotor);
        EXPECT_TRUE(m().listSampah.empty());
        // OnKotor is raised even without trash. An arcade then has nothing left to clean and is
        // free at once, while a PC still has its mess.
        EXPECT_EQ(count("OnFinish"), arcade ? 1 : 0);
        EXPECT_EQ(m().brantakan, !arcade);
        if (!arcade) {
            Enter(*player);
            r().Run(3.2f);
            EXPECT_EQ(count("OnFinish"), 1);
        }
    }
}

} // namespace
} // namespace station_test
