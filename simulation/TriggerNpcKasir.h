#pragma once
// The cashier: a volume around the head slot of the entrance queue. It serves one customer at a
// time: waits for a free active station and for someone at the desk, takes the station's income as
// a coin pile on its slots, reserves the station, sends the customer there and moves the queue up.
// Its free-station list is the shared state's station list itself.
#include "core/ICoinSource.h"
#include "platform/Engine.h"
#include "platform/Physics.h"

#include <string>
#include <vector>

class CoinSpawner;
class GameVariable;
class IdCreator;
class Mainan;
class NpcPelanggan;
class NpcSpawner;

class TriggerNpcKasir : public engine::Component,
                        public engine::Singleton<TriggerNpcKasir>,
                        public ICoinSource {
public:
    std::vector<engine::Ref<engine::GameObject>> posisiSpawnCoin;
    engine::Ref<GameVariable> gameVariable;
    engine::Ref<NpcSpawner> npcSpawner;
    bool firstEnter = false;
    bool exit = false;
    engine::Ref<NpcPelanggan> npcPelanggan;
    engine::Ref<CoinSpawner> coinSpawner;
    engine::Ref<IdCreator> idCreator;
    // The very list of GameVariable::allMainan, not a copy.
    std::vector<engine::Ref<Mainan>>* listMainan = nullptr;

    int JumlahSpawn() const override { return jumlahSpawn_; }
    void SetJumlahSpawn(int value) override { jumlahSpawn_ = value; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Active stations first; callable from the scene.
    void UrutkanMainanBerdasarkanAktif();

private:
    void OnTakken(Mainan* obj);
    void OnFinish(Mainan* obj);
    void OnAktif();
    engine::Routine CariTempatInteraktif();
    // The service's waits, payment and sending; ends early when the customer is destroyed.
    engine::Routine Serve(engine::Ref<NpcPelanggan> customer);
    // Where a customer is sent: the station's third part.
    engine::Transform& StationSpot(Mainan& station);
    engine::Routine AnimasiCoinKasir(int mainanKeuntungan);
    std::vector<engine::Ref<Mainan>>* FreeList() const;
    // The first station of the list that still exists; null while there is none.
    Mainan* FirstStation();

    int jumlahSpawn_ = 0;
    std::vector<engine::Ref<Mainan>> subscribed_;
};
