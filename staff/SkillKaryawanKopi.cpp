/*
 * Sends the bonus percent to the barista's speed or pickup limit, and does nothing without an
 * employee.
 */
#include "staff/SkillKaryawanKopi.h"

#include "staff/KaryawanKopi.h"

void SkillKaryawanKopi::ApplyStat(float x) {
    if (!karyawanKopi) return;
    switch (karyawanKopiSkill) {
    case KaryawanKopiSkill::MovingSpeed:
        ApplyMovingSpeed(*karyawanKopi, x);
        break;
    case KaryawanKopiSkill::Strength:
        ApplyStrength(*karyawanKopi, x);
        break;
    }
}
