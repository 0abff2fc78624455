#pragma once
// A customer: walks by its navigation agent, shows what it does through the animator's "Speed"
// and "duduk", is renamed after the route id of the place it is sent to, and walks out through
// Kembali. Its needs (sleeping, smoking, orders) are the same class.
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

    // Needs: the flags stations and staff wait on. Until needs are in, nothing sets them.
    bool tidur = false;
    bool rokok = false;
    bool pesanKopi = false;
    bool pesanCola = false;
    bool pesanMie = false;

    float lastSpeed = -1;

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
};
