/*
 * Drives the built game scene through its bottom bar, its skill panels and one payment zone, and
 * checks what a purchase changes in the wallet, the stats and the labels. start() builds a new
 * runner on the fixture's folder and collects the bar, the game variables and the player's panels,
 * so a second call within a test acts as a restart that reads the earlier save. Pointers taken
 * before that call belong to a scene that is gone. Presses go through click(), which needs its
 * target on screen, so a test opens the tab that holds a button first.
 */
#include "core/AktifasiKasir.h"
#include "core/BottomNavigation.h"
#include "core/GameVariable.h"
#include "core/NavigasiSkill.h"
#include "core/ObjektifMisi.h"
#include "core/SaveGame.h"
#include "core/SkillPlayer.h"
#include "scenes/game/GameScene.h"
#include "staff/KaryawanBersihBersih.h"
#include "staff/KaryawanKopi.h"
#include "staff/KaryawanSecurity.h"
#include "staff/KaryawanTisu.h"
#include "staff/SkillKaryawanBersih2.h"
#include "staff/SkillKaryawanKopi.h"
#include "staff/SkillKaryawanSecurity.h"
#include "staff/SkillKaryawanTisu.h"

#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Save.h"
#include "platform/TempFolder.h"
#include "platform/UI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace engine;

namespace {

class SkillsScene : public ::testing::Test {
protected:
    void start() {
        // The old runner goes first, so that two games are never alive together.
        r.reset();
        r = std::make_unique<HeadlessRunner>();
        SaveLibrary::current().setFolder(folder.path());
        r->Load(scenes::BuildGameScene, "Game");
        r->Step();
        nav = BottomNavigation::Instance.get();
        ASSERT_NE(nav, nullptr);
        game = GameVariable::Instance.get();
        // Hidden panels are included, since their tab is closed at start. The skill's enum value
        // is the index, so it must stay within 0 to 2.
        for (SkillPlayer* p : r->scene().FindObjectsOfType<SkillPlayer>(true))
            panels[static_cast<size_t>(p->thisPlayerSkill)] = p;
    }
    // A press and release at the middle of a control, through the UI's hit testing.
    void click(const GameObject& control) {
        // A control at x 100 with a width of 40 is pressed at x 120. Whatever lies on top at that
        // point takes the press, so the control must be visible and uncovered.
        const Rect rect = control.GetComponent<RectTransform>()->screenRect();
        const Vector2 at(rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f);
        r->input().SetPointer(at, true);
        // Press and release each need a step of their own, or the UI would never see the pointer
        // down. One click therefore moves the game on by two frames.
        r->Step();
        r->input().SetPointer(at, false);
        r->Step();
    }
    const GameObject& tab(int i) const { return nav->listImagesNav[static_cast<size_t>(i)]->gameObject(); }
    bool shown(int i) const { return nav->listPanelNav[static_cast<size_t>(i)]->activeSelf(); }

    TempFolder folder;
    std::unique_ptr<HeadlessRunner> r;
    BottomNavigation* nav = nullptr;
    GameVariable* game = nullptr;
    SkillPlayer* panels[3] = {};
};

TEST_F(SkillsScene, TheBottomBarStartsOnTheCafeAndItsTabsSwitchPanels) {
    start();
    ASSERT_EQ(nav->listImagesNav.size(), 3u);
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(shown(1));
    EXPECT_FALSE(shown(2));
    int raised = 0;
    // Counts openings of the skills tab: the first makes 1, the third tab leaves it at 1, the
    // second opening makes 2, and Escape leaves it there.
    nav->OnBukaSkill += [&] { ++raised; };

    click(tab(1));
    EXPECT_TRUE(shown(1));
    EXPECT_FALSE(shown(0));
    EXPECT_EQ(raised, 1);
    // The skills tab opens on the player's panels.
    const NavigasiSkill* sub = r->scene().FindObjectOfType<NavigasiSkill>();
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->listPanelNav[0]->activeSelf());
    EXPECT_FALSE(sub->listPanelNav[1]->activeSelf());

    click(tab(2));
    EXPECT_TRUE(shown(2));
    EXPECT_EQ(raised, 1);
    click(tab(1));
    EXPECT_EQ(raised, 2);
    // Escape closes the skills tab by going back to the café, the panel at index 0.
    r->input().SetKey(KeyCode::Escape, true);
    r->Step();
    EXPECT_TRUE(shown(0));
    EXPECT_EQ(raised, 2);
}

TEST_F(SkillsScene, ThePlayersPanelsApplyTheirLevelsAtStartAndSellLevels) {
    start();
    for (SkillPlayer* p : panels)
        ASSERT_NE(p, nullptr);
    // Started although their tab was hidden at once: the stats of level 0 are in force.
    EXPECT_EQ(panels[0]->textSliderLevel->text, "0 / 10");
    EXPECT_EQ(game->moveSpeedPlayer, game->moveSpeedDasar);
    EXPECT_EQ(game->kapasitasPickup, game->kapastitasPickupDasar);

    game->IncreaseCoinFlat(1000);
    click(tab(1));
    const SkillPlayer& strength = *panels[1];
    EXPECT_EQ(strength.textHargaSkill->text, "350");
    EXPECT_TRUE(strength.buttonUpgrade->interactable);
    click(strength.buttonUpgrade->gameObject());
    EXPECT_EQ(strength.levelSkill, 1);
    // 1000 less the price of 350 leaves 650; the label then moves on to the next level's price,
    // 550.
    EXPECT_EQ(game->coin, 650.0f);
    EXPECT_EQ(game->kapasitasPickup, 6);
    EXPECT_EQ(strength.textHargaSkill->text, "550");
    // The debit refreshed the other panels too.
    EXPECT_EQ(panels[2]->textHargaSkill->text, "450");
}

TEST_F(SkillsScene, TheHintPulsesUntilTheSkillsTabIsOpened) {
    start();
    CanvasGroup* hint = nav->canvasGroup.get();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->alpha, 0);
    // The hint is invisible until it is switched on here. Half a second later its alpha must have
    // risen above 0.2, and opening the tab sets both the flag and the alpha back.
    nav->AktifBukaSkill();
    r->Run(0.5f);
    EXPECT_GT(hint->alpha, 0.2f);
    // The badge does not take presses from the tab under it.
    click(tab(1));
    EXPECT_TRUE(shown(1));
    EXPECT_FALSE(nav->bukaSkill);
    EXPECT_EQ(hint->alpha, 0);
}

TEST_F(SkillsScene, APaymentIntoAZoneRefreshesThePanelsAtItsSteps) {
    start();
    click(tab(1));
    const SkillPlayer& strength = *panels[1];
    EXPECT_FALSE(strength.buttonUpgrade->interactable);
    // 400 would cover the price of 350, yet the button stays off: this way of adding coins does
    // not refresh the panels, which is what lets the payment below show that it does.
    game->IncreaseCoin(400);
    EXPECT_FALSE(strength.buttonUpgrade->interactable);

    ObjektifMisi::Instance->SetObjektif();
    AktifasiKasir* desk = nullptr;
    // Several zones may share this type, so the desk is picked by its object name, hidden zones
    // included.
    for (AktifasiKasir* zone : r->scene().FindObjectsOfType<AktifasiKasir>(true))
        if (zone->gameObject().name() == "ZoneMejaKasir") desk = zone;
    ASSERT_NE(desk, nullptr);
    GameObject& player = *r->scene().FindWithTag("Player");
    // The player is put straight onto the zone, with no walk that could use up the three seconds
    // below.
    player.transform().setPosition(desk->transform().position());
    // Stops at the first coins paid in, while the wallet is still close to 400 and the 350 for the
    // next level can be met.
    ASSERT_TRUE(r->RunUntil([&] { return desk->currentPrice > 0; }, 3.0f));
    EXPECT_LT(desk->currentPrice, desk->price);
    EXPECT_TRUE(strength.buttonUpgrade->interactable);
    EXPECT_TRUE(panels[0]->buttonUpgrade->interactable);
}

TEST_F(SkillsScene, LevelsAndTheHintComeBackAfterARestart) {
    start();
    game->IncreaseCoinFlat(5000);
    click(tab(1));
    click(panels[0]->buttonUpgrade->gameObject());
    click(panels[2]->buttonUpgrade->gameObject());
    // A second full press on the same button buys the second level, hence the 2 expected after the
    // restart.
    click(panels[2]->buttonUpgrade->gameObject());
    // Switched on after the tab was opened, so it is still on when the file is written.
    nav->AktifBukaSkill();
    SaveGame::Instance->Save();

    start();
    EXPECT_EQ(panels[0]->levelSkill, 1);
    EXPECT_EQ(panels[1]->levelSkill, 0);
    EXPECT_EQ(panels[2]->levelSkill, 2);
    // One level adds a tenth of the base speed, and the two levels of the income skill give 10
    // percent.
    EXPECT_FLOAT_EQ(game->moveSpeedPlayer, game->moveSpeedDasar * 1.1f);
    EXPECT_EQ(game->persentaseIncreaseCoinVisitorIncome, 10);
    EXPECT_EQ(panels[2]->textBenefit->text, "+10%");
    EXPECT_TRUE(nav->bukaSkill);
    r->Run(0.5f);
    EXPECT_GT(nav->canvasGroup->alpha, 0.2f);
    // Opening the tab clears the hint, and the save after it must store that too: the third start
    // finds it off.
    click(tab(1));
    SaveGame::Instance->Save();

    start();
    EXPECT_FALSE(nav->bukaSkill);
    r->Run(0.5f);
    EXPECT_EQ(nav->canvasGroup->alpha, 0);
}

TEST_F(SkillsScene, AStaffPanelsSavedLevelIsAppliedAtStartWithItsTabHidden) {
    start();
    KaryawanSecurity* guard =
        game->allKaryawanSecurity.empty() ? nullptr : game->allKaryawanSecurity[0].get();
    ASSERT_NE(guard, nullptr);
    auto* panel = r->scene().FindObjectOfType<SkillKaryawanSecurity>(true);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->karyawanSecurity.get(), guard);
    // Its labels are taken at its start.
    ASSERT_TRUE(panel->textSliderLevel) << "not started";
    EXPECT_EQ(panel->textSliderLevel->text, "0 / 10");

    // Bought through the bar, the staff sub-tab and the panel's button.
    game->IncreaseCoinFlat(1000);
    click(tab(1));
    // Searched for only after the tab is open, because this search passes over inactive objects;
    // after the restart below, the hidden one is found by passing true.
    const NavigasiSkill* sub = r->scene().FindObjectOfType<NavigasiSkill>();
    ASSERT_NE(sub, nullptr);
    click(sub->listImagesNav[1]->gameObject());
    ASSERT_TRUE(panel->buttonUpgrade->gameObject().activeInHierarchy());
    EXPECT_EQ(panel->textHargaSkill->text, "450");
    click(panel->buttonUpgrade->gameObject());
    EXPECT_EQ(panel->levelSkill, 1);
    // 1000 less the price of 450.
    EXPECT_EQ(game->coin, 550.0f);
    EXPECT_FLOAT_EQ(guard->movingSpeed, guard->movingSpeedDasar * 1.1f);
    SaveGame::Instance->Save();

    // After a restart both tabs are hidden and the guard is not hired, yet its speed is in force
    // from the first frame.
    start();
    // The restart replaced the scene, so the guard and the panel are looked up again; the earlier
    // pointers must not be used any more.
    guard = game->allKaryawanSecurity[0].get();
    panel = r->scene().FindObjectOfType<SkillKaryawanSecurity>(true);
    EXPECT_FALSE(shown(1));
    EXPECT_FALSE(r->scene().FindObjectOfType<NavigasiSkill>(true)->listPanelNav[1]->activeSelf());
    EXPECT_FALSE(guard->gameObject().activeSelf());
    EXPECT_EQ(panel->levelSkill, 1);
    ASSERT_TRUE(panel->textSliderLevel) << "not started";
    EXPECT_EQ(panel->textSliderLevel->text, "1 / 10");
    EXPECT_FLOAT_EQ(guard->movingSpeed, guard->movingSpeedDasar * 1.1f);
}

TEST_F(SkillsScene, EveryStaffPanelWritesItsStatIntoTheFirstEmployeeOfItsKindFromTheFirstFrame) {
    start();
    // Two levels on every panel, saved; after a restart no employee is hired and the tabs are hidden.
    for (SkillKaryawan* p : r->scene().FindObjectsOfType<SkillKaryawan>(true))
        p->levelSkill = 2;
    // The levels were written straight into the fields and not bought, so the stats checked below
    // can only come from the saved levels being applied at the next start.
    SaveGame::Instance->Save();
    start();
    EXPECT_FALSE(shown(1));
    const GameVariable& g = *game;
    auto& bersih = *g.allKaryawanBersih2[0];
    auto& kopi = *g.allKaryawanKopi[0];
    auto& tisu = *g.allKaryawanTisu[0];
    auto& security = *g.allKaryawanSecurity[0];
    for (const Component* k : std::initializer_list<const Component*>{&bersih, &kopi, &tisu, &security})
        EXPECT_FALSE(k->gameObject().activeSelf()) << k->gameObject().name();
    // Speed +10 % a level; capacity +20 % of 5 a level.
    EXPECT_FLOAT_EQ(bersih.movingSpeed, bersih.movingSpeedDasar * 1.2f);
    // The base of 5 plus one for each of the two levels.
    EXPECT_EQ(bersih.maksPickup, 7);
    EXPECT_FLOAT_EQ(kopi.movingSpeed, kopi.movingSpeedDasar * 1.2f);
    EXPECT_EQ(kopi.maksPickup, 7);
    EXPECT_FLOAT_EQ(tisu.movingSpeed, tisu.movingSpeedDasar * 1.2f);
    EXPECT_EQ(tisu.maksPickup, 7);
    EXPECT_FLOAT_EQ(security.movingSpeed, security.movingSpeedDasar * 1.2f);
    // The guard's capacity stays at its base although every staff panel is at level 2; only its
    // speed changes.
    EXPECT_EQ(security.maksPickup, security.maksPickupDasar);
    int cleanerPanels = 0;
    // Speed and capacity are separate panels of one type, and both must point at the same cleaner.
    // Counting them keeps the loop from passing when it finds none.
    for (SkillKaryawanBersih2* p : r->scene().FindObjectsOfType<SkillKaryawanBersih2>(true)) {
        EXPECT_EQ(p->karyawanBersihBersih.get(), &bersih);
        EXPECT_EQ(p->textSliderLevel->text, "2 / " + std::to_string(p->maxLevel));
        ++cleanerPanels;
    }
    EXPECT_EQ(cleanerPanels, 2) << "speed and capacity";
}

} // namespace
