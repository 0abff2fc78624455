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
#include "simulation/UnitToilet.h"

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

// A save further on, laid over what the file gave before anything starts: the tutorial done, a
// level, money, the desk and the first PC bought.
struct Progress {
    int level = 1;
    float coin = 0;
    int tisu = 3;
};
class Prepared : public Component {
public:
    static inline Progress progress;
    void Awake() override {
        Scene& s = scene();
        ObjektifMisi& misi = *s.FindObjectOfType<ObjektifMisi>(true);
        for (size_t i = 0; i < misi.listObjektif->size(); ++i)
            (*misi.listObjektif)[i] = true;
        s.FindObjectOfType<LevelSistem>(true)->currentLevel = progress.level;
        s.FindObjectOfType<GameVariable>(true)->coin = progress.coin;
        for (AktifasiKasir* zone : s.FindObjectsOfType<AktifasiKasir>(true))
            if (zone->gameObject().name() == "ZoneMejaKasir" || zone->gameObject().name() == "ZonePc1")
                zone->aktif = true;
        s.FindObjectOfType<UnitToilet>(true)->jumlahTisu = progress.tisu;
    }
};

// The café played by a scripted player: the joystick to walk, clicks on the HUD.
class CafeScene : public ::testing::Test {
protected:
    void SetUp() override { SaveLibrary::current().setFolder(folder.path()); }
    // A new game, or one prepared to a point.
    void Start(const Progress* from = nullptr) {
        if (from) Prepared::progress = *from;
        r.Load(
            [from](Scene& s) {
                scenes::BuildGameScene(s);
                if (!from) return;
                s.SetExecutionOrder<Prepared>(1000);
                s.CreateObject("Prepared").AddComponent<Prepared>();
            },
            "Game");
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
        // A level-up panel covers the café: close it first.
        CloseLevelPanels();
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
        std::vector<Ref<GameObject>> piles;
        for (Coin3D* pile : Piles())
            piles.emplace_back(&pile->gameObject());
        for (const Ref<GameObject>& ref : piles) {
            if (!ref) continue; // walked over on the way to another
            const Vector3 p = ref->transform().position();
            if (p.z < -9.5f) continue; // dropped on the street by a leaving customer
            // Every pile walked over on the way counts, not only the one walked to.
            std::vector<std::pair<Ref<GameObject>, int>> lying;
            for (Coin3D* other : Piles())
                lying.emplace_back(&other->gameObject(), other->ammount);
            const float before = game->coin;
            if (corner) {
                ASSERT_TRUE(WalkTo(*corner));
            }
            ASSERT_TRUE(WalkTo(Vector3(p.x, 0, p.z)));
            r.Run(1.0f);
            ASSERT_FALSE(ref) << "the pile at " << p.x << "," << p.z << " was collected";
            float taken = 0;
            for (const auto& [other, amount] : lying)
                if (!other) taken += 2.0f * static_cast<float>(amount);
            EXPECT_FLOAT_EQ(game->coin - before, taken) << "raised by 0 %, then doubled";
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
            if (pc->firstEnter && pc->npcPelanggan && pc->npcPelanggan->pesanKopi && game->PunyaDapur) {
                ServeCoffee(pc->npcPelanggan, atDesk, seat, home);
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
    bool Carries(std::string_view tag) const {
        return std::any_of(pickup->listItemPickup.begin(), pickup->listItemPickup.end(),
                           [&](const Ref<GameObject>& item) { return item && item->CompareTag(tag); });
    }
    // Waits at a supply point until it hands over an item of its kind.
    void Fetch(std::string_view tag, const Vector3& point) {
        ASSERT_TRUE(WalkThrough({Vector3(2, 0, -7), point}));
        ASSERT_TRUE(r.RunUntil([&] { return Carries(tag); }, 15.0f)) << "no " << tag << " handed over";
        ASSERT_TRUE(WalkTo(Vector3(2, 0, -7)));
    }
    // From the desk (or the PC) to the coffee point and back to the customer, who takes its order.
    void ServeCoffee(const Ref<NpcPelanggan>& c, bool fromDesk, const Vector3& seat, const Vector3& home) {
        if (fromDesk) {
            ASSERT_TRUE(WalkTo(Vector3(2, 0, 6)));
        }
        Fetch("Kopi", Vector3(3.0f, 0, -8.0f));
        ASSERT_TRUE(WalkThrough({Vector3(2, 0, 6), seat}));
        ASSERT_TRUE(r.RunUntil([&] { return !c || !c->pesanKopi; }, 5.0f));
        EXPECT_FALSE(Carries("Kopi")) << "the customer took the coffee";
        ++coffeeServed;
        ASSERT_TRUE(WalkThrough({Vector3(2, 0, 6), home}));
    }
    // Tissue from its point into the toilet that ran out.
    void RefillToilet(UnitToilet& toilet, const Vector3& home) {
        ASSERT_TRUE(WalkTo(Vector3(2, 0, 6)));
        Fetch("Tisu", Vector3(7.8f, 0, -8.0f));
        ASSERT_TRUE(WalkThrough({Vector3(8, 0, 1), Vector3(10.2f, 0, 2.5f)}));
        ASSERT_TRUE(r.RunUntil([&] { return !toilet.tisuHabis; }, 5.0f));
        EXPECT_EQ(toilet.jumlahTisu, UnitFasilitas::kStokPenuh);
        ++refilled;
        ASSERT_TRUE(WalkThrough({Vector3(8, 0, 1), Vector3(2, 0, 1), Vector3(2, 0, 6), home}));
    }
    // One customer from the cashier through its play to a clean PC, its trash binned.
    void ServeACustomer(const Vector3& behindDesk) {
        const Vector3 atPc = pc->transform().position() + Vector3(0, 0, -1.2f);
        // A customer pays at the cashier while the player stands at the desk, and walks to the PC.
        ASSERT_TRUE(Serve([&] { return pc->firstEnter; }, 60.0f, behindDesk)) << "customer " << served;
        ++served;
        servedCustomers.push_back(pc->npcPelanggan);
        // The payments lie beside the desk; the way there goes round its end.
        const Vector3 deskEnd(-7.3f, 0, 6.0f);
        CollectPilesInCafe(behindDesk, &deskEnd);
        // After its play the PC lies dirty: trash first, then the mess.
        ASSERT_TRUE(Serve([&] { return pc->kotor; }, 60.0f, behindDesk));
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
    int served = 0;
    int binned = 0;
    int coffeeServed = 0;
    int refilled = 0;
    float credited = 0;
};

TEST_F(CafeScene, ANewPlayerOpensTheCafeAndServesTenCustomersEndToEnd) {
    Start();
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
    ASSERT_TRUE(WalkThrough({Vector3(2, 0, 6.0f), behindDesk}));

    while (served < 10) {
        ServeACustomer(behindDesk);
        if (HasFatalFailure()) return;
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

namespace {

TEST_F(CafeScene, WithTheKitchenAndAToiletThePlayerServesCoffeeAndRefillsTheToilet) {
    const Progress progress{.level = 3, .coin = 2000, .tisu = 1};
    Start(&progress);
    r.Run(1.2f);
    if (misi->panelPeringatan->activeInHierarchy()) Click(misi->buttonMulaiObjektif->gameObject());
    UnitToilet& toilet = *r.scene().FindObjectOfType<UnitToilet>(true);
    AktifasiKasir* kitchen = nullptr;
    AktifasiKasir* toiletZone = nullptr;
    for (AktifasiKasir* zone : r.scene().FindObjectsOfType<AktifasiKasir>(true)) {
        if (zone->gameObject().name() == "ZoneDapur") kitchen = zone;
        if (zone->gameObject().name() == "ZoneToilet") toiletZone = zone;
    }
    ASSERT_TRUE(kitchen && toiletZone);

    // Both bought by standing in their zones.
    ASSERT_TRUE(WalkTo(kitchen->transform().position()));
    ASSERT_TRUE(r.RunUntil([&] { return kitchen->aktif; }, 10.0f));
    EXPECT_TRUE(game->PunyaDapur);
    CloseLevelPanels();
    ASSERT_TRUE(WalkThrough({Vector3(8, 0, -6), Vector3(8, 0, 1), toiletZone->transform().position()}));
    ASSERT_TRUE(r.RunUntil([&] { return toiletZone->aktif; }, 10.0f));
    EXPECT_TRUE(game->PunyaToilet);
    CloseLevelPanels();

    const Vector3 behindDesk(-5, 0, 6.0f);
    ASSERT_TRUE(WalkThrough({Vector3(8, 0, 1), Vector3(2, 0, 1), Vector3(2, 0, 6), behindDesk}));
    for (int i = 0; i < 16 && (coffeeServed == 0 || refilled == 0); ++i) {
        ServeACustomer(behindDesk);
        if (HasFatalFailure()) return;
        if (toilet.tisuHabis) RefillToilet(toilet, behindDesk);
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(coffeeServed, 0) << "a customer ordered coffee and got it";
    EXPECT_GT(refilled, 0) << "the toilet ran out and was refilled";
    EXPECT_GE(game->coin, 0.0f);
}

} // namespace
