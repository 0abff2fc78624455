/*
 * Plays the café's tutorial from the notice panel through the cashier desk to the first PC, and
 * again after restarts. Each call of start ends the old run, builds a new one on the same save
 * folder and fetches the fixture's pointers anew, so calling it twice in a test acts as a restart.
 * The tests then act as the player would, clicking by pointer and standing in zones, and read the
 * outcome from the objectives, the gate, the cameras and the notices.
 */
#include "core/AktifasiKasir.h"
#include "core/ChangeCamera.h"
#include "core/GameVariable.h"
#include "core/NotifikasiSistem.h"
#include "core/ObjektifMisi.h"
#include "core/PlayerController.h"
#include "core/SaveGame.h"
#include "core/Tralis.h"
#include "scenes/game/GameScene.h"

#include "platform/Camera.h"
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

// The café's tutorial as a new player meets it, and across restarts.
class ObjectivesScene : public ::testing::Test {
protected:
    // The old run is ended before the next is made, since both would use the same static
    // instances. The save folder is set before the load, which restores from it. Zones are
    // searched with hidden ones included, because a new game starts with them inactive.
    void start() {
        r.reset();
        r = std::make_unique<HeadlessRunner>();
        SaveLibrary::current().setFolder(folder.path());
        r->Load(scenes::BuildGameScene, "Game");
        r->Step();
        misi = ObjektifMisi::Instance.get();
        game = GameVariable::Instance.get();
        camera = ChangeCamera::Instace.get();
        tralis = r->scene().FindObjectOfType<Tralis>(true);
        player = &r->scene().FindObjectOfType<PlayerController>()->gameObject();
        for (AktifasiKasir* zone : r->scene().FindObjectsOfType<AktifasiKasir>(true)) {
            if (zone->gameObject().name() == "ZoneMejaKasir") kasir = zone;
            if (zone->gameObject().name() == "ZonePc1") pc = zone;
        }
        ASSERT_TRUE(misi && game && camera && tralis && kasir && pc);
    }
    // Presses the centre of the control's rectangle for one frame and releases in the next, so the
    // control must really be where the pointer is. A rectangle from x 100 with width 80 is pressed
    // at x 140. Two frames have passed on return.
    void click(const GameObject& control) {
        const Rect rect = control.GetComponent<RectTransform>()->screenRect();
        const Vector2 at(rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f);
        r->input().SetPointer(at, true);
        r->Step();
        r->input().SetPointer(at, false);
        r->Step();
    }
    void standAt(const GameObject& place, float seconds) {
        player->transform().setPosition(place.transform().position());
        r->Run(seconds);
    }
    // The extra frame lets the zone notice that the player has left.
    void walkAway() {
        player->transform().setPosition(Vector3(0, 0, -5));
        r->Step();
    }
    // Buys the cashier desk by standing in its zone.
    void buyKasir() {
        // Adds the whole price to whatever the wallet holds, so the payment cannot stop short.
        game->IncreaseCoinFlat(static_cast<float>(kasir->price));
        standAt(kasir->gameObject(), 3.0f);
        ASSERT_TRUE(kasir->aktif);
        walkAway();
    }
    GameObject& panel() const { return *misi->panelPeringatan; }
    bool visiting(const GameObject& place) const {
        return camera->changeCamera && camera->visitCamera->follow() == &place.transform();
    }

    TempFolder folder;
    std::unique_ptr<HeadlessRunner> r;
    ObjektifMisi* misi = nullptr;
    GameVariable* game = nullptr;
    ChangeCamera* camera = nullptr;
    Tralis* tralis = nullptr;
    GameObject* player = nullptr;
    AktifasiKasir* kasir = nullptr;
    AktifasiKasir* pc = nullptr;
};

TEST_F(ObjectivesScene, ANewGameOffersTheTutorialAndLeadsFromStepToStep) {
    start();
    ASSERT_GE(misi->listObjektif->size(), 4u);
    EXPECT_FALSE(kasir->gameObject().activeSelf());
    EXPECT_FALSE(pc->gameObject().activeSelf());
    EXPECT_FALSE(panel().activeSelf());
    // The notice is not there in the first frame; it needs up to a second to come.
    r->Run(1.0f);
    ASSERT_TRUE(panel().activeSelf());

    click(misi->buttonMulaiObjektif->gameObject());
    EXPECT_FALSE(panel().activeSelf());
    EXPECT_TRUE(kasir->gameObject().activeSelf());
    EXPECT_EQ(NotifikasiSistem::Instance->textNotifikasi->text, "Build the cashier desk");
    EXPECT_TRUE(visiting(kasir->gameObject()));

    // The desk opens the café: the gate rolls up under its own camera, and the next step follows.
    r->Run(2.5f);
    // Priority 0 means the gate's camera is at rest, and 20 that it is filming. Checked before the
    // purchase, so that the 20 below is known to come from it.
    EXPECT_EQ(tralis->gateCamera->priority, 0);
    buyKasir();
    EXPECT_TRUE((*misi->listObjektif)[0]);
    EXPECT_TRUE(game->MejaKasirAktif);
    EXPECT_TRUE(tralis->firstOpen);
    EXPECT_EQ(tralis->gateCamera->priority, 20);
    r->Run(3.0f);
    EXPECT_TRUE(pc->gameObject().activeSelf());
    EXPECT_EQ(NotifikasiSistem::Instance->textNotifikasi->text, "Build your first PC");
    r->Run(3.0f);
    EXPECT_EQ(tralis->gateCamera->priority, 0);
    EXPECT_FLOAT_EQ(tralis->transform().localScale().y, Tralis::openScaleY);
}

TEST_F(ObjectivesScene, ARestartShowsWhatIsDoneAndOpensTheGateWithoutItsShot) {
    start();
    r->Run(1.0f);
    click(misi->buttonMulaiObjektif->gameObject());
    buyKasir();
    // Lets the gate finish opening and the next step be offered before the state is saved.
    r->Run(6.0f);
    SaveGame::Instance->Save();

    start();
    EXPECT_TRUE((*misi->listObjektif)[0]);
    EXPECT_FALSE((*misi->listObjektif)[1]);
    EXPECT_TRUE(kasir->gameObject().activeSelf());
    EXPECT_TRUE(game->MejaKasirAktif);
    // The desk's event opens the gate again, unfilmed.
    for (int i = 0; i < 6; ++i) {
        // Looked at once a second over the whole opening, since a shot begun late would escape a
        // single check at the start.
        EXPECT_EQ(tralis->gateCamera->priority, 0);
        r->Run(1.0f);
    }
    EXPECT_FLOAT_EQ(tralis->transform().localScale().y, Tralis::openScaleY);
    // The notice panel comes at every start; its button goes on with the first open step.
    EXPECT_TRUE(panel().activeSelf());
    click(misi->buttonMulaiObjektif->gameObject());
    r->Step();
    EXPECT_EQ(NotifikasiSistem::Instance->textNotifikasi->text, "Build your first PC");
}

TEST_F(ObjectivesScene, ABoughtDeskOfAnOpenStepStillOpensTheCafe) {
    start();
    // Set directly, past the payment, so the objective is not marked done. The save then holds a
    // bought desk whose step is still open.
    kasir->aktif = true;
    kasir->currentPrice = kasir->price;
    SaveGame::Instance->Save();

    start();
    // The restored zone raises its event only after the first frame, so start's single step is not
    // enough.
    r->Step(2);
    EXPECT_FALSE((*misi->listObjektif)[0]);
    EXPECT_FALSE(kasir->gameObject().activeSelf());
    EXPECT_TRUE(game->MejaKasirAktif);
    EXPECT_TRUE(kasir->buildObj->activeSelf());
    r->Run(5.5f);
    EXPECT_FLOAT_EQ(tralis->transform().localScale().y, Tralis::openScaleY);
    // Set again, the zone shows bought and gets no visit.
    click(misi->buttonMulaiObjektif->gameObject());
    EXPECT_TRUE(kasir->gameObject().activeSelf());
    r->Step();
    // With the desk already bought there is nothing to lead the player to.
    EXPECT_FALSE(camera->changeCamera);
}

TEST_F(ObjectivesScene, TheMissionBoardOpensTheNoticeAgainAfterASecondOfStanding) {
    start();
    r->Run(1.0f);
    Transform* close = panel().transform().Find("ButtonClose");
    ASSERT_NE(close, nullptr);
    click(close->gameObject());
    ASSERT_FALSE(panel().activeSelf());
    GameObject* board = r->scene().Find("ZonaPapanMisi");
    ASSERT_NE(board, nullptr);
    // Half a second is too short, and leaving ends the count: the second that passes elsewhere
    // must not open the panel.
    standAt(*board, 0.5f);
    walkAway();
    r->Run(1.0f);
    EXPECT_FALSE(panel().activeSelf());
    standAt(*board, 1.1f);
    EXPECT_TRUE(panel().activeSelf());
    walkAway();
    r->Run(1.0f);
    // Leaving the board does not close the panel again.
    EXPECT_TRUE(panel().activeSelf());
}

} // namespace
