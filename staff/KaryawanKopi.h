#pragma once
// The barista: takes a customer's coffee, cola or noodle order from its dispatcher, fetches a full
// stack of that kind when it carries none, walks to the customer, hands the item over and walks home.
#include "staff/Karyawan.h"

#include <string>

class KaryawanKopiPickup;
class ManagerKaryawanKopi;

class KaryawanKopi : public Karyawan {
public:
    // Where the barista stands to be served at each supply point.
    engine::Ref<engine::GameObject> tempatKopi;
    engine::Ref<engine::GameObject> tempatCola;
    engine::Ref<engine::GameObject> tempatMie;
    engine::Ref<ManagerKaryawanKopi> managerKaryawanKopi;
    engine::Ref<KaryawanKopiPickup> pickup;

    KaryawanKopi();

    void Start() override;

    // The job: serve the customer's pending order under the request's route id.
    void AntarPesanan(engine::GameObject& pesanan, const std::string& id);

protected:
    void AnimasiJalan(bool jalan) override;

private:
    engine::Routine MengantarPesanan(engine::Ref<engine::GameObject> pesanan, std::string key);
    engine::Routine CekPickup(std::string tagObj, engine::Ref<engine::GameObject> tujuan);
    engine::Routine KeTempatPickup(engine::Ref<engine::GameObject> tempat);
};
