/*
 * Drives customers through five needs, sleeping, smoking and orders for coffee, cola and noodles,
 * and checks how each begins, who is called, how it ends and what it pays. Load builds a café with
 * its managers, a player and a guard; Customer or WithNeed then adds a customer, and Start rolls a
 * need with its chance set to certain. From there the player, the guard's reprimand, a barista's
 * hand-over or the countdown ends the need while simulated time is stepped. Results are read from
 * the customer's flags and bubble, the camera and staff queues, and the money and experience
 * granted.
 */
#include "core/AudioManager.h"
#include "core/ChangeCamera.h"
#include "core/LevelSistem.h"
#include "core/PlayerPickup.h"
#include "simulation/CafeTestScene.h"
#include "staff/KaryawanKopi.h"
#include "staff/KaryawanKopiPickup.h"
#include "staff/ManagerKaryawanKopi.h"
#include "staff/ManagerKaryawanSecurity.h"

#include "platform/Audio.h"
#include "platform/Headless.h"
#include "platform/UI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
using namespace cafe_test;

namespace {

const Vector3 kAt(2, 0, 2);
// Far enough from kAt that a player standing here is not at the customer.
const Vector3 kAway(15, 0, 15);
const Vector3 kHead(0, 1.8f, 0.1f);
// The three full times differ, so a countdown that started from the wrong one would show in the
// numbers.
constexpr float kWaktuBangunin = 3;
constexpr float kWaktuRokok = 2;
constexpr float kWaktuPesanan = 10;

enum class Need { Tidur, Rokok, Kopi, Cola, Mie };

// The names serve both as trace text and as the object names of the indicators.
const char* NameOf(Need n) {
    switch (n) {
    case Need::Tidur:
        return "asleep";
    case Need::Rokok:
        return "smoking";
    case Need::Kopi:
        return "coffee";
    case Need::Cola:
        return "cola";
    case Need::Mie:
        return "noodles";
    }
    return "";
}

// FlagOf, IndicatorOf and FillOf map a need to the customer's matching fields, so one test body
// can run over several needs. A new Need has to be added to all three, because a value without a
// case falls through to the sleeping fields.
bool& FlagOf(NpcPelanggan& c, Need n) {
    switch (n) {
    case Need::Tidur:
        return c.tidur;
    case Need::Rokok:
        return c.rokok;
    case Need::Kopi:
        return c.pesanKopi;
    case Need::Cola:
        return c.pesanCola;
    case Need::Mie:
        return c.pesanMie;
    }
    return c.tidur;
}

// Returns the Ref itself and not the object, because CustomerWithBubble assigns the new indicator
// through it.
Ref<GameObject>& IndicatorOf(NpcPelanggan& c, Need n) {
    switch (n) {
    case Need::Tidur:
        return c.indikatorTidur;
    case Need::Rokok:
        return c.indikatorRokok;
    case Need::Kopi:
        return c.indikatorKopi;
    case Need::Cola:
        return c.indikatorCola;
    case Need::Mie:
        return c.indikatorMie;
    }
    return c.indikatorTidur;
}

Ref<Image>& FillOf(NpcPelanggan& c, Need n) {
    switch (n) {
    case Need::Tidur:
        return c.imageDurasiTidur;
    case Need::Rokok:
        return c.imageDurasiRokok;
    case Need::Kopi:
        return c.imageDurasiPesanKopi;
    case Need::Cola:
        return c.imageDurasiPesanCola;
    case Need::Mie:
        return c.imageDurasiPesanMie;
    }
    return c.imageDurasiTidur;
}

// Both the building of the bubble and the check of it loop over this list. A need missing here
// would get no indicator and would go unchecked by ExpectBubble.
const Need kAllNeeds[] = {Need::Tidur, Need::Rokok, Need::Kopi, Need::Cola, Need::Mie};

// At 1000 samples a second, a clip of 30 s is 30000 zeros.
AudioClipPtr Silence(const char* name, float seconds) {
    return AudioClip::Create(name, std::vector<float>(static_cast<size_t>(seconds * 1000), 0.0f), 1000);
}

// The customer template with its need bubble: a canvas root, one indicator with a fill bar per need,
// a head point and the smoke template.
Prefab CustomerWithBubble() {
    // The lambda builds a new bubble for each customer, so customers never share an indicator or a
    // fill bar.
    return Prefab{"NpcPelanggan", [](Scene& s) -> GameObject& {
                      GameObject& o = CustomerTemplate().build(s);
                      NpcPelanggan& c = *o.GetComponent<NpcPelanggan>();
                      GameObject& root = s.CreateObject("Canvas", &o.transform());
                      c.canvasss = root.AddComponent<Canvas>();
                      c.canvasss->renderMode = Canvas::RenderMode::WorldSpace;
                      c.canvas = &root;
                      for (Need n : kAllNeeds) {
                          GameObject& indikator = s.CreateObject(NameOf(n), &root.transform());
                          IndicatorOf(c, n) = &indikator;
                          FillOf(c, n) = s.CreateObject("Fill", &indikator.transform()).AddComponent<Image>();
                          // Indicators and canvas root start switched off, so whatever shows later
                          // was opened by the customer.
                          indikator.SetActive(false);
                      }
                      root.SetActive(false);
                      GameObject& head = s.CreateObject("Head", &o.transform());
                      head.transform().setLocalPosition(kHead);
                      c.headPos = &head;
                      c.templatePartikelRokok =
                          Prefab{"Smoke", [](Scene& s2) -> GameObject& { return s2.CreateObject("Smoke"); }};
                      // The times are set on the template's object before it starts; a test that
                      // needs another value overrides it through the callback of Customer.
                      c.waktuBangunin = kWaktuBangunin;
                      c.waktuBanguninRokok = kWaktuRokok;
                      c.waktuNungguPesanan = kWaktuPesanan;
                      return o;
                  }};
}

// Stands in for the guard: the reprimand runs on the guard's own object, as the guard's job does.
class Penjaga : public Component {};

// Each test calls Load before anything else. The raw pointers below point into the current scene
// and are filled again by each Load; customers, handles and pointers kept from an earlier Load are
// no longer valid after it.
class Needs : public ::testing::Test {
protected:
    void Load(uint64_t seed = 1) {
        // The assignment on its own would build the new runner before releasing the old one, so
        // two worlds would exist for a moment.
        r.reset(); // one World at a time
        r = std::make_unique<HeadlessRunner>(seed);
        r->Load([this](Scene& s) {
            AddFloor(s);
            services.Build(s);
            level = s.CreateObject("LevelSistem").AddComponent<LevelSistem>();
            // Far off, so no level is gained while a test counts experience.
            level->defaultThreshold = 100000;
            level->currentLevel = 2;

            GameObject& sound = s.CreateObject("AudioManager");
            audio = sound.AddComponent<AudioManager>();
            fx2 = s.CreateObject("Fx2").AddComponent<AudioSource>();
            audio->audioSourceFx2 = fx2;
            // The clip outlasts the time a test lets it play, so a sound that has stopped was
            // stopped on purpose and did not simply run out. Its name is what the sound check
            // compares.
            audio->listFx = {Silence("build", 30.0f)};

            camera = s.CreateObject("ChangeCamera").AddComponent<ChangeCamera>();
            camera->tempatKopi = &Place(s, "TempatKopi", Vector3(-10, 0, 0));
            camera->tempatCola = &Place(s, "TempatCola", Vector3(-10, 0, 4));
            camera->tempatMie = &Place(s, "TempatMie", Vector3(-10, 0, 8));

            kopi = s.CreateObject("ManagerKaryawanKopi").AddComponent<ManagerKaryawanKopi>();
            security = s.CreateObject("ManagerKaryawanSecurity").AddComponent<ManagerKaryawanSecurity>();

            GameObject& p = Place(s, "Player", kAway);
            p.setTag("Player");
            auto* mover = p.AddComponent<CharacterController>();
            mover->radius = 0.3f;
            mover->height = 2.0f;
            // A height of 2 with the centre at 1 puts the player's feet at its origin, so setting
            // the position puts it on the floor.
            mover->center = Vector3(0, 1, 0);
            GameObject& backpack = s.CreateObject("Backpack", &p.transform());
            backpack.transform().setLocalPosition(Vector3(0, 1, -0.3f));
            stack = p.AddComponent<PlayerPickup>();
            stack->backpack = &backpack;
            stack->gameVariable = services.gameVariable;
            stack->audioManager = audio;
            player = &p;

            GameObject& g = Place(s, "Penjaga", Vector3(-5, 0, -5));
            penjaga = g.AddComponent<Penjaga>();
        });
        r->Step();
    }

    // A customer made from the template; `before` sets its values before it starts.
    NpcPelanggan& Customer(Vector3 at = kAt, const std::function<void(NpcPelanggan&)>& before = {}) {
        GameObject& o = r->scene().Instantiate(CustomerWithBubble(), at, Quat::Identity());
        NpcPelanggan& c = *o.GetComponent<NpcPelanggan>();
        if (before) before(c);
        r->Step();
        return c;
    }

    // Puts the customer into the need, as the cashier or the station asks for it.
    void Start(NpcPelanggan& c, Need n) {
        // A chance of 100 takes luck out of the roll, and the ownership flags decide what can be
        // ordered. These flags belong to the café, so they stay set for customers made later in
        // the same test.
        GameVariable& gv = *services.gameVariable;
        switch (n) {
        case Need::Tidur:
            c.chanceTidur = 100;
            c.IsTidur();
            break;
        case Need::Rokok:
            c.chanceRokok = 100;
            c.IsRokok();
            break;
        case Need::Kopi:
            gv.PunyaDapur = true;
            // With cola not on sale, a drink roll can only end in coffee.
            gv.PunyaCola = false;
            c.chancePesanKopi = 100;
            c.IsPesanKopi();
            break;
        case Need::Cola:
            c.chancePesanKopi = 100;
            // A drink roll gives cola one time in two; take the first customer's that does.
            gv.PunyaDapur = true;
            gv.PunyaCola = true;
            c.IsPesanKopi();
            break;
        case Need::Mie:
            gv.PunyaMie = true;
            c.chancePesanMie = 100;
            c.IsPesanMie();
            break;
        }
    }

    // A customer in the need. For cola, a customer that ordered coffee instead is sent away, and
    // what its order asked of the camera and the baristas is taken back.
    NpcPelanggan& WithNeed(Need n, Vector3 at = kAt) {
        // The needs other than cola succeed on the first try. Cola comes up in about half of the
        // tries, so forty failures in a row are practically ruled out.
        for (int tries = 0; tries < 40; ++tries) {
            const size_t visits = camera->antrianGantiKamera.size();
            const Ref<GameObject> lastVisit = camera->currentTransform;
            const int jumlahKopi = camera->jumlahTempatKopi;
            const size_t queued = kopi->antrianPesananKopi.size();
            NpcPelanggan& c = Customer(at);
            Start(c, n);
            if (FlagOf(c, n)) return c;
            // New entries go to the end, so cutting the lists back to their old length removes
            // what the failed try added and keeps earlier orders. Without this the tests that
            // count queue entries and visits would also see the unwanted coffee orders.
            camera->antrianGantiKamera.resize(visits);
            camera->currentTransform = lastVisit;
            camera->jumlahTempatKopi = jumlahKopi;
            kopi->antrianPesananKopi.resize(queued);
            kopi->antrianId.resize(queued);
            // The step after the destroy clears the spot before the next customer is made there.
            Destroy(&c.gameObject());
            r->Step();
        }
        ADD_FAILURE() << "no customer took the need " << NameOf(n);
        // The failure is already recorded; a customer is still returned because the function has
        // to give a reference.
        return Customer(at);
    }

    void StandAt(const NpcPelanggan& c) { player->transform().setPosition(c.transform().position()); }
    void WalkAway() { player->transform().setPosition(kAway); }

    // An item placed on the player's stack.
    void Carry(const std::string& tag) {
        GameObject& item = Place(r->scene(), tag, kAway);
        item.setTag(tag);
        // Picking up is called directly, so neither the item nor the player has to move. The order
        // of the Carry calls is the order in which Carried lists the items.
        stack->Pickup(item);
        r->Step();
    }
    std::vector<std::string> Carried() const {
        std::vector<std::string> tags;
        // Skips entries whose object has been destroyed but not yet taken off the list.
        for (auto& item : stack->listItemPickup)
            if (item) tags.push_back(item->tag());
        return tags;
    }

    // Money paid out: piles still lying or flying, and what the wallet took (every pile doubled).
    float Paid() const {
        // A pile of 25 counts as 25 while it lies there. Once collected it has added 50 to the
        // wallet, and half of that is 25 again, so the sum does not depend on whether the player
        // has picked it up yet.
        float sum = services.gameVariable->coin / 2.0f;
        for (Coin3D* pile : r->scene().FindObjectsOfType<Coin3D>())
            sum += static_cast<float>(pile->ammount);
        return sum;
    }
    // Experience granted (every amount counts twice).
    float Exp() const { return level->currentProgress / 2.0f; }

    // Reads the object's own switch and ignores its parents, so an indicator left on under a
    // hidden canvas still counts as shown. ExpectBubble therefore checks the canvas and the
    // indicators separately.
    static bool Shown(const Ref<GameObject>& o) { return o && o->activeSelf(); }
    // The bubble and exactly this need's indicator are showing (none at all for an empty list).
    void ExpectBubble(NpcPelanggan& c, std::vector<Need> open) {
        EXPECT_EQ(Shown(c.canvas), !open.empty());
        for (Need n : kAllNeeds) {
            const bool want = std::find(open.begin(), open.end(), n) != open.end();
            EXPECT_EQ(Shown(IndicatorOf(c, n)), want) << NameOf(n);
        }
    }

    std::vector<GameObject*> Visits() const {
        std::vector<GameObject*> v;
        for (auto& place : camera->antrianGantiKamera)
            v.push_back(place.get());
        return v;
    }
    // Called before an order so that Visits afterwards holds only what that order asked for.
    void ForgetVisits() {
        camera->antrianGantiKamera.clear();
        camera->currentTransform = nullptr;
    }

    std::unique_ptr<HeadlessRunner> r;
    Services services;
    LevelSistem* level = nullptr;
    AudioManager* audio = nullptr;
    AudioSource* fx2 = nullptr;
    ChangeCamera* camera = nullptr;
    ManagerKaryawanKopi* kopi = nullptr;
    ManagerKaryawanSecurity* security = nullptr;
    GameObject* player = nullptr;
    PlayerPickup* stack = nullptr;
    Penjaga* penjaga = nullptr;
};

TEST_F(Needs, OnlyFromLevelTwoDoesACustomerFallAsleepOrSmoke) {
    struct Case {
        int level;
        float chance;
        bool falls;
    };
    // The first two rows fail for one reason each, too low a level and a chance of zero; the last
    // two have both in order.
    const Case cases[] = {{1, 100, false}, {2, 0, false}, {2, 100, true}, {5, 100, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE("level " + std::to_string(k.level) + ", chance " + std::to_string(k.chance));
        Load();
        level->currentLevel = k.level;
        for (int i = 0; i < 10; ++i) {
            // The ten customers stand 1.5 apart, from -8 to 5.5, so they do not overlap.
            NpcPelanggan& c = Customer(Vector3(-8.0f + 1.5f * static_cast<float>(i), 0, 6));
            c.chanceTidur = k.chance;
            c.chanceRokok = k.chance;
            c.IsTidur();
            EXPECT_EQ(c.tidur, k.falls);
            // Cleared by hand so that the smoking roll meets a customer without a need; the same
            // customer can then serve both rolls.
            c.tidur = false;
            c.IsRokok();
            EXPECT_EQ(c.rokok, k.falls);
            EXPECT_EQ(Shown(c.canvas), k.falls);
        }
        if (!k.falls) {
            EXPECT_TRUE(Visits().empty());
        }
    }
}

TEST_F(Needs, FallingAsleepOrSmokingShowsItsBubbleAndCallsTheGuardOrElseTheCamera) {
    for (Need n : {Need::Tidur, Need::Rokok}) {
        for (bool guardHired : {false, true}) {
            SCOPED_TRACE(std::string(NameOf(n)) + (guardHired ? ", a guard hired" : ", no guard"));
            Load();
            services.gameVariable->KaryawanSecurity = guardHired;
            NpcPelanggan& c = Customer();
            Start(c, n);
            ASSERT_TRUE(FlagOf(c, n));
            ExpectBubble(c, {n});
            // A full bar and a full countdown show that the need has begun but nothing has run
            // down yet.
            EXPECT_EQ(FillOf(c, n)->fillAmount(), 1.0f);
            EXPECT_EQ(n == Need::Tidur ? c.currentWaktuBangunin : c.currentWaktuBanguninRokok,
                      n == Need::Tidur ? kWaktuBangunin : kWaktuRokok);

            if (guardHired) {
                ASSERT_EQ(security->antrianTugas.size(), 1u);
                EXPECT_EQ(security->antrianTugas.front().get(), &c.gameObject());
                ASSERT_EQ(security->antrianId.size(), 1u);
                // The guard's task list and id list run in parallel, and the customer keeps the
                // same id, which ties the queue entry to it.
                EXPECT_EQ(security->antrianId.front(), c.karyawanSecurityId);
                EXPECT_EQ(c.karyawanSecurityId.size(), 8u);
                EXPECT_TRUE(Visits().empty());
            } else {
                EXPECT_TRUE(security->antrianTugas.empty());
                EXPECT_TRUE(c.karyawanSecurityId.empty());
                // Without a guard the camera is sent to the customer and nobody is queued; with
                // one it is the other way round.
                EXPECT_EQ(Visits(), (std::vector<GameObject*>{&c.gameObject()}));
            }
            EXPECT_TRUE(kopi->antrianPesananKopi.empty());

            // Smoke rises from the head and goes along with the customer.
            if (n == Need::Rokok) {
                ASSERT_TRUE(c.partikelRokok);
                EXPECT_EQ(c.partikelRokok->transform().parent(), &c.transform());
                EXPECT_LT(
                    glm::distance(c.partikelRokok->transform().position(), c.headPos->transform().position()),
                    1e-4f);
                EXPECT_LT(glm::distance(c.partikelRokok->transform().eulerAngles(), Vector3(0)), 1e-3f);
                const Vector3 from = c.partikelRokok->transform().position();
                // No frame is stepped between the move and the check: the smoke follows because it
                // is a child of the customer.
                c.transform().setPosition(c.transform().position() + Vector3(1, 0, 0));
                EXPECT_LT(glm::distance(c.partikelRokok->transform().position(), from + Vector3(1, 0, 0)),
                          1e-4f);
            } else {
                EXPECT_FALSE(c.partikelRokok);
            }
        }
    }
}

TEST_F(Needs, WakingAndStoppingSmokingRunOnlyWhileThePlayerStandsThere) {
    struct Case {
        Need need;
        float full;
        // A pointer to member lets the same steps check either countdown.
        float NpcPelanggan::*countdown;
    };
    const Case cases[] = {{Need::Tidur, kWaktuBangunin, &NpcPelanggan::currentWaktuBangunin},
                          {Need::Rokok, kWaktuRokok, &NpcPelanggan::currentWaktuBanguninRokok}};
    for (const Case& k : cases) {
        SCOPED_TRACE(NameOf(k.need));
        Load();
        NpcPelanggan& c = Customer();
        Start(c, k.need);
        // A copy of the Ref, because the customer's own one no longer leads to the smoke once the
        // smoking ends. For a sleeping customer it is empty from the start.
        const Ref<GameObject> smoke = c.partikelRokok;

        // Nobody there: the need never ends by itself.
        r->Run(5);
        EXPECT_TRUE(FlagOf(c, k.need));
        EXPECT_EQ(c.*k.countdown, k.full);
        EXPECT_FALSE(fx2->isPlaying());

        // A second at the customer, with the sound going.
        StandAt(c);
        r->Run(1);
        // Sleeping goes from 3 to 2 and its bar to two thirds; smoking goes from 2 to 1 and its
        // bar to a half.
        EXPECT_NEAR(c.*k.countdown, k.full - 1, 0.05f);
        EXPECT_NEAR(FillOf(c, k.need)->fillAmount(), (k.full - 1) / k.full, 0.02f);
        EXPECT_TRUE(fx2->isPlaying());
        EXPECT_EQ(fx2->clip()->name(), "build");

        // Away for a while: the countdown holds its value.
        WalkAway();
        // Two frames let the customer notice that the player has left before the value is noted;
        // otherwise it could still drop once after being read.
        r->Step(2);
        const float held = c.*k.countdown;
        r->Run(4);
        EXPECT_EQ(c.*k.countdown, held);
        EXPECT_TRUE(FlagOf(c, k.need));
        EXPECT_EQ(Paid(), 0.0f);

        // Back again: only the rest is left to stand.
        StandAt(c);
        const double back = Time::timeAsDouble();
        ASSERT_TRUE(r->RunUntil([&] { return !FlagOf(c, k.need); }, k.full));
        // The time needed is what was held, about 2 s for sleeping and 1 s for smoking, and not
        // the full time again.
        EXPECT_NEAR(Time::timeAsDouble() - back, held, 0.1);
        EXPECT_FALSE(fx2->isPlaying()) << "the sound stops when the need ends";
        ExpectBubble(c, {});
        if (k.need == Need::Rokok) {
            EXPECT_FALSE(smoke) << "the smoke goes with the smoking";
        }
        EXPECT_FALSE(c.partikelRokok);

        // Standing on pays nothing more.
        r->Run(2);
        EXPECT_EQ(Paid(), 25.0f);
        EXPECT_EQ(Exp(), 3.0f);
    }
}

TEST_F(Needs, TheGuardAndThePlayerRunDownOneCountdownThatPaysOnce) {
    struct Who {
        const char* name;
        bool guard;
        bool player;
        float speed; // how many run the countdown down
    };
    const Who whos[] = {
        {"the guard", true, false, 1}, {"the player", false, true, 1}, {"both", true, true, 2}};
    for (Need n : {Need::Tidur, Need::Rokok}) {
        for (const Who& w : whos) {
            SCOPED_TRACE(std::string(NameOf(n)) + " ended by " + w.name);
            Load();
            NpcPelanggan& c = Customer();
            Start(c, n);
            const Ref<GameObject> smoke = c.partikelRokok;
            const float full = n == Need::Tidur ? kWaktuBangunin : kWaktuRokok;
            const double start = Time::timeAsDouble();
            RoutineHandle reprimand;
            // The routine belongs to the guard's object although the customer supplies its body,
            // so its life does not depend on the customer's.
            if (w.guard) reprimand = penjaga->StartCoroutine(c.DitegurSecurity());
            if (w.player) StandAt(c);

            ASSERT_TRUE(r->RunUntil([&] { return !FlagOf(c, n); }, full + 1));
            // Two at once each take off the frame's time, so 3 s of sleep are over in 1.5 s and 2
            // s of smoking in 1 s.
            EXPECT_NEAR(Time::timeAsDouble() - start, full / w.speed, 0.1);
            ExpectBubble(c, {});
            if (n == Need::Rokok) {
                EXPECT_FALSE(smoke);
            }
            // The player may be the one who ends the need, so the reprimand gets one more frame to
            // see it and finish.
            r->Step();
            EXPECT_FALSE(reprimand.running()) << "the reprimand ends once the need is over";

            // Whoever finished it, one pile of 25 and 3 experience, however long the player stays.
            r->Run(2);
            EXPECT_EQ(Paid(), 25.0f);
            EXPECT_EQ(Exp(), 3.0f);
            // A player at the customer would pick the pile up, so its number and place can be
            // checked only when the guard worked alone.
            if (!w.player) {
                auto piles = r->scene().FindObjectsOfType<Coin3D>();
                ASSERT_EQ(piles.size(), 1u);
                EXPECT_LT(FlatDistance(piles[0]->transform().position(), kAt), 0.01f);
            }
        }
    }
}

TEST_F(Needs, AReprimandOfACustomerNeitherAsleepNorSmokingEndsAtOnce) {
    Load();
    NpcPelanggan& c = Customer();
    RoutineHandle reprimand = penjaga->StartCoroutine(c.DitegurSecurity());
    // No frame is stepped before this check, so the routine must have run to its end within the
    // call that started it.
    EXPECT_FALSE(reprimand.running());
    EXPECT_EQ(Paid(), 0.0f);
}

TEST_F(Needs, AReprimandOfACustomerThatGoesAwayStopsWithoutTouchingIt) {
    Load();
    NpcPelanggan& c = Customer();
    Start(c, Need::Tidur);
    RoutineHandle reprimand = penjaga->StartCoroutine(c.DitegurSecurity());
    r->Run(1);
    // 1 s of the 3 s has gone by. The 3 s that follow would be enough to finish the countdown, so
    // a reprimand that went on would show up as a payment or as a routine still running.
    Destroy(&c.gameObject());
    r->Run(3);
    EXPECT_FALSE(reprimand.running());
    EXPECT_EQ(Paid(), 0.0f);
}

TEST_F(Needs, AnOrderNobodyServesLapsesWhenItsCountdownReachesZeroAndPaysNothing) {
    struct Case {
        float full;
        double lapsesAt; // seconds after the order
    };
    // The expected times fit a countdown in steps of a whole second, the first taken at once. 2.5
    // drops to 1.5, 0.5 and -0.5 at 0, 1 and 2 s, and the order lapses at 3 s. A start at zero or
    // below lapses without any waiting.
    const Case cases[] = {{kWaktuPesanan, 10}, {2.5f, 3}, {0, 0}, {-1, 0}};
    for (Need n : {Need::Kopi, Need::Cola, Need::Mie}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(NameOf(n)) + ", full time " + std::to_string(k.full));
            Load();
            NpcPelanggan* made = nullptr;
            // The full time is the template's; cola takes tries, so set it on every customer.
            for (int tries = 0; tries < 40 && !made; ++tries) {
                NpcPelanggan& c = Customer(kAt, [&](NpcPelanggan& x) { x.waktuNungguPesanan = k.full; });
                Start(c, n);
                // With a full time of zero or less the flag is already down again when Start
                // returns, so the first customer has to be accepted whatever it ordered.
                if (FlagOf(c, n) || k.full <= 0) {
                    made = &c;
                } else {
                    Destroy(&c.gameObject());
                    r->Step();
                }
            }
            ASSERT_NE(made, nullptr);
            NpcPelanggan& c = *made;
            if (k.lapsesAt == 0) {
                // Placed and lapsed within the order call itself (cola cannot be told from coffee
                // then).
                EXPECT_TRUE(!c.karyawanKopiId.empty() || !Visits().empty());
                // The check above proves that an order was placed, by the id given to it or by a
                // camera visit; this one shows that it is already over.
                EXPECT_FALSE(c.pesanKopi || c.pesanCola || c.pesanMie);
                ExpectBubble(c, {});
                continue;
            }
            const double placed = Time::timeAsDouble();
            if (k.full == kWaktuPesanan) {
                r->Run(2.5f);
                // After 2.5 s the steps at 0, 1 and 2 s have brought 10 down to 7, so the bar
                // stands at 0.7 and not at 0.75.
                EXPECT_NEAR(FillOf(c, n)->fillAmount(), 0.7f, 1e-4f);
            }
            // Stops just short of the lapse and then crosses it. For a lapse at 3 s the order must
            // still be open at about 2.95 s and be gone by about 3.05 s.
            while (Time::timeAsDouble() - placed < k.lapsesAt - 0.05)
                r->Step();
            EXPECT_TRUE(FlagOf(c, n));
            ExpectBubble(c, {n});
            r->Run(0.1f);
            EXPECT_FALSE(FlagOf(c, n));
            ExpectBubble(c, {});
            EXPECT_EQ(Paid(), 0.0f);
            EXPECT_EQ(Exp(), 0.0f);
        }
    }
}

TEST_F(Needs, ThePlayerServesAnOrderWithOneItemOfItsTagFromTheStack) {
    struct Case {
        Need need;
        const char* tag;
        const char* other;
        float coin;
    };
    const Case cases[] = {
        {Need::Kopi, "Kopi", "Cola", 10}, {Need::Cola, "Cola", "Mie", 10}, {Need::Mie, "Mie", "Kopi", 15}};
    for (const Case& k : cases) {
        SCOPED_TRACE(NameOf(k.need));
        Load();
        // The unwanted item goes on first and the ordered one twice. This shows both that the
        // right tag is picked out of the stack and that only one item of it is taken.
        Carry(k.other);
        Carry(k.tag);
        Carry(k.tag);
        NpcPelanggan& c = WithNeed(k.need);
        StandAt(c);
        r->Run(0.1f);
        EXPECT_FALSE(FlagOf(c, k.need));
        ExpectBubble(c, {});
        // One item of the tag is gone, the rest are still carried.
        r->Step(3);
        EXPECT_EQ(Carried(), (std::vector<std::string>{k.other, k.tag}));

        // Standing on gives nothing more away and pays nothing more.
        r->Run(2);
        EXPECT_EQ(Carried(), (std::vector<std::string>{k.other, k.tag}));
        EXPECT_EQ(Paid(), k.coin);
        EXPECT_EQ(Exp(), 2.0f);
    }
}

TEST_F(Needs, APlayerWithoutTheOrderedItemLeavesTheOrderOpen) {
    Load();
    Carry("Cola");
    Carry("Mie");
    NpcPelanggan& c = WithNeed(Need::Kopi);
    StandAt(c);
    // 2 s is well within the order's 10 s, so an order that closed here would have been served and
    // not lapsed.
    r->Run(2);
    EXPECT_TRUE(c.pesanKopi);
    ExpectBubble(c, {Need::Kopi});
    EXPECT_EQ(Carried(), (std::vector<std::string>{"Cola", "Mie"}));
    EXPECT_EQ(Paid(), 0.0f);
}

TEST_F(Needs, ANoodleOrderRightAfterAServedDrinkKeepsTheBubble) {
    Load();
    Carry("Kopi");
    NpcPelanggan& c = WithNeed(Need::Kopi);
    StandAt(c);
    ASSERT_TRUE(r->RunUntil([&] { return !c.pesanKopi; }, 1));
    // The player leaves before noodles are ordered, so the new order cannot be touched by someone
    // still standing there.
    WalkAway();
    // As the station does: noodles are asked for once the drink is over.
    services.gameVariable->PunyaMie = true;
    c.chancePesanMie = 100;
    c.IsPesanMie();
    ASSERT_TRUE(c.pesanMie);

    // The coffee's countdown ends within a second, and leaves the noodle order showing.
    r->Run(1.5f);
    // Drink and noodles share one canvas. If the end of the coffee's countdown closed the canvas
    // without looking at the newer order, the noodle bubble would vanish here.
    ExpectBubble(c, {Need::Mie});
    EXPECT_TRUE(c.pesanMie);

    // The noodle order keeps its own full countdown.
    r->Run(kWaktuPesanan - 2.0f);
    // 1.5 s and 8 s make 9.5 s since the order, so it is still open; one second later, at 10.5 s,
    // it has passed its 10 s.
    EXPECT_TRUE(c.pesanMie);
    r->Run(1.0f);
    EXPECT_FALSE(c.pesanMie);
    ExpectBubble(c, {});
}

// Adds a barista with a prepared load, so that the hand-over can be tried without the barista's
// own fetching and walking.
class BaristaHandOver : public Needs {
protected:
    // A barista carrying items of these tags, placed bottom first.
    KaryawanKopi& Barista(const std::vector<std::string>& tags, int currentPickup) {
        GameObject& b = Place(r->scene(), "KaryawanKopi", kAt + Vector3(1, 0, 0));
        b.setTag("KaryawanKopi");
        KaryawanKopi& barista = *b.AddComponent<KaryawanKopi>();
        KaryawanKopiPickup& pickup = *b.AddComponent<KaryawanKopiPickup>();
        // The barista's components get their first frame while it carries nothing; the items
        // follow afterwards.
        r->Step();
        for (const std::string& tag : tags) {
            GameObject& item = r->scene().CreateObject(tag, &b.transform());
            item.setTag(tag);
            pickup.ListItemKopi.emplace_back(&item);
        }
        // The count is set apart from the list, so a test can let the two disagree, as the case
        // with a count of 0 does.
        barista.currentPickup = currentPickup;
        return barista;
    }
    static std::vector<std::string> Tags(const KaryawanKopi& barista) {
        std::vector<std::string> tags;
        // What it carries: the placed items, then those waiting to be placed again after a restack.
        const KaryawanKopiPickup& stack = *barista.GetComponent<KaryawanKopiPickup>();
        for (auto& item : stack.ListItemKopi)
            if (item) tags.push_back(item->tag());
        for (auto& item : stack.listAntrian)
            if (item) tags.push_back(item->tag());
        return tags;
    }
};

TEST_F(BaristaHandOver, EndsWhicheverOrderIsPendingAndPaysFifteenForNoodlesTenOtherwise) {
    struct Case {
        Need need;
        const char* key;
        float coin;
    };
    const Case cases[] = {{Need::Kopi, "Kopi", 10}, {Need::Cola, "Cola", 10}, {Need::Mie, "Mie", 15}};
    for (const Case& k : cases) {
        SCOPED_TRACE(NameOf(k.need));
        Load();
        NpcPelanggan& c = WithNeed(k.need);
        // For coffee the load is Kopi, Cola, Kopi. Which of the two coffees goes can be told from
        // what is left: Cola, Kopi if the lower one went, Kopi, Cola if the upper one did.
        KaryawanKopi& barista = Barista({"Kopi", "Cola", k.key}, 3);

        RoutineHandle handOver = barista.StartCoroutine(c.DikasihBarista(barista, k.key));
        // Closing the order, paying and taking the item are checked before any frame is stepped,
        // so they must happen within the call that starts the routine.
        EXPECT_FALSE(c.pesanKopi || c.pesanCola || c.pesanMie);
        ExpectBubble(c, {});
        auto piles = r->scene().FindObjectsOfType<Coin3D>();
        ASSERT_EQ(piles.size(), 1u);
        EXPECT_EQ(static_cast<float>(piles[0]->ammount), k.coin);
        EXPECT_LT(FlatDistance(piles[0]->transform().position(), kAt), 0.01f);
        EXPECT_EQ(Exp(), 2.0f);
        // The first item of the key's tag, from the bottom, is the one handed over.
        const std::vector<std::string> left = std::string(k.key) == "Kopi"
                                                  ? std::vector<std::string>{"Cola", "Kopi"}
                                                  : std::vector<std::string>{"Kopi", "Cola"};
        EXPECT_EQ(Tags(barista), left);
        // The count has to drop together with the list, from 3 to 2.
        EXPECT_EQ(barista.currentPickup, 2);

        EXPECT_TRUE(handOver.running());
        r->Step();
        EXPECT_FALSE(handOver.running()) << "the hand-over lasts one frame";
        // The order's own countdown ends later without changing what was paid.
        r->Run(1.5f);
        ExpectBubble(c, {});
        EXPECT_EQ(Paid(), k.coin);
    }
}

TEST_F(BaristaHandOver, WithoutTheItemOrWithoutAnOpenOrderNothingChanges) {
    struct Case {
        const char* name;
        std::vector<std::string> carried;
        int currentPickup;
        bool orderOpen;
    };
    const std::vector<Case> cases = {
        {"no item of the tag", {"Cola", "Mie"}, 2, true},
        {"a count of 0", {"Kopi"}, 0, true},
        {"an order that lapsed as the barista came", {"Kopi"}, 1, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Load();
        NpcPelanggan& c = WithNeed(Need::Kopi);
        if (!k.orderOpen) {
            // With its countdown at zero the order lapses at the next whole second, so 1.5 s is
            // enough to wait.
            c.currentWaktuNungguPesanan = 0;
            ASSERT_TRUE(r->RunUntil([&] { return !c.pesanKopi; }, 1.5f));
        }
        KaryawanKopi& barista = Barista(k.carried, k.currentPickup);
        RoutineHandle handOver = barista.StartCoroutine(c.DikasihBarista(barista, "Kopi"));
        EXPECT_EQ(c.pesanKopi, k.orderOpen);
        if (k.orderOpen) {
            ExpectBubble(c, {Need::Kopi});
        } else {
            ExpectBubble(c, {});
        }
        // Nothing may be taken from a barista whose hand-over does not happen; load and count stay
        // as they were set.
        EXPECT_EQ(Tags(barista), k.carried);
        EXPECT_EQ(barista.currentPickup, k.currentPickup);
        r->Step();
        EXPECT_FALSE(handOver.running());
        EXPECT_EQ(Paid(), 0.0f);
        EXPECT_EQ(Exp(), 0.0f);
    }
}

TEST_F(Needs, CoffeeGoesToTheBaristasWhenOneIsHiredAndElseTheCameraShowsTheWay) {
    for (bool baristaHired : {false, true}) {
        SCOPED_TRACE(baristaHired ? "a barista hired" : "no barista");
        Load();
        services.gameVariable->KaryawanKopi = baristaHired;
        std::vector<NpcPelanggan*> ordered;
        for (int i = 0; i < 3; ++i) {
            // Clears the visits of the order before, so each comparison covers one order only.
            ForgetVisits();
            NpcPelanggan& c = WithNeed(Need::Kopi, Vector3(-6.0f + 2.0f * static_cast<float>(i), 0, 4));
            ordered.push_back(&c);
            if (baristaHired) {
                EXPECT_TRUE(Visits().empty());
                EXPECT_EQ(c.karyawanKopiId.size(), 8u);
            } else {
                // The customer every time, the coffee place the first two times of the save.
                std::vector<GameObject*> want = {&c.gameObject()};
                // The customer comes first and the place second. From the third order on only the
                // customer is visited, and the counter in ChangeCamera stays at 2.
                if (i < 2) want.push_back(camera->tempatKopi.get());
                EXPECT_EQ(Visits(), want) << "order " << i;
                EXPECT_TRUE(c.karyawanKopiId.empty());
            }
        }
        EXPECT_EQ(camera->jumlahTempatKopi, baristaHired ? 0 : 2);
        if (baristaHired) {
            ASSERT_EQ(kopi->antrianPesananKopi.size(), 3u);
            ASSERT_EQ(kopi->antrianId.size(), 3u);
            for (size_t i = 0; i < 3; ++i) {
                // The queue keeps the order in which customers asked, and the id at the same index
                // has to be the one the customer holds.
                EXPECT_EQ(kopi->antrianPesananKopi[i].get(), &ordered[i]->gameObject());
                EXPECT_EQ(kopi->antrianId[i], ordered[i]->karyawanKopiId);
            }
        } else {
            EXPECT_TRUE(kopi->antrianPesananKopi.empty());
        }
    }
}

TEST_F(Needs, ColaAndNoodleOrdersAlwaysQueueForABaristaAndShowTheirPlaceTwiceAndTheCustomerOnce) {
    struct Case {
        Need need;
        // Pointers to members pick each product's place and its visit counter, so cola and noodles
        // run through the same checks.
        Ref<GameObject> ChangeCamera::*tempat;
        int ChangeCamera::*jumlah;
    };
    const Case cases[] = {{Need::Cola, &ChangeCamera::tempatCola, &ChangeCamera::jumlahTempatCola},
                          {Need::Mie, &ChangeCamera::tempatMie, &ChangeCamera::jumlahTempatMie}};
    for (const Case& k : cases) {
        for (bool baristaHired : {false, true}) {
            SCOPED_TRACE(std::string(NameOf(k.need)) + (baristaHired ? ", a barista hired" : ", no barista"));
            Load();
            services.gameVariable->KaryawanKopi = baristaHired;
            for (int i = 0; i < 3; ++i) {
                const size_t queuedBefore = kopi->antrianPesananKopi.size();
                ForgetVisits();
                NpcPelanggan& c = WithNeed(k.need, Vector3(-6.0f + 2.0f * static_cast<float>(i), 0, 4));
                std::vector<GameObject*> want;
                // The first order shows the place and then the customer, the second only the
                // place, the third nothing. Coffee differs: there the customer is shown first, and
                // each time.
                if (i < 2) want.push_back((camera->*k.tempat).get());
                if (i < 1) want.push_back(&c.gameObject());
                EXPECT_EQ(Visits(), want) << "order " << i;
                // Exactly one new entry, even if WithNeed had to send coffee customers away first,
                // because it takes their entries back. The entry is expected without a hired
                // barista too.
                ASSERT_EQ(kopi->antrianPesananKopi.size(), queuedBefore + 1);
                EXPECT_EQ(kopi->antrianPesananKopi.back().get(), &c.gameObject());
                EXPECT_EQ(kopi->antrianId.back(), c.karyawanKopiId);
                EXPECT_EQ(c.karyawanKopiId.size(), 8u);
            }
            EXPECT_EQ(camera->*k.jumlah, 2);
        }
    }
}

TEST_F(Needs, DrinksNeedTheKitchenColaTakesHalfTheDrinkRollsAndNoodlesNeedOnlyNoodles) {
    struct Case {
        const char* name;
        bool dapur, cola, mie;
        float chanceKopi, chanceMie;
        int kopiMin, kopiMax, colaMin, colaMax, mieMin, mieMax; // out of 100 customers
    };
    const Case cases[] = {
        {"no kitchen", false, true, false, 100, 0, 0, 0, 0, 0, 0, 0},
        {"kitchen, coffee only", true, false, false, 100, 0, 100, 100, 0, 0, 0, 0},
        {"kitchen and cola", true, true, false, 100, 0, 35, 65, 35, 65, 0, 0},
        {"noodles without the kitchen", false, false, true, 100, 100, 0, 0, 0, 0, 100, 100},
        {"noodles not sold", true, false, false, 0, 100, 0, 0, 0, 0, 0, 0},
        {"noodles at chance 0", true, false, true, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Load(11);
        GameVariable& gv = *services.gameVariable;
        int kopiCount = 0, colaCount = 0, mieCount = 0;
        for (int i = 0; i < 100; ++i) {
            NpcPelanggan& c = Customer(Vector3(-18.0f + 0.36f * static_cast<float>(i), 0, -12));
            // The flags are set after this customer has started but stay on for those that follow,
            // whose chances rise when they come in. Writing the chances again below makes the roll
            // depend on the table alone.
            gv.PunyaDapur = k.dapur;
            gv.PunyaCola = k.cola;
            gv.PunyaMie = k.mie;
            // Set after the start, so what the café sells does not add to the chance here.
            c.chancePesanKopi = k.chanceKopi;
            c.chancePesanMie = k.chanceMie;
            c.IsPesanKopi();
            kopiCount += c.pesanKopi;
            colaCount += c.pesanCola;
            // Noodles are asked for only when no drink was ordered, so one customer never holds
            // both orders here.
            if (!c.pesanKopi && !c.pesanCola) {
                c.IsPesanMie();
                mieCount += c.pesanMie;
            }
            Destroy(&c.gameObject());
        }
        EXPECT_GE(kopiCount, k.kopiMin);
        EXPECT_LE(kopiCount, k.kopiMax);
        EXPECT_GE(colaCount, k.colaMin);
        EXPECT_LE(colaCount, k.colaMax);
        EXPECT_GE(mieCount, k.mieMin);
        EXPECT_LE(mieCount, k.mieMax);
    }
}

TEST_F(Needs, ChancesFollowWhatTheCafeOwnsWhenTheCustomerComesIn) {
    struct Case {
        const char* name;
        bool cola, mie, kasur, capit;
        float kopi, toilet;
        int kasurChance, capitChance;
    };
    // Template values: coffee 30, noodles 40, toilet 20, bed 10, claw machine 15.
    const Case cases[] = {
        {"nothing", false, false, false, false, 30, 20, 10, 15},
        {"cola", true, false, false, false, 40, 20, 10, 15},
        {"noodles raise coffee", false, true, false, false, 40, 20, 10, 15},
        {"cola and noodles", true, true, false, false, 50, 20, 10, 15},
        {"a bed raises the toilet", false, false, true, false, 30, 25, 10, 15},
        {"a claw machine raises bed and toilet", false, false, false, true, 30, 25, 15, 15},
        {"everything", true, true, true, true, 50, 30, 15, 15},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Load();
        GameVariable& gv = *services.gameVariable;
        const auto templateValues = [](NpcPelanggan& c) {
            c.chancePesanKopi = 30;
            c.chancePesanMie = 40;
            c.chanceKeToilet = 20;
            c.chanceKeKasur = 10;
            c.chanceKeMesinCapit = 15;
        };
        // One that came in before anything was built keeps its chances.
        NpcPelanggan& early = Customer(Vector3(-4, 0, 0), templateValues);
        gv.PunyaCola = k.cola;
        gv.PunyaMie = k.mie;
        gv.PunyaKasur = k.kasur;
        gv.PunyaMesinCapit = k.capit;
        NpcPelanggan& c = Customer(kAt, templateValues);

        EXPECT_EQ(c.chancePesanKopi, k.kopi);
        // Noodles have the same chance in each row; owning them raises coffee instead.
        EXPECT_EQ(c.chancePesanMie, 40.0f);
        EXPECT_EQ(c.chanceKeToilet, k.toilet);
        EXPECT_EQ(c.chanceKeKasur, k.kasurChance);
        EXPECT_EQ(c.chanceKeMesinCapit, k.capitChance);
        EXPECT_EQ(early.chancePesanKopi, 30.0f);
        EXPECT_EQ(early.chanceKeToilet, 20.0f);
        EXPECT_EQ(early.chanceKeKasur, 10);
    }
}

TEST_F(Needs, FacilityRollsSucceedWhenTheChanceIsNotBelowTheDraw) {
    struct Case {
        const char* name;
        // The toilet's chance is a float and the other two are whole numbers, so each case brings
        // its own setter.
        std::function<void(NpcPelanggan&, int)> set;
        std::function<bool(NpcPelanggan&)> roll;
    };
    const std::vector<Case> cases = {
        {"toilet", [](NpcPelanggan& c, int v) { c.chanceKeToilet = static_cast<float>(v); },
         [](NpcPelanggan& c) { return c.IsKetoilet(); }},
        {"bed", [](NpcPelanggan& c, int v) { c.chanceKeKasur = v; },
         [](NpcPelanggan& c) { return c.IsKeKasur(); }},
        {"claw machine", [](NpcPelanggan& c, int v) { c.chanceKeMesinCapit = v; },
         [](NpcPelanggan& c) { return c.IsKeMesinCapit(); }},
    };
    Load(5);
    // One customer takes all the rolls, 400 for each chance of each facility, so a roll that
    // succeeds must not change the ones after it.
    NpcPelanggan& c = Customer();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // chance -> how many of 400 rolls succeed, at least and at most.
        const struct {
            int chance, low, high;
        } chances[] = {{0, 0, 0}, {1, 0, 14}, {50, 160, 240}, {100, 400, 400}};
        for (const auto& ch : chances) {
            k.set(c, ch.chance);
            int hits = 0;
            for (int i = 0; i < 400; ++i)
                hits += k.roll(c);
            EXPECT_GE(hits, ch.low) << "chance " << ch.chance;
            EXPECT_LE(hits, ch.high) << "chance " << ch.chance;
        }
    }
}

} // namespace
