#include "core/AktifasiKasir.h"
#include "core/BottomNavigation.h"
#include "core/ChangeCamera.h"
#include "core/NotifikasiSistem.h"
#include "core/ObjektifMisi.h"
#include "core/SaveGame.h"
#include "core/TriggerBukaUi.h"
#include "scenes/game/GameSceneParts.h"
#include "scenes/game/UiParts.h"

#include "platform/Physics.h"

#include <string>

namespace scenes {

using namespace engine;
namespace cfg = game_config;
using namespace ui;

namespace {

Button& TextButton(Scene& scene, Transform& parent, const char* name, const char* caption, Vector2 at,
                   Vector2 size, Color back) {
    GameObject& o = scene.CreateObject(name, &parent);
    Centered(o, at, size);
    Picture(o, "button", back, true);
    Label(scene, o.transform(), "Text", {0, 0}, size, cfg::kNoticeFontSize, caption);
    return *o.AddComponent<Button>();
}

// The notice panel: shown 1 s after every start and by the mission board; its start button sets the
// objectives, and both its buttons close it.
GameObject& NoticePanel(GameSceneContext& ctx, ObjektifMisi& misi) {
    Scene& scene = ctx.scene;
    GameObject& panel = scene.CreateObject("PanelPeringatan", &ctx.hud->transform());
    Centered(panel, {0, 0}, cfg::kNoticeSize);
    Picture(panel, "panel", cfg::kNoticeBack, true);
    Transform& t = panel.transform();
    const float top = cfg::kNoticeSize.y * 0.5f;
    Label(scene, t, "Title", {0, top - 80}, {700, 100}, cfg::kNoticeTitleFontSize, cfg::kNoticeTitle);
    Label(scene, t, "Text", {0, 20}, {800, 160}, cfg::kNoticeFontSize, cfg::kNoticeText);

    const Ref<GameObject> panelRef(&panel);
    auto close = [panelRef] {
        if (panelRef) panelRef->SetActive(false);
    };
    Button& start = TextButton(scene, t, "ButtonMulaiObjektif", "START", {0, -top + 100},
                               cfg::kNoticeButtonSize, cfg::kNoticeButtonBack);
    start.onClick.AddListener(close);
    misi.buttonMulaiObjektif = &start;
    const Vector2 corner(cfg::kNoticeSize.x * 0.5f - 60, top - 60);
    TextButton(scene, t, "ButtonClose", "X", corner, cfg::kNoticeCloseSize, cfg::kNoticeBack)
        .onClick.AddListener(close);

    panel.SetActive(false);
    return panel;
}

// A floor patch with a board: standing on it for a second opens the notice panel again.
void MissionBoard(GameSceneContext& ctx, GameObject& panel) {
    Scene& scene = ctx.scene;
    GameObject& zone = scene.CreateObject("ZonaPapanMisi", &ctx.cafe->transform());
    zone.transform().setPosition(cfg::kPapanMisiPosition);
    auto* trigger = zone.AddComponent<BoxCollider>();
    trigger->isTrigger = true;
    trigger->size = cfg::kPapanMisiTrigger;
    trigger->center = Vector3(0, cfg::kPapanMisiTrigger.y * 0.5f, 0);
    zone.AddComponent<TriggerBukaUi>()->panelUi = &panel;
    SetLook(zone, cfg::kPapanMisiMarkerLook);
    GameObject& board = scene.CreateObject("Papan", &zone.transform());
    board.transform().setLocalPosition(cfg::kPapanMisiBoardLocal);
    SetLook(board, cfg::kPapanMisiBoardLook);
}

} // namespace

void BuildObjectives(GameSceneContext& ctx) {
    Scene& scene = ctx.scene;
    // Flags restored right after the save load; started before the zones, so a bought zone that an
    // open objective hides is left to the save service's restore of hidden zones.
    scene.SetExecutionOrder<ObjektifMisi>(ObjektifMisi::kExecutionOrder);

    auto* misi = scene.CreateObject("ObjektifMisi").AddComponent<ObjektifMisi>();
    ctx.objektifMisi = misi;
    misi->changeCamera = ctx.changeCamera;
    misi->notifikasiSistem = ctx.notifikasiSistem;
    ctx.saveGame->objektifMisi = misi;

    misi->listObjektif->assign(cfg::kObjektifPesan.size(), false);
    misi->isi.resize(cfg::kObjektifPesan.size());
    for (size_t i = 0; i < cfg::kObjektifPesan.size(); ++i)
        misi->isi[i].Pesan = cfg::kObjektifPesan[i];
    misi->isi[0].Objek = {&ctx.zoneMejaKasir->gameObject()};
    misi->isi[1].Objek = {&ctx.zonePc1->gameObject()};

    ctx.panelPeringatan = &NoticePanel(ctx, *misi);
    misi->panelPeringatan = ctx.panelPeringatan;
    MissionBoard(ctx, *ctx.panelPeringatan);

    // Each bought step leads on to the next open one.
    const Ref<ObjektifMisi> misiRef(misi);
    auto done = [misiRef](int index) {
        return [misiRef, index] {
            if (!misiRef) return;
            misiRef->CompletedObjektif(index);
            misiRef->ShowObjektif(cfg::kObjektifNextDelay);
        };
    };
    ctx.zoneMejaKasir->onFirstAktif.AddListener(done(0));
    ctx.zonePc1->onFirstAktif.AddListener(done(1));

    // With the first station bought the money starts to come: draw the player to the upgrades.
    const Ref<BottomNavigation> nav(ctx.bottomNavigation);
    ctx.zonePc1->onFirstAktif.AddListener([nav] {
        if (nav) nav->AktifBukaSkill();
    });
}

} // namespace scenes
