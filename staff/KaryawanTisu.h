#pragma once
// The supply runner: takes an empty toilet, bed or claw machine from its dispatcher, fetches a full
// stack of the unit's item when it carries none, and walks to the unit, which takes one item from it
// while the runner bears the request's id. Free again on arrival; it stays there until its next job.
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Navigation.h"

#include <functional>
#include <string>

class KaryawanTisuPickup;
class ManagerKaryawanTisu;

class KaryawanTisu : public engine::Component {
public:
    int maksPickup = 5;
    int maksPickupDasar = 5;
    // Items handed to the runner's stack since it was last emptied or rebuilt.
    int currentPickup = 0;
    float movingSpeed = 1;
    float movingSpeedDasar = 1;
    bool tersedia = true;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Animator> animator;
    // The home post: where the runner stood when it was first active.
    engine::Vector3 posisiAwal{0};

    // Where the runner stands to be served at each supply point.
    engine::Ref<engine::GameObject> tempatTisu;
    engine::Ref<engine::GameObject> tempatBantal;
    engine::Ref<engine::GameObject> tempatBoneka;
    engine::Ref<ManagerKaryawanTisu> managerKaryawanTisu;
    engine::Ref<KaryawanTisuPickup> pickup;
    // The current job's route id; the units read the object's name instead.
    std::string karyawanId;

    void Start() override;

    // Hired (active) and free for a job.
    bool IsAvailable() const;
    // The job: restock the empty unit whose request bears this id.
    void AntarPesanan(engine::GameObject& pesanan, const std::string& id);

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
    bool Sampai() const;
};
