#pragma once
// The tutorial's ordered objectives, each with a banner message and the objects it asks for. Setting
// shows the lowest one not done; done flags only turn on, by index, and are saved.
#include "core/IObjektifSave.h"
#include "platform/Engine.h"
#include "platform/Save.h"
#include "platform/UI.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ChangeCamera;
class NotifikasiSistem;

class ObjektifMisi : public engine::Component,
                     public engine::Singleton<ObjektifMisi>,
                     public engine::Saveable,
                     public IObjektifSave {
public:
    struct Objektif {
        std::string Pesan;
        std::vector<engine::Ref<engine::GameObject>> Objek;
    };
    // Lists are shared like reference-typed lists: the hand-over before a save makes the saved
    // list the live one, so every later write holds the current flags.
    using FlagList = std::shared_ptr<std::vector<bool>>;
    // Created right after the save load and before the zones start: a bought zone that an open
    // objective hides has not started, so the save service's restore of hidden zones takes it.
    static constexpr int kExecutionOrder = -900;

    engine::Ref<ChangeCamera> changeCamera;
    engine::Ref<NotifikasiSistem> notifikasiSistem;
    engine::Ref<engine::GameObject> panelPeringatan;
    engine::Ref<engine::Button> buttonMulaiObjektif;
    FlagList listSaveObjektif = std::make_shared<std::vector<bool>>();
    FlagList listObjektif = std::make_shared<std::vector<bool>>();
    std::vector<Objektif> isi;

    ObjektifMisi();

    void Awake() override;
    void Start() override;

    void SetObjektif();
    void ShowObjektif(int delay);
    void CompletedObjektif(int index);
    void KetikaSaveObjektif() override;

    std::string_view saveName() const override { return "ObjektifMisi"; }
    void describeSave(engine::SaveFields& save) override;

private:
    void ShowPeringatan();
};
