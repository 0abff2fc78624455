#pragma once
// The barista's upgrade panel for walking speed or carrying capacity.
#include "staff/SkillKaryawan.h"

#include <string_view>

class KaryawanKopi;

class SkillKaryawanKopi : public SkillKaryawan {
public:
    enum class KaryawanKopiSkill { MovingSpeed = 0, Strength = 1 };

    engine::Ref<KaryawanKopi> karyawanKopi;
    KaryawanKopiSkill karyawanKopiSkill = KaryawanKopiSkill::MovingSpeed;

    std::string_view saveName() const override { return "SkillKaryawanKopi"; }

protected:
    void ApplyStat(float x) override;
};
