/*
 * Adds to the shared panel only what differs for the cleaner: the employee, the stat this panel
 * raises and the name it is saved under.
 */
#pragma once
// The cleaner's upgrade panel for walking speed or carrying capacity.
#include "staff/SkillKaryawan.h"

#include <string_view>

class KaryawanBersihBersih;

class SkillKaryawanBersih2 : public SkillKaryawan {
public:
    enum class KaryawanBesih2Skill { MovingSpeed = 0, Strength = 1 };

    engine::Ref<KaryawanBersihBersih> karyawanBersihBersih;
    KaryawanBesih2Skill thisKaryawanBesih2Skill = KaryawanBesih2Skill::MovingSpeed;

    std::string_view saveName() const override { return "SkillKaryawanBersih2"; }

protected:
    void ApplyStat(float x) override;
};
