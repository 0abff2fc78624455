/*
 * Tests a cleaner that a dispatcher sends to a dirty station, where it collects the litter, takes
 * a large enough load to a bin and walks home. Build sets up the station, bins, dispatcher and
 * cleaner, Dirty adds litter, and RunJob reports the station and records pickup times and bin
 * distances until the job is over. Build has to come first, since the other two use the pointers
 * it fills. Tests write currentPickup directly to start with a load that has no real items behind
 * it.
 */
#include "EmployeeScene.h"

#include "simulation/ItemSampah.h"
#include "simulation/Mainan.h"
#include "staff/KaryawanBersihBersih.h"
#include "staff/KaryawanSampahPickup.h"
#include "staff/ManagerKaryawanCleaner.h"

#include <vector>

namespace staff_test {
namespace {

const Vector3 kHome(0, 0, 0);

// A bin as the cleaner meets it: standing at it empties the stack.
class Unloader : public Component {
public:
    Ref<KaryawanBersihBersih> cleaner;
    void Update() override {
        if (!cleaner || Vec::Distance(cleaner->transform().position(), transform().position()) > 0.3f) return;
        auto* stack = cleaner->GetComponent<KaryawanSampahPickup>();
        // RemoveSampah gives back one item at a time and null once none is left, which ends the
        // loop.
        while (GameObject* item = stack->RemoveSampah())
            Destroy(item);
    }
};
const Vector3 kSpot(6, 0, 0);

// A dirty station whose cleaning spot is its third part, bins as plain places, and one cleaner
// hired through its dispatcher.
class Cleaner : public StaffScene {
protected:
    // An empty binActive makes all bins active; otherwise it needs one entry for each bin, as both
    // are read with the same index.
    void Build(const std::vector<Vector3>& bins, const std::vector<bool>& binActive = {}) {
        // The previous case's scene goes with its objects.
        parts.clear();
        unloaders.clear();
        Load([&](Scene& s) {
            GameObject& st = s.CreateObject("Station");
            st.transform().setPosition(kSpot + Vector3(0, 0, 2));
            mainan = st.AddComponent<Mainan>();
            // The station serves as data here: its flag and its litter list are set by hand.
            mainan->setEnabled(false);
            for (int i = 0; i < 3; ++i) {
                GameObject& part = s.CreateObject("Part", &st.transform());
                parts.emplace_back(&part);
            }
            parts[2]->transform().setPosition(kSpot);
            // The station gets a pointer to the fixture's own vector, not a copy, so `parts` must
            // stay in place while the station is in use.
            mainan->komponen = &parts;
            for (size_t i = 0; i < bins.size(); ++i) {
                GameObject& bin = s.CreateObject("TempatSampah");
                bin.transform().setPosition(bins[i]);
                if (!binActive.empty() && !binActive[i]) bin.SetActive(false);
                // The order in this list settles ties between equally distant bins, and binNear
                // uses the same indices.
                gameVariable->allTempatSampah.emplace_back(&bin);
                unloaders.push_back(bin.AddComponent<Unloader>());
            }
            manager = s.CreateObject("ManagerKaryawanCleaner").AddComponent<ManagerKaryawanCleaner>();
            GameObject& c = Figure(s, "KaryawanBersihBersih", kHome);
            cleaner = c.AddComponent<KaryawanBersihBersih>();
            cleaner->movingSpeed = 4;
            stack = c.AddComponent<KaryawanSampahPickup>();
            gameVariable->allKaryawanBersih2.emplace_back(cleaner);
            // The bins are created before the cleaner exists, so they are linked to it at the end.
            for (Unloader* u : unloaders)
                u->cleaner = cleaner;
        });
    }
    void Dirty(int items) {
        mainan->kotor = items > 0;
        for (int i = 0; i < items; ++i) {
            GameObject& o = r->scene().CreateObject("Sampah");
            o.setTag("Sampah");
            o.transform().setPosition(kSpot + Vector3(0.2f * static_cast<float>(i), 0, 1));
            o.AddComponent<ItemSampah>()->mainan = mainan;
            mainan->listSampah.emplace_back(&o);
        }
    }
    // Runs the job until the cleaner is home, noting when each item was picked up and the nearest
    // it came to each bin.
    void RunJob(std::vector<float>& pickups, std::vector<float>& binNear) {
        // More than any distance on the 40 by 40 floor, so the first frame replaces it.
        binNear.assign(gameVariable->allTempatSampah.size(), 1000.0f);
        int last = cleaner->currentPickup;
        manager->OnKotor(&mainan->gameObject());
        ASSERT_FALSE(cleaner->tersedia) << "handed out at once";
        bool away = false;
        for (int f = 0; f < 60 * 60; ++f) {
            r->Step();
            // A pickup shows as a rise of the count. A drop at the bin only lowers `last`, so the
            // next rise is noticed again.
            if (cleaner->currentPickup > last) pickups.push_back(Now());
            last = cleaner->currentPickup;
            for (size_t b = 0; b < binNear.size(); ++b)
                binNear[b] = std::min(binNear[b],
                                      FlatDistance(cleaner->transform().position(),
                                                   gameVariable->allTempatSampah[b]->transform().position()));
            // Once true it stays true, which keeps a cleaner that has not set out yet from passing
            // as one that has come home.
            away = away || FlatDistance(cleaner->transform().position(), kHome) > 1;
            // An empty queue is required too, so the loop goes on when an unfinished station has
            // been put back in line.
            if (away && cleaner->tersedia && !cleaner->Pulang() && manager->antrianMainanKotor.empty())
                return;
        }
        FAIL() << "never home";
    }

    std::vector<Ref<GameObject>> parts;
    std::vector<Unloader*> unloaders;
    Mainan* mainan = nullptr;
    ManagerKaryawanCleaner* manager = nullptr;
    KaryawanBersihBersih* cleaner = nullptr;
    KaryawanSampahPickup* stack = nullptr;
};

TEST_F(Cleaner, PicksUpWhatFitsAQuarterSecondApartAndTakesMoreThanHalfToTheNearestActiveBin) {
    // An inactive bin nearer, and two active ones equally far: the first of those.
    Build({kSpot + Vector3(0, 0, -2), kSpot + Vector3(-4, 0, 0), kSpot + Vector3(4, 0, 0)},
          {false, true, true});
    cleaner->currentPickup = 2;
    Dirty(4);
    std::vector<float> pickups, binNear;
    RunJob(pickups, binNear);
    // Three fit; the fourth is fetched when the station, left unfinished, comes round again.
    ASSERT_EQ(pickups.size(), 4u);
    EXPECT_NEAR(pickups[1] - pickups[0], 0.25f, 0.02f);
    EXPECT_NEAR(pickups[2] - pickups[1], 0.25f, 0.02f);
    EXPECT_GT(pickups[3] - pickups[2], 3.0f) << "after the bin trip";
    EXPECT_TRUE(mainan->listSampah.empty());
    EXPECT_GT(binNear[0], 1.0f);
    EXPECT_LT(binNear[1], 0.3f);
    EXPECT_GT(binNear[2], 1.0f);
    EXPECT_LT(FlatDistance(cleaner->transform().position(), kHome), 0.2f);
    // The bin removes real items only. After the first trip the count is 2 + 3 - 3 = 2; the fourth
    // item makes it 3, again more than half of 5, so it is binned as well.
    EXPECT_EQ(cleaner->currentPickup, 2) << "only the count of the two it came with; every item was binned";
}

TEST_F(Cleaner, GoesToABinOnlyWhenMoreThanHalfFull) {
    struct Case {
        int capacity;
        int carrying;
        int items;
        bool toBin;
    };
    // Exactly half is not enough: 2 + 1 = 3 of 6 goes home, while 3 of 5, 4 of 6 and 4 of 7 go to
    // the bin.
    const Case cases[] = {
        {5, 0, 2, false}, {5, 2, 1, true}, {6, 2, 1, false}, {6, 3, 1, true}, {7, 3, 1, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.capacity << " carrying " << k.carrying);
        // The bin lies on the far side of home from the station, so the cleaner comes near it only
        // when it means to go there.
        Build({Vector3(-6, 0, 0)});
        cleaner->maksPickup = k.capacity;
        cleaner->currentPickup = k.carrying;
        Dirty(k.items);
        std::vector<float> pickups, binNear;
        RunJob(pickups, binNear);
        EXPECT_EQ(static_cast<int>(pickups.size()), k.items);
        EXPECT_EQ(binNear[0] < 0.3f, k.toBin);
        if (!k.toBin) {
            EXPECT_EQ(cleaner->currentPickup, k.carrying + k.items) << "keeps its load";
        }
    }
}

TEST_F(Cleaner, AHalfFullCleanerWithNoActiveBinGoesHomeWithItsLoad) {
    Build({Vector3(-6, 0, 0)}, {false});
    // With the one item it holds 5, a load that would go to the bin if the bin were active.
    cleaner->currentPickup = 4;
    Dirty(1);
    std::vector<float> pickups, binNear;
    RunJob(pickups, binNear);
    EXPECT_EQ(cleaner->currentPickup, 5);
    EXPECT_GT(binNear[0], 3.0f);
    EXPECT_LT(FlatDistance(cleaner->transform().position(), kHome), 0.2f);
}

TEST_F(Cleaner, AStationLeftUnfinishedGoesBackInLine) {
    Build({Vector3(-6, 0, 0)});
    cleaner->maksPickup = 2;
    Dirty(3);
    std::vector<float> pickups, binNear;
    RunJob(pickups, binNear);
    // Full after two, to the bin, home; the third item brings it back.
    ASSERT_TRUE(r->RunUntil([&] { return mainan->listSampah.empty(); }, 30));
    EXPECT_FALSE(mainan->kotor);
}

TEST_F(Cleaner, AStationCleanedMeanwhileSendsItHomeAfterTwoSeconds) {
    Build({Vector3(-6, 0, 0)});
    Dirty(2);
    manager->OnKotor(&mainan->gameObject());
    // At a movingSpeed of 4 the spot 6 away takes about 1.5 s, so the cleaner is still walking
    // when the station is cleaned.
    r->Run(0.3f);
    mainan->kotor = false;
    mainan->listSampah.clear();
    const float cleaned = Now();
    ASSERT_TRUE(r->RunUntil([&] { return cleaner->tersedia; }, 5));
    // The two seconds count from the cleaning, not from the arrival at the station.
    EXPECT_NEAR(Now() - cleaned, 2.0f, 0.05f);
    EXPECT_EQ(cleaner->currentPickup, 0);
}

} // namespace
} // namespace staff_test
