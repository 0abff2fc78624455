#pragma once
// The dispatchers' choice: the nearest available employee of a list, the earlier one on equal
// distances, or none.
#include "platform/Engine.h"

#include <limits>
#include <vector>

template <class K> K* PilihKaryawan(const std::vector<engine::Ref<K>>* list, const engine::Vector3& tujuan) {
    if (!list) return nullptr;
    K* pilihan = nullptr;
    float terdekat = std::numeric_limits<float>::max();
    for (const engine::Ref<K>& karyawan : *list) {
        if (!karyawan || !karyawan->IsAvailable()) continue;
        const float jarak = engine::Vec::Distance(karyawan->transform().position(), tujuan);
        if (jarak < terdekat) {
            terdekat = jarak;
            pilihan = karyawan.get();
        }
    }
    return pilihan;
}

// Whether any employee of the list is available, to drop a request whose target is gone.
template <class K> bool AdaKaryawan(const std::vector<engine::Ref<K>>* list) {
    if (!list) return false;
    for (const engine::Ref<K>& karyawan : *list)
        if (karyawan && karyawan->IsAvailable()) return true;
    return false;
}
