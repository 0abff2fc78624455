#pragma once
// Watches a running game scene for what must hold however long the café runs: every customer keeps
// moving (none stands in one place for more than ten minutes) and leaves through the exit; the
// wallet changes only by its credits and debits; no error line is logged; every reserved station,
// unit and queue slot belongs to a living customer, and every station comes back to the cashier's
// free list; the number of objects stays bounded. Call Frame() after every step.
#include "platform/Engine.h"
#include "platform/Headless.h"
#include "platform/Physics.h"

#include <cstddef>
#include <string>
#include <vector>

class ManagerFasilitas;
class Mainan;
class NpcPelanggan;
class NpcSpawner;
class TriggerNpcKasir;
class UnitFasilitas;

namespace support {

class SoakWatch {
public:
    static constexpr double kStuckSeconds = 600;
    // Faults past this many are counted, not kept.
    static constexpr size_t kMaxFaults = 20;

    explicit SoakWatch(engine::HeadlessRunner& runner);

    void Frame();

    const std::vector<std::string>& faults() const { return faults_; }
    size_t faultCount() const { return faultCount_; }
    long customersSpawned() const { return spawned_; }
    long customersLeft() const { return left_; }
    long customersInside() const;
    // Object counts: the most ever, and the most in each whole minute watched.
    size_t maxObjects() const { return maxObjects_; }
    const std::vector<size_t>& objectsPerMinute() const { return perMinute_; }
    double walletChange() const;
    double credited() const;
    double debited() const;

private:
    struct Customer {
        engine::Ref<NpcPelanggan> npc;
        engine::Vector3 last{0};
        engine::Vector3 anchor{0};
        double anchorTime = 0;
        bool gone = false;
        bool reportedStuck = false;
    };

    void Fault(std::string text);
    void Track(NpcPelanggan* npc, double now);
    void EverySecond(double now);
    bool Living(const std::string& name) const;

    engine::HeadlessRunner& runner_;
    std::vector<Customer> customers_;
    std::vector<std::string> names_;
    std::vector<std::string> faults_;
    size_t faultCount_ = 0;
    long spawned_ = 0;
    long left_ = 0;
    double start_ = 0;
    double nextSecond_ = 0;
    double coin0_ = 0;
    double credited0_ = 0;
    double debited0_ = 0;
    size_t maxObjects_ = 0;
    std::vector<size_t> perMinute_;
    engine::Ref<NpcSpawner> spawner_;
    engine::Ref<TriggerNpcKasir> cashier_;
    engine::Bounds exit_;
    std::vector<engine::Ref<Mainan>> stations_;
    // Per station: since when it has been out of the cashier's free list (negative: it is in).
    std::vector<double> takenSince_;
    std::vector<engine::Ref<UnitFasilitas>> units_;
    std::vector<engine::Ref<ManagerFasilitas>> managers_;
};

} // namespace support
