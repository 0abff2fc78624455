#include "core/AktifasiKasir.h"
#include "core/Coin3D.h"
#include "core/GameVariable.h"
#include "core/LevelSistem.h"
#include "core/ObjektifMisi.h"
#include "core/PlayerController.h"
#include "core/PlayerPickup.h"
#include "scenes/SceneList.h"
#include "scenes/game/GameScene.h"
#include "simulation/Mainan.h"
#include "simulation/NpcPelanggan.h"
#include "simulation/NpcSpawner.h"
#include "simulation/TriggerNpcKasir.h"

#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Navigation.h"
#include "platform/Save.h"
#include "platform/TempFolder.h"
#include "platform/UI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The café played from a new save by a scripted player: arrow keys to walk, clicks on the HUD.
class CafeScene : public ::testing::Test {
protected:
    void SetUp() override {
        SaveLibrary::current().setFolder(folder.path());
        r.Load(scenes::BuildGameScene, "Game");
        r.Step();
        game = GameVariable::Instance.get();
        misi = ObjektifMisi::Instance.get();
        level = LevelSistem::Instance.get();
        player = &r.scene().FindObjectOfType<PlayerController>()->gameObject();
        pickup = player->GetComponent<PlayerPickup>();
        spawner = r.scene().FindObjectOfType<NpcSpawner>(true);
        kasir = TriggerNpcKasir::Instance.get();
        for (AktifasiKasir* zone : r.scene().FindObjectsOfType<AktifasiKasir>(true))
            if (zone->gameObject().name() == "ZoneMejaKasir") desk = zone;
        for (Mainan* m : r.scene().FindObjectsOfType<Mainan>(true))
            if (m->pcZero) pc = m;
        ASSERT_TRUE(game && misi && level && pickup && spawner && kasir && desk && pc);
        pcZone = pc->GetComponentInParent<AktifasiKasir>();
        ASSERT_NE(pcZone, nullptr);
    }

    Vector3 at() const { return player->transform().position(); }
    // Walks straight to a point of the floor with the on-screen joystick, as a player steering by
    // eye: press on the café, drag towards the target, let go on arrival.
    bool WalkTo(Vector3 target, float maxSeconds = 15.0f) {
        const float tolerance = 0.15f;
        const Vector2 anchor(640, 300);
        Joystick* joystick = r.scene().FindObjectOfType<Joystick>();
        r.input().SetPointer(anchor, true);
        r.Step();
        const bool arrived = r.RunUntil(
            [&] {
                const Vector3 p = at();
                const Vector2 d(target.x - p.x, target.z - p.z);
                if (std::abs(d.x) <= tolerance && std::abs(d.y) <= tolerance) return true;
                r.input().SetPointer(anchor + glm::normalize(d) * joystick->radiusPixels(), true);
                return false;
            },
            maxSeconds);
        r.input().SetPointer(anchor, false);
        r.Step();
        if (!arrived) {
            if (const auto* e = r.scene().GetSystem<UISystem>().Raycast(anchor))
                ADD_FAILURE() << "under the pointer: " << e->graphic->gameObject().name() << " of "
                              << e->graphic->gameObject().transform().parent()->gameObject().name();
        }
        if (!arrived)
            ADD_FAILURE() << "stuck at " << at().x << "," << at().z << " on the way to " << target.x << ","
                          << target.z << (level->panelTerbuka() ? " (level panel open)" : "")
                          << (level->panelLevelUp && level->panelLevelUp->activeInHierarchy()
                                  ? " (panel shown)"
                                  : "")
                          << " joystick " << joystick->Horizontal() << "," << joystick->Vertical()
                          << " active " << joystick->isActiveAndEnabled() << " notice "
                          << misi->panelPeringatan->activeInHierarchy();
        return arrived;
    }
    bool WalkThrough(std::initializer_list<Vector3> route) {
        for (const Vector3& p : route)
            if (!WalkTo(p)) return false;
        return true;
    }
    void Click(const GameObject& control) {
        const Rect rect = control.GetComponent<RectTransform>()->screenRect();
        const Vector2 point(rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f);
        r.input().SetPointer(point, true);
        r.Step();
        r.input().SetPointer(point, false);
        r.Step();
    }
    // Closes a level-up panel that stands open, by its button once it shows.
    void CloseLevelPanels() {
        for (int i = 0; i < 5 && level->panelTerbuka(); ++i) {
            const GameObject* shown = nullptr;
            r.RunUntil(
                [&] {
                    for (const Ref<GameObject>& b : {level->button, level->button2})
                        if (b && b->activeInHierarchy()) shown = b.get();
                    return shown != nullptr;
                },
                3.0f);
            if (shown) Click(*shown);
            r.Run(0.2f);
        }
    }
    std::vector<Coin3D*> Piles() { return r.scene().FindObjectsOfType<Coin3D>(); }
    // Walks over every pile lying inside the café; the wallet must rise by exactly what they hold.
    // corner: a point clear of the furniture to pass on the way to each pile and back.
    void CollectPilesInCafe(const Vector3& backTo, const Vector3* corner = nullptr) {
        std::vector<Coin3D*> piles = Piles();
        for (Coin3D* pile : piles) {
            const Ref<GameObject> ref(&pile->gameObject());
            const Vector3 p = ref->transform().position();
            if (p.z < -9.5f) continue; // dropped on the street by a leaving customer
            const float before = game->coin;
            const int amount = pile->ammount;
            if (corner) {
                ASSERT_TRUE(WalkTo(*corner));
            }
            ASSERT_TRUE(WalkTo(Vector3(p.x, 0, p.z)));
            r.Run(1.0f);
            ASSERT_FALSE(ref) << "the pile at " << p.x << "," << p.z << " was collected";
            EXPECT_FLOAT_EQ(game->coin - before, 2.0f * static_cast<float>(amount))
                << "raised by 0 %, then doubled";
            credited += game->coin - before;
        }
        if (corner) {
            ASSERT_TRUE(WalkTo(*corner));
        }
        ASSERT_TRUE(WalkTo(backTo));
    }
    static bool Waiting(const Ref<NpcPelanggan>& c) { return c && (c->tidur || c->rokok); }
    // Stands at a sleeping or smoking customer until it is up and has put its cigarette out.
    void Attend(const Ref<NpcPelanggan>& c, std::initializer_list<Vector3> there,
                std::initializer_list<Vector3> back) {
        ASSERT_TRUE(WalkThrough(there));
        ASSERT_TRUE(r.RunUntil([&] { return !Waiting(c); }, 15.0f));
        ++attended;
        ASSERT_TRUE(WalkThrough(back));
    }
    // Runs until done holds, seeing to the customer at the cashier and the one at the PC meanwhile.
    bool Serve(const std::function<bool()>& done, float maxSeconds, const Vector3& home) {
        const Vector3 deskEnd(-7.3f, 0, 6.0f);
        const Vector3 seat = pc->transform().position() + Vector3(0, 0, -0.85f);
        const Vector3 row(2, 0, 6.0f);
        for (float t = 0; t < maxSeconds; t += 1.0f / 60.0f) {
            if (done()) return true;
            const bool atDesk = std::abs(at().x - home.x) < 0.5f && std::abs(at().z - home.z) < 0.5f;
            if (Waiting(kasir->npcPelanggan)) {
                const Vector3 slot = kasir->npcPelanggan->transform().position();
                Attend(kasir->npcPelanggan, {deskEnd, Vector3(-7.3f, 0, slot.z), slot + Vector3(-0.5f, 0, 0)},
                       {Vector3(-7.3f, 0, slot.z), deskEnd, home});
                continue;
            }
            if (pc->firstEnter && Waiting(pc->npcPelanggan)) {
                if (atDesk)
                    Attend(pc->npcPelanggan, {row, seat}, {row, home});
                else
                    Attend(pc->npcPelanggan, {seat}, {home});
                continue;
            }
            r.Step();
        }
        return false;
    }
    int CustomersInScene() {
        return static_cast<int>(r.scene().FindObjectsOfType<NpcPelanggan>(true).size());
    }

    TempFolder folder;
    HeadlessRunner r;
    GameVariable* game = nullptr;
    ObjektifMisi* misi = nullptr;
    LevelSistem* level = nullptr;
    GameObject* player = nullptr;
    PlayerPickup* pickup = nullptr;
    NpcSpawner* spawner = nullptr;
    TriggerNpcKasir* kasir = nullptr;
    AktifasiKasir* desk = nullptr;
    AktifasiKasir* pcZone = nullptr;
    Mainan* pc = nullptr;
    std::vector<Ref<NpcPelanggan>> servedCustomers;
    int attended = 0;
    float credited = 0;
};

TEST_F(CafeScene, ANewPlayerOpensTheCafeAndServesTenCustomersEndToEnd) {
    // The tutorial's notice comes after a second; its start button shows the cashier desk's zone.
    r.Run(1.2f);
    ASSERT_TRUE(misi->buttonMulaiObjektif);
    Click(misi->buttonMulaiObjektif->gameObject());
    ASSERT_TRUE(desk->gameObject().activeInHierarchy());

    // The starter piles pay for the desk.
    CollectPilesInCafe(Vector3(-5, 0, 2));
    ASSERT_TRUE(r.RunUntil([&] { return desk->aktif; }, 10.0f));
    r.Run(1.0f);
    CloseLevelPanels();

    // Then the first PC, offered from level 2.
    ASSERT_TRUE(r.RunUntil([&] { return pcZone->gameObject().activeInHierarchy(); }, 5.0f));
    ASSERT_TRUE(WalkThrough({Vector3(-2, 0, 5.8f), pcZone->transform().position()}));
    ASSERT_TRUE(r.RunUntil([&] { return pcZone->aktif; }, 10.0f));
    EXPECT_GE(game->coin, 0.0f);
    r.Run(1.5f);
    CloseLevelPanels();
    ASSERT_TRUE(pc->gameObject().activeInHierarchy());

    const Vector3 behindDesk(-5, 0, 6.0f);
    const Vector3 atPc = pc->transform().position() + Vector3(0, 0, -1.2f);
    ASSERT_TRUE(WalkThrough({Vector3(2, 0, 6.0f), behindDesk}));

    int served = 0;
    int binned = 0;
    while (served < 10) {
        // A customer pays at the cashier while the player stands at the desk, and walks to the PC.
        ASSERT_TRUE(Serve([&] { return pc->firstEnter; }, 60.0f, behindDesk)) << "customer " << served;
        ++served;
        servedCustomers.push_back(pc->npcPelanggan);
        // The payments lie beside the desk; the way there goes round its end.
        const Vector3 deskEnd(-7.3f, 0, 6.0f);
        CollectPilesInCafe(behindDesk, &deskEnd);
        // After its play the PC lies dirty: trash first, then the mess.
        ASSERT_TRUE(Serve([&] { return pc->kotor; }, 40.0f, behindDesk));
        ASSERT_TRUE(WalkThrough({Vector3(2, 0, 6.0f), atPc}));
        ASSERT_TRUE(r.RunUntil([&] { return !pc->kotor && !pc->brantakan; }, 15.0f));
        CloseLevelPanels();
        // The trash goes into the nearer bin, item by item.
        const int carried = static_cast<int>(pickup->listItemPickup.size());
        EXPECT_GE(carried, 2);
        const float before = game->coin;
        // A leaving customer may have dropped a coin on the way: what the player picks up is credited too.
        std::vector<std::pair<Ref<GameObject>, int>> lying;
        for (Coin3D* pile : Piles())
            lying.emplace_back(&pile->gameObject(), pile->ammount);
        ASSERT_TRUE(WalkTo(Vector3(4, 0, 3)));
        ASSERT_TRUE(r.RunUntil([&] { return pickup->listItemPickup.empty(); }, 10.0f))
            << pickup->listItemPickup.size() << " left at " << at().x << "," << at().z;
        r.Run(0.5f);
        float picked = 0;
        for (const auto& [pile, amount] : lying)
            if (!pile) picked += 2.0f * static_cast<float>(amount);
        EXPECT_FLOAT_EQ(game->coin - before - picked, 2.0f * static_cast<float>(carried))
            << "1 a trash item, doubled";
        binned += carried;
        ASSERT_TRUE(WalkThrough({Vector3(4, 0, 6.0f), Vector3(2, 0, 6.0f), behindDesk}));
        CloseLevelPanels();
    }
    EXPECT_GE(binned, 20);
    EXPECT_GT(attended, 0) << "this seed has sleepers or smokers to see to";
    EXPECT_GT(credited, 0.0f);
    EXPECT_GE(game->coin, 0.0f);

    // Every served customer walks out and is taken away at the exit.
    ASSERT_TRUE(r.RunUntil(
        [&] {
            return std::none_of(servedCustomers.begin(), servedCustomers.end(),
                                [](auto& c) { return bool(c); });
        },
        60.0f));
    EXPECT_EQ(CustomersInScene(), static_cast<int>(spawner->listNpcPelanggan.size()))
        << "only the queue is left in the café";
}

} // namespace
