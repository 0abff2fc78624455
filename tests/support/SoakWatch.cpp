/*
 * Watches a running game scene for broken states and records each as a timed text. The constructor
 * gathers the objects to watch and the wallet's starting figures. Frame then follows each
 * customer's position every frame, and about once per game second hands over to EverySecond for
 * the costlier checks of log, reservations, queues, money and object count. Both report through
 * Fault, and both add customers through Track, so the reservation checks can compare against the
 * customers known to be alive.
 */
#include "support/SoakWatch.h"

#include "core/GameVariable.h"
#include "simulation/Mainan.h"
#include "simulation/ManagerFasilitas.h"
#include "simulation/NpcDestroyer.h"
#include "simulation/NpcPelanggan.h"
#include "simulation/NpcSpawner.h"
#include "simulation/TriggerNpcKasir.h"
#include "simulation/UnitFasilitas.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace support {

using namespace engine;

namespace {

// How far past the exit's volume a customer may be seen last: its own size and a frame's walk.
constexpr float kExitMargin = 1.0f;
// A customer that moves less than this has not left its place.
constexpr float kStill = 0.5f;

std::string At(const Vector3& p) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", p.x, p.y, p.z);
}

} // namespace

SoakWatch::SoakWatch(HeadlessRunner& runner) : runner_(runner) {
    Scene& scene = runner.scene();
    spawner_ = scene.FindObjectOfType<NpcSpawner>(true);
    cashier_ = scene.FindObjectOfType<TriggerNpcKasir>(true);
    if (NpcDestroyer* exit = scene.FindObjectOfType<NpcDestroyer>(true))
        if (const BoxCollider* volume = exit->GetComponent<BoxCollider>()) exit_ = volume->bounds();
    for (Mainan* m : scene.FindObjectsOfType<Mainan>(true))
        stations_.emplace_back(m);
    // Runs parallel to stations_ by index; a negative value means the station is not currently
    // timed as missing from the free list.
    takenSince_.assign(stations_.size(), -1.0);
    for (UnitFasilitas* u : scene.FindObjectsOfType<UnitFasilitas>(true))
        units_.emplace_back(u);
    for (ManagerFasilitas* m : scene.FindObjectsOfType<ManagerFasilitas>(true))
        managers_.emplace_back(m);
    // The wallet may already hold money and totals, so later figures are differences from these
    // starting values.
    if (GameVariable* wallet = GameVariable::Instance.get()) {
        coin0_ = wallet->coin;
        credited0_ = wallet->totalCredited;
        debited0_ = wallet->totalDebited;
    }
    // Must be set before the first Fault call below, which subtracts it to get the time it prints.
    start_ = Time::timeAsDouble();
    nextSecond_ = start_;
    if (!spawner_) Fault("the scene has no customer spawner");
    if (exit_.extents == Vector3(0)) Fault("the scene has no exit volume");
}

// Every fault is counted, but only the first kMaxFaults keep their text, so the count can exceed
// the list.
void SoakWatch::Fault(std::string text) {
    ++faultCount_;
    if (faults_.size() < kMaxFaults)
        faults_.push_back(fmt::format("{:.1f} s: {}", Time::timeAsDouble() - start_, std::move(text)));
}

// Safe to call repeatedly for the same customer: a live entry that matches ends the call, so
// spawned_ rises once per customer.
void SoakWatch::Track(NpcPelanggan* npc, double now) {
    for (const Customer& c : customers_)
        if (!c.gone && c.npc.get() == npc) return;
    Customer c;
    c.npc = npc;
    c.last = c.anchor = npc->transform().position();
    c.anchorTime = now;
    customers_.push_back(c);
    ++spawned_;
}

void SoakWatch::Frame() {
    const double now = Time::timeAsDouble();
    for (Customer& c : customers_) {
        if (c.gone) continue;
        // The reference reads empty once the customer is destroyed, so the check relies on the
        // position stored on an earlier frame. Hence the margin in x and z; the huge y extent
        // makes height irrelevant.
        if (!c.npc) {
            c.gone = true;
            ++left_;
            Bounds near = exit_;
            near.extents += Vector3(kExitMargin, 0, kExitMargin);
            near.extents.y = 1e6f;
            if (!near.Contains(c.last))
                Fault("a customer was destroyed away from the exit, at " + At(c.last));
            continue;
        }
        c.last = c.npc->transform().position();
        // The anchor moves only after a net shift of more than 0.5, so jitter on the spot does not
        // restart the clock, while steady slow walking does: at 0.02 a frame, the anchor moves
        // after about 26 frames. A customer is reported stuck at most once.
        if (glm::distance(c.last, c.anchor) > kStill) {
            c.anchor = c.last;
            c.anchorTime = now;
        } else if (!c.reportedStuck && now - c.anchorTime > kStuckSeconds) {
            c.reportedStuck = true;
            Fault(fmt::format("customer {} has stood at {} for {:.0f} s", c.npc->gameObject().name(),
                              At(c.last), now - c.anchorTime));
        }
    }
    // Dropped entries (customers gone for good) make room; the order of the rest stays.
    if (customers_.size() > 64)
        customers_.erase(
            std::remove_if(customers_.begin(), customers_.end(), [](const Customer& c) { return c.gone; }),
            customers_.end());
    if (spawner_)
        for (const Ref<NpcPelanggan>& npc : spawner_->listNpcPelanggan)
            if (npc) Track(npc.get(), now);
    if (now >= nextSecond_) {
        nextSecond_ = now + 1.0;
        EverySecond(now);
    }
}

// Reads names_, which EverySecond rebuilds, so it is only as fresh as the last rebuild.
// Reservations store a customer's name, hence the comparison by text.
bool SoakWatch::Living(const std::string& name) const {
    return std::find(names_.begin(), names_.end(), name) != names_.end();
}

void SoakWatch::EverySecond(double now) {
    Scene& scene = runner_.scene();
    // Customers made some other way than through the entrance queue are watched too.
    for (NpcPelanggan* npc : scene.FindObjectsOfType<NpcPelanggan>())
        Track(npc, now);
    // Has to follow the tracking above and precede the reservation checks, or a new customer's
    // reservation would be reported as held by one that is gone.
    names_.clear();
    for (const Customer& c : customers_)
        if (!c.gone && c.npc) names_.push_back(c.npc->gameObject().name());

    for (const LogLine& line : runner_.log().lines())
        if (line.level == LogLevel::Error) Fault("error line: " + line.text);
    // Clearing keeps an error line from being reported again a second later; it also discards the
    // lines of other levels.
    runner_.log().Clear();

    // Reservations.
    GameVariable* wallet = GameVariable::Instance.get();
    for (size_t i = 0; i < stations_.size(); ++i) {
        Mainan* m = stations_[i].get();
        if (!m) continue;
        const std::string& name = m->gameObject().name();
        if (!m->idNpc.empty() && !Living(m->idNpc))
            Fault("station " + name + " is reserved for a customer that is gone");
        if (!wallet || !m->gameObject().activeInHierarchy()) continue;
        const auto listed = std::count(wallet->allMainan.begin(), wallet->allMainan.end(), Ref<Mainan>(m));
        if (listed > 1) Fault(fmt::format("station {} is {} times in the free list", name, listed));
        // Being listed resets the timer, and the first absence starts it. After a report it
        // restarts, so a station that stays out is reported again after each further
        // kStuckSeconds.
        if (listed > 0) {
            takenSince_[i] = -1.0;
        } else if (takenSince_[i] < 0) {
            takenSince_[i] = now;
        } else if (now - takenSince_[i] > kStuckSeconds) {
            Fault(fmt::format("station {} has been out of the free list for {:.0f} s", name,
                              now - takenSince_[i]));
            takenSince_[i] = now;
        }
    }
    for (const Ref<UnitFasilitas>& u : units_)
        if (u && u->takken && !Living(u->idNpc))
            Fault("unit " + u->gameObject().name() + " is taken by a customer that is gone");
    for (const Ref<ManagerFasilitas>& m : managers_)
        if (m)
            for (const Ref<NpcPelanggan>& npc : m->listNpc)
                if (!npc)
                    Fault("a queue slot of " + m->gameObject().name() + " holds a customer that is gone");
    if (spawner_)
        for (const Ref<NpcPelanggan>& npc : spawner_->listNpcPelanggan)
            if (!npc) Fault("an entrance queue slot holds a customer that is gone");
    if (cashier_ && cashier_->firstEnter && !cashier_->npcPelanggan)
        Fault("the cashier serves a customer that is gone");

    // Money.
    if (wallet) {
        const double change = walletChange();
        const double booked = credited() - debited();
        // Rounding error grows with the sums involved, so the allowance does too: with 1000 coins,
        // 3000 credited and 2000 debited it is 0.06 + 0.01 = 0.07.
        const double tolerance = 1e-5 * (std::fabs(wallet->coin) + credited() + debited()) + 0.01;
        if (std::fabs(change - booked) > tolerance)
            Fault(fmt::format("the wallet changed by {:.2f} but its credits less debits are {:.2f}", change,
                              booked));
    }

    // Objects.
    const size_t objects = scene.objects().size();
    maxObjects_ = std::max(maxObjects_, objects);
    // Keeps the highest count sampled in each minute: 125 s after the start falls in index 2.
    // Resizing fills any minute that was passed over with 0.
    const auto minute = static_cast<size_t>((now - start_) / 60.0);
    if (perMinute_.size() <= minute) perMinute_.resize(minute + 1, 0);
    perMinute_[minute] = std::max(perMinute_[minute], objects);
}

long SoakWatch::customersInside() const {
    return spawned_ - left_;
}

// Like the two totals below, gives 0 when there is no wallet.
double SoakWatch::walletChange() const {
    return GameVariable::Instance ? GameVariable::Instance->coin - coin0_ : 0.0;
}

double SoakWatch::credited() const {
    return GameVariable::Instance ? GameVariable::Instance->totalCredited - credited0_ : 0.0;
}

double SoakWatch::debited() const {
    return GameVariable::Instance ? GameVariable::Instance->totalDebited - debited0_ : 0.0;
}

} // namespace support
