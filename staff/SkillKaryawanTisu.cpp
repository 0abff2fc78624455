/*
 * Sends the bonus percent to the supply runner's speed or pickup limit, and does nothing without
 * an employee.
 */
#include "staff/SkillKaryawanTisu.h"

#include "staff/KaryawanTisu.h"

void SkillKaryawanTisu::ApplyStat(float x) {
    if (!karyawanTisu) return;
    switch (karyawanTisuSkill) {
    case KaryawanTisuSkill::MovingSpeed:
        ApplyMovingSpeed(*karyawanTisu, x);
        break;
    case KaryawanTisuSkill::Strength:
        ApplyStrength(*karyawanTisu, x);
        break;
    }
}
