#pragma once
// A customer: walks by its navigation agent, shows what it does through the animator's "Speed"
// and "duduk", is renamed after the route id of the place it is sent to, and walks out through
// Kembali. It may fall asleep, smoke or order coffee, cola or noodles; each need shows in a bubble,
// asks staff or the camera for help, and pays a coin pile and experience when it is served.
#include "simulation/Mainan.h"

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Navigation.h"
#include "platform/UI.h"

#include <string>

class AudioManager;
class ChangeCamera;
class CoinSpawner;
class GameVariable;
class IdCreator;
class KaryawanKopi;
class LevelSistem;
class ManagerKaryawanKopi;
class ManagerKaryawanSecurity;

class NpcPelanggan : public engine::Component {
public:
    bool takkenMainan = false;
    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Ref<engine::Animator> _animator;
    bool dimainan = false;
    engine::Vector3 _posisiKembali{0, 0, 0};
    // The need bubble: a world-space canvas drawn through the scene's camera, and its root object.
    engine::Ref<engine::Canvas> canvasss;
    engine::Ref<engine::GameObject> canvas;

    // Needs: the flags the cashier and stations wait on and staff read. At most one is set at a time.
    engine::Ref<engine::GameObject> indikatorTidur;
    engine::Ref<engine::Image> imageDurasiTidur;
    float waktuBangunin = 0;
    float chanceTidur = 10;
    float currentWaktuBangunin = 0;
    bool tidur = false;

    engine::Ref<engine::GameObject> indikatorKopi;
    engine::Ref<engine::Image> imageDurasiPesanKopi;
    float waktuNungguPesanan = 0;
    float chancePesanKopi = 0;
    float currentWaktuNungguPesanan = 0;
    bool pesanKopi = false;

    engine::Ref<engine::GameObject> indikatorCola;
    engine::Ref<engine::Image> imageDurasiPesanCola;
    bool pesanCola = false;

    engine::Ref<engine::GameObject> indikatorMie;
    engine::Ref<engine::Image> imageDurasiPesanMie;
    float chancePesanMie = 0;
    bool pesanMie = false;

    engine::Ref<engine::GameObject> indikatorRokok;
    engine::Ref<engine::Image> imageDurasiRokok;
    float waktuBanguninRokok = 0;
    float chanceRokok = 10;
    engine::Ref<engine::GameObject> headPos;
    engine::Prefab templatePartikelRokok;
    float currentWaktuBanguninRokok = 0;
    bool rokok = false;

    float chanceKeToilet = 0;
    int chanceKeKasur = 0;
    int chanceKeMesinCapit = 0;

    std::string karyawanKopiId;
    std::string karyawanSecurityId;
    engine::Ref<engine::GameObject> partikelRokok;

    engine::Ref<AudioManager> audioManager;
    engine::Ref<GameVariable> gameVariable;
    engine::Ref<IdCreator> idCreator;
    engine::Ref<ManagerKaryawanSecurity> managerKaryawanSecurity;
    engine::Ref<ChangeCamera> changeCamera;
    engine::Ref<ManagerKaryawanKopi> managerKaryawanKopi;
    engine::Ref<CoinSpawner> coinSpawner;
    engine::Ref<LevelSistem> levelSistem;

    // -1: nothing written yet, so the first frame always writes.
    float lastSpeed = -1;

    NpcPelanggan();

    void Awake() override;
    void Start() override;
    void Update() override;
    // The player standing at the customer serves its needs.
    void OnTriggerStay(engine::Collider& other) override;

    // Movement and poses.
    void Kekasir(engine::Transform& transform1, engine::Vector3 posKembali);
    void KeMainan(engine::Transform& transform1, const std::string& randomId);
    engine::Routine SampeDiMainan(Mainan::TipeMainan thisTipeMainan, int animasi);
    engine::Routine KeTempatAksi(engine::Transform& transform1);
    void KeUnitToilet(const std::string& randomId, engine::Transform& posisiPintu);
    void Stop();
    void KeSebuahTempat(engine::Vector3 posisi);
    void Duduk(engine::Transform& targetRotasi);
    void Tiduran(engine::Transform& targetRotasi);
    void Berdiri(engine::Transform& posisiMain);
    void Kembali();

    // Needs: each may start a need; the waiters then wait on its flag.
    void IsTidur();
    void IsRokok();
    void IsPesanKopi();
    void IsPesanMie();
    bool IsKetoilet();
    bool IsKeKasur();
    bool IsKeMesinCapit();
    // A barista hands over an item of the order's tag ("Kopi", "Cola" or "Mie"); lasts one frame.
    engine::Routine DikasihBarista(KaryawanKopi& karyawan, std::string key);
    // A guard stands by while the smoking (or else sleeping) countdown runs down, once a frame.
    engine::Routine DitegurSecurity();

private:
    void PesanKopi();
    void PesanCola();
    engine::Routine KurangiWaktuKopi();
    engine::Routine KurangiWaktuCola();
    engine::Routine KurangiWaktuMie();
    // One order's countdown, for its own flag, indicator and fill bar.
    engine::Routine KurangiWaktuPesanan(bool NpcPelanggan::*pesan,
                                        engine::Ref<engine::GameObject> NpcPelanggan::*indikator,
                                        engine::Ref<engine::Image> NpcPelanggan::*imageDurasi);
    void FindServices();
    void MintaSecurity();
    void Bayar(int coin, float exp);
    void Tampilkan(engine::Ref<engine::GameObject>& indikator, engine::Ref<engine::Image>& imageDurasi);
    void Sembunyikan(engine::Ref<engine::GameObject>& indikator);
    bool AdaKebutuhan() const;
    void SelesaiTidur();
    void SelesaiRokok();
    void SpawnCoin();
    void SetDestination(const engine::Vector3& target);
    void SetStopped(bool stopped);
    void SetSpeed(float value);
    void SetDuduk(bool value);
};
