#pragma once
// The barista: takes a customer's coffee, cola or noodle order from its dispatcher, fetches a full
// stack of that kind when it carries none, walks to the customer, hands the item over and walks home.
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Navigation.h"

#include <string>

class KaryawanKopiPickup;
class ManagerKaryawanKopi;

class KaryawanKopi : public engine::Component {
public:
    // A job that has not ended by then is given up and the barista walks home.
    static constexpr float kWaktuNgebug = 120.0f;

    int maksPickup = 5;
    int maksPickupDasar = 5;
    // Items handed to the barista's stack since it was last emptied or rebuilt.
    int currentPickup = 0;
    float movingSpeed = 1;
    float movingSpeedDasar = 1;
    bool tersedia = true;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Animator> animator;
    // The home post: where the barista stood when it was first active.
    engine::Vector3 posisiAwal{0};

    // Where the barista stands to be served at each supply point.
    engine::Ref<engine::GameObject> tempatKopi;
    engine::Ref<engine::GameObject> tempatCola;
    engine::Ref<engine::GameObject> tempatMie;
    engine::Ref<ManagerKaryawanKopi> managerKaryawanKopi;
    engine::Ref<KaryawanKopiPickup> pickup;

    KaryawanKopi();

    void Start() override;

    // Hired (active) and free for a job.
    bool IsAvailable() const;
    // The job: serve the customer's pending order under the request's route id.
    void AntarPesanan(engine::GameObject& pesanan, const std::string& id);

private:
    engine::Routine MengantarPesanan(engine::Ref<engine::GameObject> pesanan, std::string key);
    engine::Routine CekPickup(std::string tagObj, engine::Ref<engine::GameObject> tujuan);
    engine::Routine KeTempatPickup(engine::Ref<engine::GameObject> tempat);
    engine::Routine Kembali();
    void MulaiKembali();
    void Ngebug();
    bool Sampai() const;
    void Jalan(bool move);

    engine::RoutineHandle kembali_;
};
