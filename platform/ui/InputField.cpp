/*
 * Holds the text and the focus state, mirroring focus in the UISystem. The text setters share set,
 * which updates the shown text before listeners run.
 */
#include "platform/ui/InputField.h"

#include "platform/engine/Scene.h"
#include "platform/ui/UISystem.h"

namespace engine {

void InputField::set(std::string t, bool notify) {
    if (t == text_) return;
    text_ = std::move(t);
    if (Text* shown = textComponent.get()) shown->text = text_;
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
    if (focused_ || !isActiveAndEnabled()) return;
    focused_ = true;
    scene().GetSystem<UISystem>().SetFocus(this);
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before onEndEdit, so a listener that deactivates the field again returns early
    // instead of raising the event twice.
    focused_ = false;
    UISystem* ui = scene().FindSystem<UISystem>();
    if (ui && ui->focusedInputField() == this) ui->SetFocus(nullptr);
    onEndEdit.Invoke(text_);
}

void InputField::OnEnable() {
    if (Text* shown = textComponent.get()) shown->text = text_;
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::OnPointerClick(Vector2) {
    ActivateInputField();
}

} // namespace engine
