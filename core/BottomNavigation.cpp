/*
 * Switches the HUD's tabs through SwitchTab and raises OnBukaSkill when the skills tab is opened.
 * The hint's pulse is a tween and is not saved, so Start restarts it from the saved bukaSkill.
 */
#include "core/BottomNavigation.h"

#include "core/TabSwitch.h"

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
    if (!SwitchTab("BottomNavigation", listImagesNav, listPanelNav, spritesButton, index)) return;
    if (index == skillTab) OnBukaSkill();
}

void BottomNavigation::AktifBukaSkill() {
    bukaSkill = true;
    CanvasGroup* group = canvasGroup.get();
    if (!group) return;
    // The group is the tween's target, which lets NonaktifSkill find and kill this endless loop.
    Tween::To(
        group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1.0f, 1.0f)
        .SetLoops(-1, LoopType::Yoyo);
}

void BottomNavigation::NonaktifSkill() {
    bukaSkill = false;
    CanvasGroup* group = canvasGroup.get();
    if (!group) return;
    Tween::Kill(group);
    // The pulse can be stopped at any alpha, so the hint is hidden explicitly.
    group->alpha = 0;
}

void BottomNavigation::describeSave(SaveFields& save) {
    save.field("bukaSkill", bukaSkill);
}
