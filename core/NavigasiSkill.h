#pragma once
// A tab bar inside a HUD panel: each tab shows its sub-panel and hides the others. Raises nothing.
#include "platform/Engine.h"
#include "platform/UI.h"

#include <array>
#include <string>
#include <vector>

class NavigasiSkill : public engine::Component {
public:
    // After the upgrade panels on its sub-panels have started, before the bottom bar hides the
    // panel it sits on.
    static constexpr int kExecutionOrder = -100;

    std::vector<engine::Ref<engine::Image>> listImagesNav;
    std::vector<engine::Ref<engine::GameObject>> listPanelNav;
    // 0: a tab that is not selected; 1: the selected tab.
    std::array<std::string, 2> spritesButton;

    void Start() override;

    void ChangeNavigasi(int index);
};
