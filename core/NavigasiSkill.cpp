#include "core/NavigasiSkill.h"

using namespace engine;

void NavigasiSkill::Start() {
    ChangeNavigasi(0);
}

void NavigasiSkill::ChangeNavigasi(int index) {
    if (index < 0 || index >= static_cast<int>(listImagesNav.size())) {
        Debug::LogWarning("NavigasiSkill: no tab {}", index);
        return;
    }
    for (size_t i = 0; i < listImagesNav.size(); ++i) {
        if (listImagesNav[i]) listImagesNav[i]->sprite = spritesButton[0];
        if (i < listPanelNav.size() && listPanelNav[i]) listPanelNav[i]->SetActive(false);
    }
    const auto selected = static_cast<size_t>(index);
    if (listImagesNav[selected]) listImagesNav[selected]->sprite = spritesButton[1];
    if (selected < listPanelNav.size() && listPanelNav[selected]) listPanelNav[selected]->SetActive(true);
}
