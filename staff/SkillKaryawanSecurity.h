#pragma once
// The guard's upgrade panel: walking speed only.
#include "staff/SkillKaryawan.h"

#include <string_view>

class KaryawanSecurity;

class SkillKaryawanSecurity : public SkillKaryawan {
public:
    engine::Ref<KaryawanSecurity> karyawanSecurity;

    std::string_view saveName() const override { return "SkillKaryawanSecurity"; }

protected:
    void ApplyStat(float x) override;
};
