// The café with every employee hired and nobody at the controls: it must run by itself, every
// chore done by the staff.
#include "core/AktifasiKasir.h"
#include "core/GameVariable.h"
#include "core/LevelSistem.h"
#include "core/ObjektifMisi.h"
#include "scenes/game/GameScene.h"
#include "scenes/game/GameSceneConfig.h"
#include "simulation/Mainan.h"
#include "simulation/NpcPelanggan.h"
#include "simulation/UnitKasur.h"
#include "simulation/UnitMesinCapit.h"
#include "simulation/UnitToilet.h"
#include "staff/KaryawanBersihBersih.h"
#include "staff/KaryawanKopi.h"
#include "staff/KaryawanSecurity.h"
#include "staff/KaryawanTisu.h"
#include "support/FullCafe.h"

#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Save.h"
#include "platform/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The level from which every station is offered.
int LastStationLevel() {
    int level = 0;
    for (const auto& station : scenes::game_config::kStations)
        level = std::max(level, station.minimumLevel);
    return level;
}
const int kLastStationLevel = LastStationLevel();

// A save well into the game, laid over the file before anything starts: the tutorial done, the level
// that offers the last station, every zone bought (so every station, the kitchen, the facilities and
// all staff, each hired again by its zone at start), and every unit out of stock.
class EverythingBought : public Component {
public:
    void Awake() override {
        Scene& s = scene();
        support::BuyEverything(s, kLastStationLevel);
        for (UnitToilet* u : s.FindObjectsOfType<UnitToilet>(true))
            u->jumlahTisu = 0;
        for (UnitKasur* u : s.FindObjectsOfType<UnitKasur>(true))
            u->jumlahBantal = 0;
        for (UnitMesinCapit* u : s.FindObjectsOfType<UnitMesinCapit>(true))
            u->jumlahBoneka = 0;
    }
};

// How long something waited on the staff: each wait from its start to its end, and the one still
// open at the end of the run.
class Waits {
public:
    void Track(const void* who, bool waiting, float now) {
        auto it = since_.find(who);
        if (waiting && it == since_.end()) {
            since_[who] = now;
            ++started_;
        } else if (!waiting && it != since_.end()) {
            longest_ = std::max(longest_, now - it->second);
            since_.erase(it);
            ++ended_;
            ++endedFor_[who];
        }
    }
    float Longest(float now) const {
        float longest = longest_;
        for (const auto& [who, since] : since_)
            longest = std::max(longest, now - since);
        return longest;
    }
    int started() const { return started_; }
    int ended() const { return ended_; }
    int EndedFor(const void* who) const {
        const auto it = endedFor_.find(who);
        return it == endedFor_.end() ? 0 : it->second;
    }

private:
    std::map<const void*, float> since_;
    std::map<const void*, int> endedFor_;
    float longest_ = 0;
    int started_ = 0;
    int ended_ = 0;
};

TEST(StaffCafeScene, WithEveryEmployeeHiredTheCafeRunsByItselfForTenMinutes) {
    TempFolder folder;
    HeadlessRunner r(11);
    // The World's own save library, so its saves stay in this test's folder.
    SaveLibrary::current().setFolder(folder.path());
    r.Load(
        [](Scene& s) {
            scenes::BuildGameScene(s);
            s.SetExecutionOrder<EverythingBought>(1000);
            s.CreateObject("EverythingBought").AddComponent<EverythingBought>();
        },
        "Game");
    r.Step();
    GameVariable& game = *GameVariable::Instance;
    ASSERT_TRUE(game.KaryawanKasir && game.KaryawanKopi && game.KaryawanTisu && game.KaryawanSecurity);

    std::vector<Mainan*> stations = r.scene().FindObjectsOfType<Mainan>();
    ASSERT_EQ(stations.size(), scenes::game_config::kStations.size()) << "every station built";
    // Each unit with its "out of stock" flag.
    std::vector<std::pair<const void*, const bool*>> units;
    for (UnitToilet* u : r.scene().FindObjectsOfType<UnitToilet>())
        units.emplace_back(u, &u->tisuHabis);
    for (UnitKasur* u : r.scene().FindObjectsOfType<UnitKasur>())
        units.emplace_back(u, &u->bantalHabis);
    for (UnitMesinCapit* u : r.scene().FindObjectsOfType<UnitMesinCapit>())
        units.emplace_back(u, &u->bonekaHabis);
    ASSERT_EQ(units.size(), 6u) << "two units in each facility room";
    struct Employee {
        const char* kind;
        std::function<bool()> busy;
    };
    std::vector<Employee> staff;
    for (const Ref<KaryawanBersihBersih>& k : game.allKaryawanBersih2)
        staff.push_back({"cleaner", [k] { return !k->tersedia; }});
    for (const Ref<KaryawanKopi>& k : game.allKaryawanKopi)
        staff.push_back({"barista", [k] { return !k->tersedia; }});
    for (const Ref<KaryawanTisu>& k : game.allKaryawanTisu)
        staff.push_back({"supply runner", [k] { return !k->tersedia; }});
    for (const Ref<KaryawanSecurity>& k : game.allKaryawanSecurity)
        staff.push_back({"guard", [k] { return !k->tersedia; }});
    ASSERT_EQ(staff.size(), 4u);

    Waits dirty, empty, busy, attended;
    // Each order that ended: served (its countdown still running) or run out.
    std::map<const NpcPelanggan*, bool> ordering;
    int served = 0, lapsed = 0, customers = 0;
    const float seconds = 600;
    const float end = Time::time() + seconds;
    while (Time::time() < end) {
        r.Step();
        const float now = Time::time();
        for (Mainan* m : stations)
            dirty.Track(m, m->kotor || m->brantakan, now);
        for (const auto& [unit, habis] : units)
            empty.Track(unit, *habis, now);
        for (const Employee& e : staff)
            busy.Track(&e, e.busy(), now);
        const std::vector<NpcPelanggan*> inside = r.scene().FindObjectsOfType<NpcPelanggan>();
        for (NpcPelanggan* c : inside) {
            attended.Track(c, c->tidur || c->rokok, now);
            const bool pending = c->pesanKopi || c->pesanCola || c->pesanMie;
            auto [it, fresh] = ordering.try_emplace(c, pending);
            if (fresh) ++customers;
            if (it->second && !pending) ++(c->currentWaktuNungguPesanan > 0 ? served : lapsed);
            it->second = pending;
        }
        // A customer that left takes its state along; its address may come back for a new one.
        std::erase_if(ordering, [&](const auto& entry) {
            if (std::find(inside.begin(), inside.end(), entry.first) != inside.end()) return false;
            attended.Track(entry.first, false, now);
            return true;
        });
    }
    const float now = Time::time();

    // The café was busy: many plays, orders, restocks.
    EXPECT_GE(dirty.started(), 30) << "plays that left a mess";
    EXPECT_GE(customers, 40);
    EXPECT_GE(served, 15) << "orders served by the barista";
    for (const auto& [unit, habis] : units)
        EXPECT_GE(empty.EndedFor(unit), 1) << "each unit restocked from empty";

    // Every station cleaned, every order served, every unit restocked, nobody stuck.
    EXPECT_LE(dirty.started() - dirty.ended(), static_cast<int>(stations.size()));
    // One cleaner at its base speed for eight stations in two rows: its rounds take a while, but a
    // station waits no longer in the tenth minute than in the fifth (about two minutes at most).
    EXPECT_LT(dirty.Longest(now), 180.0f) << "a station waited this long for the cleaner";
    EXPECT_EQ(lapsed, 0) << "orders that ran out; " << served << " served";
    EXPECT_LT(empty.Longest(now), 90.0f) << "a unit waited this long for the supply runner";
    EXPECT_LT(attended.Longest(now), 60.0f) << "a sleeper or smoker waited this long for the guard";
    EXPECT_LT(busy.Longest(now), 100.0f)
        << "an employee was busy this long: stuck, or sent home by its watchdog";
}

} // namespace
