#pragma once
// Hands every station that got dirty to the cleaners, oldest first. A request is tried at once and
// then once a second, and goes to the nearest free cleaner.
#include "platform/Engine.h"

#include <vector>

class GameVariable;
class KaryawanBersihBersih;
class Mainan;

class ManagerKaryawanCleaner : public engine::Component {
public:
    engine::Ref<GameVariable> gameVariable;
    engine::Queue<engine::Ref<engine::GameObject>> antrianMainanKotor;
    // GameVariable's own list of every cleaner, hired or not.
    std::vector<engine::Ref<KaryawanBersihBersih>>* listKaryawan = nullptr;
    // The stations as found at start, for the subscriptions.
    std::vector<engine::Ref<Mainan>> listMainan;

    void Start() override;
    void OnDestroy() override;

    // A station whose trash lies ready (its OnKotor event), or one a cleaner left unfinished.
    void OnKotor(engine::GameObject* obj);

private:
    engine::Routine SearcKaryawan();
    void CariSekali();

    bool mencariKaryawanYangKosong = false;
};
