#pragma once
// Camera visits: places queued first in, first out, each shown for 2 s by the visit camera with the
// "notif" sound and a pointer arrow left over it. Six supply points are shown on first need only,
// twice at most over the whole save.
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Save.h"


class AudioManager;

class ChangeCamera : public engine::Component, public engine::Saveable {
public:
    // Registers before the save load, as every service does; its Awake reads nothing saved.
    static constexpr int kExecutionOrder = -2000;

    // Spelled so; the visit service's single instance.
    static inline engine::Ref<ChangeCamera> Instace;

    engine::Ref<engine::GameObject> camera1;
    engine::Ref<engine::GameObject> camera2;
    engine::Ref<engine::VirtualCamera> visitCamera;
    engine::Prefab pointerArrow;
    bool changeCamera = false;
    engine::Queue<engine::Ref<engine::GameObject>> antrianGantiKamera;
    engine::Ref<AudioManager> audioManager;
    engine::Ref<engine::GameObject> tempatKopi;
    engine::Ref<engine::GameObject> tempatTisu;
    engine::Ref<engine::GameObject> tempatBantal;
    engine::Ref<engine::GameObject> tempatCola;
    engine::Ref<engine::GameObject> tempatMie;
    engine::Ref<engine::GameObject> tempatBoneka;
    int jumlahTempatKopi = 0;
    int jumlahTempatTisu = 0;
    int jumlahTempatBantal = 0;
    int jumlahTempatCola = 0;
    int jumlahTempatMie = 0;
    int jumlahTempatBoneka = 0;
    // The place queued last; never cleared.
    engine::Ref<engine::GameObject> currentTransform;

    ChangeCamera();

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    void Change(engine::Transform& objekTransform);
    void ShowTempatKopi();
    void ShowTempatCola();
    void ShowTempatMie();
    void ShowTempatTisu();
    void ShowTempatBantal();
    void ShowTempatBoneka();
    void ShowPelangganCola(engine::Transform& transform1);
    void ShowPelangganMie(engine::Transform& transform1);

    std::string_view saveName() const override { return "ChangeCamera"; }
    void describeSave(engine::SaveFields& save) override;

private:
    void ShowTempat(int& jumlah, const engine::Ref<engine::GameObject>& tempat);
    void Wait();

    // The place of the visit showing, so its destruction can end the visit early.
    engine::Ref<engine::GameObject> dikunjungi_;
};
