#pragma once
// The supply runner's upgrade panel for walking speed or carrying capacity.
#include "staff/SkillKaryawan.h"

#include <string_view>

class KaryawanTisu;

class SkillKaryawanTisu : public SkillKaryawan {
public:
    enum class KaryawanTisuSkill { MovingSpeed = 0, Strength = 1 };

    engine::Ref<KaryawanTisu> karyawanTisu;
    KaryawanTisuSkill karyawanTisuSkill = KaryawanTisuSkill::MovingSpeed;

    std::string_view saveName() const override { return "SkillKaryawanTisu"; }

protected:
    void ApplyStat(float x) override;
};
