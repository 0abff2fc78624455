#pragma once
// The save timing of the game scene. At creation, before any other component, it loads every saved
// field of the scene from "AutoSave.es3"; while aktifRepeat is set it writes the file every 30 s and
// has the cloud service upload it every 300 s; F3 writes at once. The writes themselves run on the
// save library's writer thread; the scene's teardown and the quit wait for them.
#include "platform/Engine.h"
#include "platform/Save.h"

#include <string_view>

class CloudGameplay;

class SaveGame : public engine::Component, public engine::Singleton<SaveGame> {
public:
    static constexpr std::string_view kFile = "AutoSave.es3";
    // Creation order: after the services register, before every class that reads saved values.
    static constexpr int kExecutionOrder = -1000;

    bool aktifRepeat = false;
    // The objectives; anything implementing IObjektifSave. Left empty while the scene has none.
    engine::Ref<engine::Component> objektifMisi;
    engine::Ref<CloudGameplay> cloudGameplay;

    SaveGame();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Save();
    void SaveClouud();
    void CancelSave();

    // For the application's quit path: writes the save of the running game scene when the settings
    // ask for a save on quit, and waits for the write. False when nothing was written.
    static bool SaveOnQuit();

private:
    engine::Routine RestoreHiddenZones();

    engine::SaveSnapshot snapshot_;
};
