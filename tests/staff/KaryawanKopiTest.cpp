/*
 * Follows a barista through a job: it fetches the ordered kind at a supply point if it lacks it,
 * hands one item to the customer for payment and walks home. Tests put orders on a customer as
 * flags, start the job with AntarPesanan or through the dispatcher, and then watch the
 * destination, the animator, the stack and the coin piles. SetUp builds the whole scene, and tests
 * that loop over cases call it again so that no stack, customer or payment carries over.
 */
#include "staff/StaffScene.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace staff_test {
namespace {

const Vector3 kHome(0, 0, -8);
// An employee stuck this long on a job is sent home.
constexpr float kWatchdog = 120.0f;
const Vector3 kCustomerAt(6, 0, 4);
// These points, the customer and home all lie at least 4 apart, so a destination within 0.01 of
// one of them identifies it.
const std::map<std::string, Vector3> kPoints{
    {"Kopi", Vector3(-8, 0, -4)}, {"Cola", Vector3(-8, 0, 0)}, {"Mie", Vector3(-8, 0, 4)}};

class Barista : public Staff {
protected:
    // Called by googletest before each test and by looping tests once more for each case. It
    // refills `tempat`, `barista` and `stack`, and objects from the scene before are not to be
    // used afterwards.
    void SetUp() override {
        LoadStaff([this](Scene& s) {
            for (const auto& [tag, at] : kPoints)
                tempat[tag] = &SupplyPoint<KopiSpawner>(s, tag, at);
            barista = &Employee<KaryawanKopi, KaryawanKopiPickup>(s, "KaryawanKopi", kHome);
            barista->tempatKopi = tempat["Kopi"];
            barista->tempatCola = tempat["Cola"];
            barista->tempatMie = tempat["Mie"];
            barista->managerKaryawanKopi = baristas;
        });
        stack = barista->GetComponent<KaryawanKopiPickup>();
    }

    // A seated customer waiting with these orders, under its own route id.
    NpcPelanggan& Ordering(const std::vector<std::string>& keys, const std::string& id = "idPesan1") {
        NpcPelanggan& c = cafe_test::MakeCustomer(r().scene(), kCustomerAt);
        // With no keys the customer has no open order, which one test relies on.
        for (const std::string& k : keys)
            Flag(c, k) = true;
        c.karyawanKopiId = id;
        r().Step();
        return c;
    }
    // Returns a reference so that the caller can set the flag. Any key other than Kopi or Cola
    // ends up at pesanMie, so a misspelt key orders Mie.
    static bool& Flag(NpcPelanggan& c, const std::string& key) {
        if (key == "Kopi") return c.pesanKopi;
        if (key == "Cola") return c.pesanCola;
        return c.pesanMie;
    }
    static bool Pending(const NpcPelanggan& c) { return c.pesanKopi || c.pesanCola || c.pesanMie; }
    std::vector<std::string> Carried() const {
        std::vector<std::string> tags;
        // Skips entries whose item is gone, so the result can be shorter than the list.
        for (auto& item : stack->ListItemKopi)
            if (item) tags.push_back(item->tag());
        return tags;
    }
    // Adds up all coin piles, so it gives the total paid since the scene was built.
    float Paid() const {
        float sum = 0;
        for (Coin3D* pile : Piles())
            sum += static_cast<float>(pile->ammount);
        return sum;
    }
    bool Moving() const { return barista->GetComponent<Animator>()->GetBool("move"); }

    KaryawanKopi* barista = nullptr;
    KaryawanKopiPickup* stack = nullptr;
    std::map<std::string, GameObject*> tempat;
};

TEST_F(Barista, FetchesOnlyWhatItLacksAndThrowsAwayAFullStackOfTheWrongKind) {
    // A null trip means the stack already holds the ordered kind. A fetch fills up to five, so 2
    // Kopi become 2 Kopi and 3 Cola, and the hand-over then takes one item of the ordered kind.
    struct Case {
        const char* name;
        std::vector<std::string> carried;
        std::vector<std::string> orders;
        const char* trip; // the supply point walked to first, or none
        std::vector<std::string> afterFetch;
        std::vector<std::string> afterHandOver;
    };
    const std::vector<Case> cases = {
        {"nothing carried",
         {},
         {"Cola"},
         "Cola",
         {"Cola", "Cola", "Cola", "Cola", "Cola"},
         {"Cola", "Cola", "Cola", "Cola"}},
        {"the kind already carried", {"Kopi", "Kopi"}, {"Kopi"}, nullptr, {"Kopi", "Kopi"}, {"Kopi"}},
        {"a part stack of another kind is topped up",
         {"Kopi", "Kopi"},
         {"Cola"},
         "Cola",
         {"Kopi", "Kopi", "Cola", "Cola", "Cola"},
         {"Kopi", "Kopi", "Cola", "Cola"}},
        {"a full stack of another kind is thrown away",
         {"Kopi", "Kopi", "Kopi", "Kopi", "Kopi"},
         {"Mie"},
         "Mie",
         {"Mie", "Mie", "Mie", "Mie", "Mie"},
         {"Mie", "Mie", "Mie", "Mie"}},
        {"coffee first whichever orders are open",
         {},
         {"Mie", "Cola", "Kopi"},
         "Kopi",
         {"Kopi", "Kopi", "Kopi", "Kopi", "Kopi"},
         {"Kopi", "Kopi", "Kopi", "Kopi"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SetUp();
        Give(*stack, k.carried);
        // These pointers are never followed later. They are only wrapped in a Ref again, which
        // compares equal to null once the object is destroyed.
        std::vector<GameObject*> before;
        for (auto& item : stack->ListItemKopi)
            before.push_back(item.get());
        NpcPelanggan& c = Ordering(k.orders);
        const Ref<NpcPelanggan> customer(&c);

        // Everything checked from here to the start of the trip has to happen within this call, as
        // no frame is stepped in between.
        barista->AntarPesanan(c.gameObject(), "idPesan1");
        EXPECT_FALSE(barista->tersedia);
        EXPECT_EQ(barista->gameObject().name(), "idPesan1");
        EXPECT_TRUE(Moving());
        if (k.trip) {
            EXPECT_LT(Near(Destination(*barista), kPoints.at(k.trip)), 0.01f);
            // Five is a full stack; the case with two foreign items keeps them and is topped up.
            if (k.carried.size() == 5) {
                for (GameObject* item : before)
                    EXPECT_EQ(Ref<GameObject>(item), nullptr) << "destroyed before the trip";
                EXPECT_EQ(barista->currentPickup, 0);
            }
            ASSERT_TRUE(r().RunUntil([&] { return Arrived(*barista); }, 20.0f));
            // One more frame lets the barista notice that it has arrived and stop its walking
            // animation.
            r().Step();
            EXPECT_FALSE(Moving()) << "stands at the point while served";
            ASSERT_TRUE(r().RunUntil([&] { return barista->currentPickup == 5; }, 20.0f));
            // The count reaches five first; the added frames let the stack settle before its
            // contents are compared.
            r().Step(6);
            EXPECT_EQ(Carried(), k.afterFetch);
        } else {
            // Without a trip a single frame must be enough for it to be heading for the customer.
            r().Step();
        }
        EXPECT_LT(Near(Destination(*barista), kCustomerAt), 0.01f) << "then to the customer";
        EXPECT_TRUE(Moving());
        EXPECT_EQ(Carried(), k.afterFetch);

        // All flags have to clear. In the last case three orders are open and one coffee settles
        // them all: one item leaves the stack and 10 is paid.
        ASSERT_TRUE(r().RunUntil([&] { return !Pending(*customer); }, 20.0f));
        EXPECT_EQ(Paid(), k.trip && std::string(k.trip) == "Mie" ? 15.0f : 10.0f);
        r().Step(6);
        EXPECT_EQ(Carried(), k.afterHandOver);
        EXPECT_EQ(barista->currentPickup, static_cast<int>(k.afterHandOver.size()));
    }
}

TEST_F(Barista, ServesAnOrderEndToEndAndWalksHomeFreeFromItsFirstStep) {
    // The dispatcher hands orders to employees in this list, so the barista is entered by hand.
    gv->allKaryawanKopi.emplace_back(barista);
    NpcPelanggan& c = Ordering({"Mie"});
    const Ref<NpcPelanggan> customer(&c);
    // The customer orders through the dispatcher, which hands the order out at once.
    baristas->AddAntrianPesananKopi(c.gameObject(), "idPesan1");
    EXPECT_TRUE(baristas->antrianPesananKopi.empty());
    EXPECT_EQ(barista->gameObject().name(), "idPesan1");
    // Ngebug is the pending watchdog call, which must exist during the job and be gone after it.
    EXPECT_TRUE(barista->IsInvoking("Ngebug"));
    // Busy until the hand-over: a second job is refused.
    NpcPelanggan& other = Ordering({"Kopi"}, "idPesan2");
    // A refused job must leave the first id in place as the barista's name.
    barista->AntarPesanan(other.gameObject(), "idPesan2");
    EXPECT_EQ(barista->gameObject().name(), "idPesan1");

    ASSERT_TRUE(r().RunUntil([&] { return !Pending(*customer); }, 30.0f));
    EXPECT_EQ(Paid(), 15.0f);
    EXPECT_EQ(level->currentProgress, 4.0f) << "2 experience, doubled";
    EXPECT_FALSE(barista->tersedia) << "the hand-over lasts its frame";
    r().Step();
    EXPECT_TRUE(barista->tersedia) << "free from the first step home";
    EXPECT_TRUE(barista->IsAvailable());
    EXPECT_FALSE(barista->IsInvoking("Ngebug")) << "no watchdog left behind";
    EXPECT_LT(Near(Destination(*barista), kHome), 0.01f);
    EXPECT_TRUE(Moving());
    ASSERT_TRUE(r().RunUntil([&] { return Arrived(*barista); }, 20.0f));
    r().Step();
    EXPECT_FALSE(Moving());
    EXPECT_LT(Near(barista->transform().position(), kHome), 0.2f);
    // Five fetched less the one handed over.
    EXPECT_EQ(barista->currentPickup, 4) << "keeps the rest of its stack";
}

TEST_F(Barista, AnInactiveBaristaIsNotAvailableAndARequestWithoutAnOpenOrderLeavesItFree) {
    barista->gameObject().SetActive(false);
    EXPECT_FALSE(barista->IsAvailable());
    barista->gameObject().SetActive(true);
    EXPECT_TRUE(barista->IsAvailable());

    NpcPelanggan& c = Ordering({});
    barista->AntarPesanan(c.gameObject(), "idPesan1");
    EXPECT_TRUE(barista->tersedia);
    // A request that is turned down may not rename the barista or start the watchdog either.
    EXPECT_NE(barista->gameObject().name(), "idPesan1");
    EXPECT_FALSE(barista->IsInvoking("Ngebug"));
}

TEST_F(Barista, AnOrderServedByThePlayerMeanwhileFreesItOnTheSpotOnlyWhileOthersWait) {
    for (bool othersWaiting : {true, false}) {
        SCOPED_TRACE(othersWaiting ? "others waiting" : "none waiting");
        SetUp();
        // With a coffee on the stack the job skips the fetch and leads straight to the customer.
        Give(*stack, {"Kopi"});
        NpcPelanggan& c = Ordering({"Kopi"});
        // Set by hand to play a dispatcher that is still looking for a free employee. It decides
        // whether the barista keeps its destination or turns home.
        baristas->mencariKaryawanYangKosong = othersWaiting;
        barista->AntarPesanan(c.gameObject(), "idPesan1");
        r().Run(0.5f);
        // Clearing the flag has the effect of someone else serving the order; the barista then
        // keeps its coffee and nothing is paid.
        c.pesanKopi = false;
        r().Step();
        EXPECT_TRUE(barista->tersedia);
        EXPECT_FALSE(barista->IsInvoking("Ngebug"));
        if (othersWaiting) {
            EXPECT_LT(Near(Destination(*barista), kCustomerAt), 0.01f) << "still heading on";
        } else {
            EXPECT_LT(Near(Destination(*barista), kHome), 0.01f);
            EXPECT_TRUE(Moving());
        }
        EXPECT_EQ(barista->currentPickup, 1);
        EXPECT_EQ(Paid(), 0.0f);
    }
}

TEST_F(Barista, ACustomerThatLeavesSendsItHomeWithItsStack) {
    for (bool duringFetch : {true, false}) {
        SCOPED_TRACE(duringFetch ? "left during the fetch" : "left during the walk to it");
        SetUp();
        NpcPelanggan& c = Ordering({"Cola"});
        barista->AntarPesanan(c.gameObject(), "idPesan1");
        if (duringFetch) {
            r().Run(0.5f);
        } else {
            // The destination changing to the customer marks the end of the fetch.
            ASSERT_TRUE(
                r().RunUntil([&] { return Near(Destination(*barista), kCustomerAt) < 0.01f; }, 20.0f));
            r().Run(0.5f);
        }
        Destroy(&c.gameObject());
        ASSERT_TRUE(r().RunUntil([&] { return barista->tersedia; }, 20.0f));
        // Five in both variants: a fetch already begun is completed even though the customer has
        // left.
        EXPECT_EQ(barista->currentPickup, 5);
        EXPECT_LT(Near(Destination(*barista), kHome), 0.01f);
        ASSERT_TRUE(r().RunUntil([&] { return Arrived(*barista); }, 20.0f));
        // Another second at home shows that it does not set out again.
        r().Run(1.0f);
        EXPECT_LT(Near(barista->transform().position(), kHome), 0.2f);
        EXPECT_EQ(Paid(), 0.0f);
    }
}

TEST_F(Barista, AHandOverThatFindsNoItemPutsTheOrderBackAtTheEndOfTheQueue) {
    Give(*stack, {"Kopi"});
    NpcPelanggan& c = Ordering({"Kopi"}, "idKopi");
    NpcPelanggan& waiting = Ordering({"Cola"}, "idCola");
    // The queue is kept in two lists, so an entry needs both the customer and its id. This one
    // lets the test see that the returned order goes behind those already waiting.
    baristas->antrianPesananKopi.emplace_back(&waiting.gameObject());
    baristas->antrianId.emplace_back("idCola");
    barista->AntarPesanan(c.gameObject(), "idKopi");
    r().Run(0.5f);
    // The coffee is lost on the way.
    stack->RemoveSemua();
    ASSERT_TRUE(r().RunUntil([&] { return barista->tersedia; }, 20.0f));
    EXPECT_TRUE(c.pesanKopi) << "still pending";
    EXPECT_EQ(Paid(), 0.0f);
    ASSERT_EQ(baristas->antrianPesananKopi.size(), 2u);
    EXPECT_EQ(baristas->antrianPesananKopi.back(), &c.gameObject());
    EXPECT_EQ(baristas->antrianId.back(), "idKopi");
    EXPECT_LT(Near(Destination(*barista), kHome), 0.01f);
}

TEST_F(Barista, AJobStuckAtADrySupplyPointEndsAfterTwoMinutesAndStaysEnded) {
    // With this off the supply point hands out nothing, so the fetch cannot finish and only the
    // watchdog can end the job.
    gv->PunyaDapur = false;
    NpcPelanggan& c = Ordering({"Kopi"});
    barista->AntarPesanan(c.gameObject(), "idPesan1");
    // The barista is still busy at 119 s and must be free at 119 + 1.1 = 120.1 s, which brackets
    // the limit.
    r().Run(kWatchdog - 1.0f);
    EXPECT_FALSE(barista->tersedia);
    r().Run(1.1f);
    EXPECT_TRUE(barista->tersedia);
    EXPECT_LT(Near(Destination(*barista), kHome), 0.01f);
    ASSERT_TRUE(r().RunUntil([&] { return Arrived(*barista); }, 20.0f));

    // A stack filled later does not send it on to the old customer.
    Give(*stack, {"Kopi", "Kopi", "Kopi", "Kopi", "Kopi"});
    r().Run(1.0f);
    EXPECT_LT(Near(Destination(*barista), kHome), 0.01f);
    // The order stays open, since ending the job this way serves nobody.
    EXPECT_TRUE(c.pesanKopi);
    EXPECT_TRUE(barista->tersedia);
}

} // namespace
} // namespace staff_test
