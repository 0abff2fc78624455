#pragma once
// The queued banner: messages shown one at a time with a fill bar. Callers may ask for the same
// message at every physics step, so a repeat of the message queued last gets through only about
// once every 10 s.
#include "platform/Engine.h"
#include "platform/UI.h"

#include <string>
#include <string_view>

class NotifikasiSistem : public engine::Component, public engine::Singleton<NotifikasiSistem> {
public:
    // Registers before the save load, as every service does; its Awake reads nothing.
    static constexpr int kExecutionOrder = -2000;

    engine::Queue<std::string> _antrianNotifikasi;
    engine::Ref<engine::Text> textNotifikasi;
    engine::Ref<engine::GameObject> panelNotifikasi;
    engine::Ref<engine::Image> imageNotifikasi;
    bool showingNotifikasi = false;
    bool repeatPesan = false;
    bool hitungMundur = false;
    std::string pesanSebelumnya;

    void Awake() override;
    void Update() override;

    void ShowNotifikasi(std::string_view isiNotif);

private:
    void Wait();
    engine::Routine ShowBanner();
};
