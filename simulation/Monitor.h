#pragma once
// A station's screen: a slideshow of random pictures from the moment the customer sits down until
// the play leaves the station dirty; black before the first play, dark after each.
#include "platform/Engine.h"
#include "platform/UI.h"

#include <string>
#include <vector>

class Mainan;

class Monitor : public engine::Component {
public:
    float waktuGantiGambar = 0.5f;
    engine::Ref<engine::Image> image;
    engine::Ref<Mainan> mainan;
    engine::Ref<engine::GameObject> imageObj;
    // Sprite ids.
    std::vector<std::string> listGambar;
    bool monitorNyala = false;

    void Start() override;
    void OnDestroy() override;

    void OnMain();
    void OnKotor(engine::GameObject* obj);

private:
    engine::Routine HidupkanMonitor();
    engine::RoutineHandle slideshow_;
};
