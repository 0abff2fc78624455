#pragma once
// The cleaner: walks to a dirty station, picks up the trash still lying there, takes its load to the
// nearest active bin once it carries more than half its capacity, and walks home. Standing at the
// station it undoes the mess.
#include "staff/Karyawan.h"

#include <vector>

class GameVariable;
class KaryawanSampahPickup;
class Mainan;
class ManagerKaryawanCleaner;

class KaryawanBersihBersih : public Karyawan {
public:
    engine::Ref<GameVariable> gameVariable;
    engine::Ref<KaryawanSampahPickup> karyawanSampahPickup;
    // The bins as the registry held them at start.
    std::vector<engine::Ref<engine::GameObject>> tempatSampah;
    // Where a station left unfinished goes back in line.
    engine::Ref<ManagerKaryawanCleaner> managerKaryawanCleaner;

    void Start() override;

    // The job entry point: a dirty station's object.
    void BersihkanMainan(engine::GameObject& mainan);

private:
    engine::Routine Membersihkan(engine::Ref<engine::GameObject> obj);
    engine::Routine SampaiDiMainan(engine::Ref<Mainan> mainan);
    engine::Routine KeTempatSampah();
    engine::GameObject*
    FindClosestActiveObject(const std::vector<engine::Ref<engine::GameObject>>& gameObjectsList) const;
    // More than half the capacity, whole-number half.
    bool SetengahPenuh() const { return currentPickup > maksPickup / 2; }
    // The station still has trash or mess: it goes back in line as the cleaner leaves.
    void AntriLagi(const engine::Ref<engine::GameObject>& obj, const engine::Ref<Mainan>& mainan);
};
