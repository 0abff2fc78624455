/*
 * Sends the bonus percent to the cleaner's speed or pickup limit, as the panel's setting selects;
 * without an employee nothing happens.
 */
#include "staff/SkillKaryawanBersih2.h"

#include "staff/KaryawanBersihBersih.h"

void SkillKaryawanBersih2::ApplyStat(float x) {
    if (!karyawanBersihBersih) return;
    switch (thisKaryawanBesih2Skill) {
    case KaryawanBesih2Skill::MovingSpeed:
        ApplyMovingSpeed(*karyawanBersihBersih, x);
        break;
    case KaryawanBesih2Skill::Strength:
        ApplyStrength(*karyawanBersihBersih, x);
        break;
    }
}
