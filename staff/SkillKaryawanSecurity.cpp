/*
 * Turns the bonus percent into walking speed, if an employee is set.
 */
#include "staff/SkillKaryawanSecurity.h"

#include "staff/KaryawanSecurity.h"

void SkillKaryawanSecurity::ApplyStat(float x) {
    if (karyawanSecurity) ApplyMovingSpeed(*karyawanSecurity, x);
}
