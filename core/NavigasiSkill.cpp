/*
 * Opens on tab 0 and hands each tab choice to SwitchTab with its own lists.
 */
#include "core/NavigasiSkill.h"

#include "core/TabSwitch.h"

using namespace engine;

void NavigasiSkill::Start() {
    ChangeNavigasi(0);
}

void NavigasiSkill::ChangeNavigasi(int index) {
    if (!SwitchTab("NavigasiSkill", listImagesNav, listPanelNav, spritesButton, index)) return;
}
