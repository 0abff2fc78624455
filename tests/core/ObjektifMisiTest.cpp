/*
 * Checks the tutorial's objectives: which one is set next, what it shows and visits, and how its
 * done flags survive a restart. A helper builds a four-objective scene with two purchasable zones,
 * three signs, a banner, a camera and the save service. Each call to start() loads that scene anew
 * over the same save folder, so a second call in a test acts as a relaunch. Completing an
 * objective only sets its flag; SetObjektif then picks the lowest open one, shows its objects,
 * queues its message and asks for camera visits.
 */
#include "core/ObjektifMisi.h"
#include "core/AktifasiKasir.h"
#include "core/ChangeCamera.h"
#include "core/GameVariable.h"
#include "core/NotifikasiSistem.h"
#include "core/SaveGame.h"
#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Physics.h"
#include "platform/Save.h"
#include "platform/TempFolder.h"
#include "platform/UI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Indexed by objective number, in the order in which the scene's objectives are listed.
const char* const kPesan[] = {"Bangun meja kasir", "Bangun PC", "Layani pelanggan", "Bersihkan PC"};

// A tutorial of four objectives: 0 asks for the cashier zone and a sign, 1 for the PC zone, 2 and 3
// for a sign each.
struct Tutorial {
    // These pointers belong to the scene built last. Each start() replaces them, so a pointer
    // copied before a restart must not be used after it.
    GameVariable* game = nullptr;
    ObjektifMisi* misi = nullptr;
    NotifikasiSistem* banner = nullptr;
    ChangeCamera* camera = nullptr;
    SaveGame* saveGame = nullptr;
    AktifasiKasir* zonaKasir = nullptr;
    AktifasiKasir* zonaPc = nullptr;
    GameObject* pc = nullptr;
    std::vector<GameObject*> signs;

    GameObject& object(int objective, int i) const {
        return *misi->isi[static_cast<size_t>(objective)].Objek[i];
    }
};

// Makes a purchasable zone with a trigger collider, a marker and the object it builds. That object
// is returned through the reference parameter, so passing t.pc fills the fixture's field directly.
AktifasiKasir& makeZone(Scene& s, const std::string& name, int price, GameObject*& built, Vector3 at) {
    GameObject& o = s.CreateObject(name);
    o.transform().setPosition(at);
    auto* box = o.AddComponent<BoxCollider>();
    box->isTrigger = true;
    auto* zone = o.AddComponent<AktifasiKasir>();
    zone->price = price;
    zone->triggerUi = &s.CreateObject("Marker", &o.transform());
    built = &s.CreateObject(name + "Build");
    zone->buildObj = built;
    return *zone;
}

void buildTutorial(Scene& s, Tutorial& t) {
    // Both services bring their own order constant. The scene has to apply it as the game does,
    // because the objectives depend on flags restored from the save.
    s.SetExecutionOrder<SaveGame>(SaveGame::kExecutionOrder);
    s.SetExecutionOrder<ObjektifMisi>(ObjektifMisi::kExecutionOrder);
    t.saveGame = s.CreateObject("SaveGame").AddComponent<SaveGame>();
    t.game = s.CreateObject("GameVariable").AddComponent<GameVariable>();

    GameObject& banner = s.CreateObject("Notifikasi");
    t.banner = banner.AddComponent<NotifikasiSistem>();
    t.banner->panelNotifikasi = &s.CreateObject("Panel", &banner.transform());
    t.banner->textNotifikasi = t.banner->panelNotifikasi->AddComponent<Text>();

    t.camera = s.CreateObject("ChangeCamera").AddComponent<ChangeCamera>();

    GameObject* kasirBuild = nullptr;
    t.zonaKasir = &makeZone(s, "ZonaKasir", 10, kasirBuild, {2, 0, 0});
    // The listener copies the game pointer, not the tutorial struct. The flag it sets lets a test
    // see whether the zone has provided what it sells.
    t.zonaKasir->onAktif.AddListener([g = t.game] { g->MejaKasirAktif = true; });
    t.zonaPc = &makeZone(s, "ZonaPc", 20, t.pc, {4, 0, 0});
    t.zonaPc->onAktif.AddListener([g = t.game] { g->PunyaDapur = true; });
    // The same struct is filled again at every start, so the signs of the previous scene have to
    // go first.
    t.signs.clear();
    for (int i = 0; i < 3; ++i)
        t.signs.push_back(&s.CreateObject("Sign" + std::to_string(i)));

    GameObject& misi = s.CreateObject("ObjektifMisi");
    t.misi = misi.AddComponent<ObjektifMisi>();
    t.misi->notifikasiSistem = t.banner;
    t.misi->changeCamera = t.camera;
    t.misi->panelPeringatan = &s.CreateObject("PanelPeringatan", &misi.transform());
    t.misi->panelPeringatan->SetActive(false);
    t.misi->buttonMulaiObjektif =
        s.CreateObject("ButtonMulai", &t.misi->panelPeringatan->transform()).AddComponent<Button>();
    // One flag for each of the four objectives below. This length is also the one that saved lists
    // are fitted to.
    t.misi->listObjektif->assign(4, false);
    t.misi->isi = {
        {kPesan[0], {&t.zonaKasir->gameObject(), t.signs[0]}},
        {kPesan[1], {&t.zonaPc->gameObject()}},
        {kPesan[2], {t.signs[1]}},
        {kPesan[3], {t.signs[2]}},
    };
    t.saveGame->objektifMisi = t.misi;
}

class ObjektifMisiTest : public ::testing::Test {
protected:
    void start() {
        // The old runner is destroyed before the new one is made. Plain assignment would construct
        // the second while the first still exists.
        runner.reset();
        runner = std::make_unique<HeadlessRunner>();
        // Set before the load, which reads the save. The folder belongs to the fixture, so files
        // written by one run are found by the next.
        SaveLibrary::current().setFolder(folder.path());
        runner->Load([&](Scene& s) { buildTutorial(s, t); }, "Game");
        runner->Step();
    }
    void press() { t.misi->buttonMulaiObjektif->onClick.Invoke(); }
    // The places queued for a visit and not yet shown.
    std::vector<std::string> queued() const {
        std::vector<std::string> names;
        for (const auto& place : t.camera->antrianGantiKamera)
            names.push_back(place->name());
        return names;
    }
    std::vector<bool> flags() const { return *t.misi->listObjektif; }
    // Reports the first object of each objective. Objective 0 has a second one, the sign, which
    // the tests check separately.
    std::vector<bool> shown() const {
        std::vector<bool> out;
        for (const auto& objektif : t.misi->isi)
            out.push_back(objektif.Objek.front()->activeSelf());
        return out;
    }

    // Declared before the runner and therefore destroyed after it, so the folder still exists
    // while the last scene shuts down.
    TempFolder folder;
    std::unique_ptr<HeadlessRunner> runner;
    Tutorial t;
};

using Flags = std::vector<bool>;
using Names = std::vector<std::string>;

TEST_F(ObjektifMisiTest, ANewGameHidesEveryObjectiveAndOffersToStart) {
    start();
    EXPECT_EQ(shown(), (Flags{false, false, false, false}));
    EXPECT_FALSE(t.signs[0]->activeSelf());
    // The start panel appears about one second after loading, and the two runs check just before
    // and just after that moment.
    runner->Run(0.9f);
    EXPECT_FALSE(t.misi->panelPeringatan->activeSelf());
    runner->Run(0.1f);
    EXPECT_TRUE(t.misi->panelPeringatan->activeSelf());

    t.camera->Change(t.signs[2]->transform()); // something queued before, so nothing is dropped
    press();
    EXPECT_EQ(t.banner->_antrianNotifikasi.back(), kPesan[0]);
    EXPECT_TRUE(t.zonaKasir->gameObject().activeSelf());
    EXPECT_TRUE(t.signs[0]->activeSelf());
    EXPECT_FALSE(t.zonaPc->gameObject().activeSelf());
    // Both objects are visited: the zone is not bought, the sign carries no zone.
    EXPECT_EQ(queued(), (Names{"Sign2", "ZonaKasir", "Sign0"}));
    // The message waits in the queue until the banner service's next frame takes it and writes the
    // text.
    runner->Step();
    EXPECT_EQ(t.banner->textNotifikasi->text, kPesan[0]);
}

TEST_F(ObjektifMisiTest, ObjectivesCompletedOutOfOrderStillSetTheLowestOpenOne) {
    start();
    struct Step {
        int complete;
        const char* pesan; // set by SetObjektif afterwards; null: nothing is set
        // Completing 2 first leaves 0 as the lowest open objective. After 0 and 1 are done, 2 is
        // skipped and 3 is set. Indexes 9 and -1 change no flag and only log a warning. Once all
        // four are done, nothing more is set.
        Flags flagsAfter;
    } steps[] = {
        {2, kPesan[0], {false, false, true, false}}, {0, kPesan[1], {true, false, true, false}},
        {9, kPesan[1], {true, false, true, false}},  {-1, kPesan[1], {true, false, true, false}},
        {1, kPesan[3], {true, true, true, false}},   {3, nullptr, {true, true, true, true}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.complete);
        // Different messages in between, so the banner's repeat filter takes every one.
        t.banner->ShowNotifikasi("-");
        t.camera->Change(t.signs[2]->transform());
        // Counted after the filler message and visit, so the last row can show that SetObjektif
        // added nothing to either queue.
        const auto queuedBefore = t.banner->_antrianNotifikasi.size();
        const auto visitsBefore = t.camera->antrianGantiKamera.size();
        t.misi->CompletedObjektif(s.complete);
        EXPECT_EQ(flags(), s.flagsAfter);
        t.misi->SetObjektif();
        if (s.pesan) {
            EXPECT_EQ(t.banner->_antrianNotifikasi.back(), s.pesan);
        } else {
            EXPECT_EQ(t.banner->_antrianNotifikasi.size(), queuedBefore);
            EXPECT_EQ(t.camera->antrianGantiKamera.size(), visitsBefore);
        }
    }
    EXPECT_TRUE(runner->log().Contains("no objective 9", LogLevel::Warning));
    EXPECT_TRUE(runner->log().Contains("no objective -1", LogLevel::Warning));
}

TEST_F(ObjektifMisiTest, CompletingShowsAndHidesNothing) {
    start();
    // Completing alone must leave the scene as it is. Objects change only when an objective is set
    // or when a scene starts.
    t.misi->CompletedObjektif(0);
    t.misi->CompletedObjektif(2);
    runner->Step();
    EXPECT_EQ(shown(), (Flags{false, false, false, false}));
}

TEST_F(ObjektifMisiTest, ShowObjektifSetsAfterItsDelay) {
    start();
    t.misi->CompletedObjektif(3);
    // The argument is a delay in seconds, not an objective number: objective 0 is still the lowest
    // open one, and it is the one set.
    t.misi->ShowObjektif(2);
    runner->Run(1.9f);
    EXPECT_FALSE(t.signs[0]->activeSelf());
    runner->Run(0.2f);
    EXPECT_TRUE(t.signs[0]->activeSelf());
    EXPECT_EQ(t.banner->textNotifikasi->text, kPesan[0]);
}

TEST_F(ObjektifMisiTest, DoneFlagsComeBackBeforeAnyStartStep) {
    start();
    t.misi->CompletedObjektif(0);
    t.misi->CompletedObjektif(2);
    t.saveGame->Save();

    start();
    EXPECT_EQ(flags(), (Flags{true, false, true, false}));
    // Objects of done objectives are shown at start, the others hidden.
    EXPECT_EQ(shown(), (Flags{true, false, true, false}));
    EXPECT_TRUE(t.signs[0]->activeSelf());
    // With 0 and 2 restored as done, the lowest open objective is 1.
    t.misi->SetObjektif();
    EXPECT_EQ(t.banner->_antrianNotifikasi.back(), kPesan[1]);
}

TEST_F(ObjektifMisiTest, SavedListsOfAnotherLengthFitTheScenesList) {
    struct Case {
        const char* saved;
        Flags flags;
    } cases[] = {
        {"[true, false, true, false, true, true]", {true, false, true, false}},
        {"[true, true]", {true, true, false, false}},
        {"[]", {false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        // Written before start(), because the load reads it. The outer key is the object's name
        // and the inner one the component's.
        folder.write("AutoSave.es3",
                     std::string(R"({"objects": {"ObjektifMisi": {"ObjektifMisi": {"listSaveObjektif": )") +
                         c.saved + "}}}}");
        start();
        EXPECT_EQ(flags(), c.flags);
        EXPECT_EQ(shown(), c.flags);
    }
}

TEST_F(ObjektifMisiTest, TheSavedListIsTheLiveListOnlyAfterTheHandOver) {
    start();
    // Done flags live in one list and are saved from another. Until KetikaSaveObjektif joins them,
    // a completed objective does not reach the saved list, so the direct write below loses it.
    t.misi->CompletedObjektif(1);
    // A write before the first hand-over stores the flags as loaded.
    ASSERT_TRUE(SceneSaver::SaveAll(runner->scene(), SaveGame::kFile));
    start();
    EXPECT_EQ(flags(), (Flags{false, false, false, false}));

    // The earlier completion was lost in the restart, so it is repeated. Objective 3 is completed
    // after the hand-over with no second call, and it still reaches the file because both names
    // now refer to one list.
    t.misi->CompletedObjektif(1);
    t.misi->KetikaSaveObjektif();
    t.misi->CompletedObjektif(3);
    // Later writes hold the flags reached since the hand-over.
    ASSERT_TRUE(SceneSaver::SaveAll(runner->scene(), SaveGame::kFile));
    start();
    EXPECT_EQ(flags(), (Flags{false, true, false, true}));
}

TEST_F(ObjektifMisiTest, ABoughtZoneIsShownButNotVisited) {
    start();
    // The zone is put straight into its bought state, with the flag set and the price fully paid,
    // and saved that way.
    t.zonaKasir->aktif = true;
    t.zonaKasir->currentPrice = t.zonaKasir->price;
    t.saveGame->Save();

    start();
    t.camera->Change(t.signs[2]->transform());
    press();
    EXPECT_TRUE(t.zonaKasir->gameObject().activeSelf());
    // The queue skips the bought zone, since there is nothing left to buy there, but still takes
    // the sign of the same objective.
    EXPECT_EQ(queued(), (Names{"Sign2", "Sign0"}));
}

TEST_F(ObjektifMisiTest, ABoughtZoneOfAnOpenObjectiveStillProvidesFromTheStart) {
    start();
    t.zonaPc->aktif = true;
    t.zonaPc->currentPrice = t.zonaPc->price;
    t.saveGame->Save();

    start();
    // Steps are needed because the zone's effects are checked after the start, while the zone
    // object itself stays hidden with objective 1.
    runner->Step(2);
    // Hidden with its objective, yet what it provides is there.
    EXPECT_FALSE(t.zonaPc->gameObject().activeSelf());
    EXPECT_TRUE(t.game->PunyaDapur);
    EXPECT_TRUE(t.pc->activeSelf());
    EXPECT_FALSE(t.game->MejaKasirAktif);

    // Completing objective 0 makes 1 the lowest open one, so setting it shows the bought zone.
    // What the zone provides must still be there afterwards.
    t.misi->CompletedObjektif(0);
    t.misi->SetObjektif();
    runner->Step(2);
    EXPECT_TRUE(t.zonaPc->gameObject().activeSelf());
    EXPECT_TRUE(t.game->PunyaDapur);
    EXPECT_TRUE(t.pc->activeSelf());
}

TEST(ObjektifMisiDuplicate, ASecondServiceDestroysItselfButStillRestores) {
    HeadlessRunner r;
    ObjektifMisi* first = nullptr;
    ObjektifMisi* second = nullptr;
    r.Load([&](Scene& s) {
        first = s.CreateObject("First").AddComponent<ObjektifMisi>();
        second = s.CreateObject("Second").AddComponent<ObjektifMisi>();
        for (ObjektifMisi* m : {first, second}) {
            m->listObjektif->assign(2, false);
            *m->listSaveObjektif = {false, true};
        }
    });
    EXPECT_EQ(ObjektifMisi::Instance.get(), first);
    // The second service has already lost the instance role but still restores its flags. Its
    // object is checked as gone only after the step.
    EXPECT_EQ(*second->listObjektif, (Flags{false, true}));
    r.Step();
    EXPECT_FALSE(r.scene().Find("Second"));
}

} // namespace
