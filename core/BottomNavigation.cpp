#include "core/BottomNavigation.h"

using namespace engine;

void BottomNavigation::Awake() {
    RegisterSingleton(this);
}

void BottomNavigation::Start() {
    ChangeNavigasi(0);
    if (bukaSkill) AktifBukaSkill();
}

void BottomNavigation::Update() {
    // The phone's back key.
    if (Input::GetKeyDown(KeyCode::Escape)) ChangeNavigasi(0);
}

void BottomNavigation::ChangeNavigasi(int index) {
    if (index < 0 || index >= static_cast<int>(listImagesNav.size())) {
        Debug::LogWarning("BottomNavigation: no tab {}", index);
        return;
    }
    for (size_t i = 0; i < listImagesNav.size(); ++i) {
        if (listImagesNav[i]) listImagesNav[i]->sprite = spritesButton[0];
        if (i < listPanelNav.size() && listPanelNav[i]) listPanelNav[i]->SetActive(false);
    }
    const auto selected = static_cast<size_t>(index);
    if (listImagesNav[selected]) listImagesNav[selected]->sprite = spritesButton[1];
    if (selected < listPanelNav.size() && listPanelNav[selected]) listPanelNav[selected]->SetActive(true);
    if (index == skillTab) OnBukaSkill();
}

void BottomNavigation::AktifBukaSkill() {
    bukaSkill = true;
    CanvasGroup* group = canvasGroup.get();
    if (!group) return;
    Tween::To(
        group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1.0f, 1.0f)
        .SetLoops(-1, LoopType::Yoyo);
}

void BottomNavigation::NonaktifSkill() {
    bukaSkill = false;
    CanvasGroup* group = canvasGroup.get();
    if (!group) return;
    Tween::Kill(group);
    group->alpha = 0;
}

void BottomNavigation::describeSave(SaveFields& save) {
    save.field("bukaSkill", bukaSkill);
}
