#pragma once
// The HUD's bottom tab bar: each tab shows its panel and hides the others. Tab 1 is the skills tab,
// whose opening tells every upgrade panel to refresh; a saved hint can pulse to draw the player there.
#include "platform/Engine.h"
#include "platform/Save.h"
#include "platform/Tween.h"
#include "platform/UI.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

class BottomNavigation : public engine::Component,
                         public engine::Singleton<BottomNavigation>,
                         public engine::Saveable {
public:
    static constexpr int skillTab = 1;
    // Its start hides every tab but the first: what sits on the tabs and must start with the scene
    // (the upgrade panels, the sub-tab bars) comes earlier.
    static constexpr int kExecutionOrder = 0;

    std::vector<engine::Ref<engine::Image>> listImagesNav;
    std::vector<engine::Ref<engine::GameObject>> listPanelNav;
    // 0: a tab that is not selected; 1: the selected tab.
    std::array<std::string, 2> spritesButton;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    bool bukaSkill = false;
    engine::Event<> OnBukaSkill;

    void Awake() override;
    void Start() override;
    void Update() override;

    void ChangeNavigasi(int index);
    void AktifBukaSkill();
    void NonaktifSkill();

    std::string_view saveName() const override { return "BottomNavigation"; }
    void describeSave(engine::SaveFields& save) override;
};
