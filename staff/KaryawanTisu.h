#pragma once
// The supply runner: takes an empty toilet, bed or claw machine from its dispatcher, fetches a full
// stack of the unit's item when it carries none, and walks to the unit, which takes one item from it
// while the runner bears the request's id. Free again on arrival; it stays there until its next job.
#include "staff/Karyawan.h"

#include <functional>
#include <string>

class KaryawanTisuPickup;
class ManagerKaryawanTisu;

class KaryawanTisu : public Karyawan {
public:
    // Where the runner stands to be served at each supply point.
    engine::Ref<engine::GameObject> tempatTisu;
    engine::Ref<engine::GameObject> tempatBantal;
    engine::Ref<engine::GameObject> tempatBoneka;
    engine::Ref<ManagerKaryawanTisu> managerKaryawanTisu;
    engine::Ref<KaryawanTisuPickup> pickup;
    // The current job's route id; the units read the object's name instead.
    std::string karyawanId;

    void Start() override;

    // The job: restock the empty unit whose request bears this id.
    void AntarPesanan(engine::GameObject& pesanan, const std::string& id);

protected:
    void AnimasiJalan(bool jalan) override;

private:
    engine::Routine MengantarTisu(engine::Ref<engine::GameObject> toilet);
    engine::Routine MengantarBantal(engine::Ref<engine::GameObject> kasur);
    engine::Routine MengantarBoneka(engine::Ref<engine::GameObject> pesanan);
    // What the three jobs share: the item's tag, its supply point, the place at the unit, and
    // whether the unit is still empty (false once refilled or gone).
    engine::Routine Mengantar(std::string tagObj, engine::Ref<engine::GameObject> tempat,
                              engine::Ref<engine::GameObject> tujuan, std::function<bool()> habis);
    engine::Routine CekPickup(std::string tagObj, engine::Ref<engine::GameObject> tujuan);
    engine::Routine KeTempatPickup(engine::Ref<engine::GameObject> tempat);
    void SetMoveAnimator();
    void SetStopAnimator();
};
