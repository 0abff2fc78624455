#pragma once
// What the toilet, bed and claw-machine managers share: a short queue of customers on fixed slots,
// a search that sends the head customer to the first free unit with stock once a customer reaches
// the head slot, the payment of each visit as a coin pile on the manager's own slots, and the queue
// moving up after each dispatch.
#include "core/ICoinSource.h"
#include "core/IdCreator.h"

#include "platform/Engine.h"
#include "platform/Physics.h"

#include <string>
#include <string_view>
#include <vector>

class CoinSpawner;
class LevelSistem;
class NpcPelanggan;
class UnitFasilitas;

class ManagerFasilitas : public engine::Component, public ICoinSource {
public:
    static constexpr std::string_view ID = IdCreator::ID;
    static constexpr int kBayaran = 10;

    std::vector<engine::Ref<NpcPelanggan>> listNpc;
    // Slot 0 is the head and lies inside the manager's own trigger volume.
    std::vector<engine::Ref<engine::GameObject>> listPosisiAntri;
    std::vector<engine::Ref<engine::GameObject>> posisiSpawnCoin;
    int jumlahNpc = 0;
    int maksNpc = 3;
    bool firstEnteer = false;
    engine::Ref<LevelSistem> levelSistem;
    engine::Ref<CoinSpawner> coinSpawner;

    int JumlahSpawn() const override { return jumlahSpawn_; }
    void SetJumlahSpawn(int value) override { jumlahSpawn_ = value; }

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // The customer joins the queue when there is room and its chance for this facility holds.
    bool IsAvaible(NpcPelanggan& npc);

protected:
    // The customer's chance roll for this facility.
    virtual bool Undi(NpcPelanggan& npc) = 0;
    // Scans the units in list order; the first one that can take a customer is chosen.
    virtual void PilihUnit() = 0;
    // The chosen unit while it has not been given a customer; null otherwise.
    virtual UnitFasilitas* UnitPilihan() const = 0;
    virtual void LepasPilihan() = 0;
    virtual size_t JumlahUnit() const = 0;
    virtual void SpawnKoin(int amount, const engine::Transform& slot) = 0;
    virtual bool TulisEnter() const { return true; }
    virtual std::string_view Nama() const = 0;

    // Free, stocked, and with a spot to send the customer to.
    static bool BisaDipilih(const UnitFasilitas* unit);
    engine::Routine CariUnit();
    engine::Routine GerakanAntrian();
    engine::Routine AnimasiCoin(int mainanKeuntungan);
    std::string GenerateRandomID(int length);

private:
    // A customer entered the head volume while none was counted there: one more search is due.
    void Masuk();
    bool AdaKepala() const;
    // Customers destroyed or sent home while queued leave the queue, and the rest move up.
    void BuangYangPergi();
    void MulaiGerakanAntrian();

    int jumlahSpawn_ = 0;
    // Head entries not yet answered by a search: one search runs at a time and takes them in turn.
    int permintaanCari_ = 0;
    engine::RoutineHandle cari_;
    // Customers standing in the head volume.
    std::vector<engine::Ref<engine::GameObject>> diDalam_;
    engine::RoutineHandle gerakan_;
};
