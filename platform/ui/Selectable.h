#pragma once
// The base of the controls (Button, Slider, Dropdown, InputField). A control catches the pointer
// over its RectTransform whether or not it has a graphic; a press on a graphic inside it goes to it.
// A non-interactable control still blocks the pointer but reacts to nothing.
#include "platform/engine/Component.h"
#include "platform/ui/Graphic.h"

namespace engine {

class Selectable : public Component {
public:
    bool interactable = true;
    // What the renderer tints for the control's state; the Graphic on the same object if left empty.
    Ref<Graphic> targetGraphic;

    // Own flag, enabled, and no CanvasGroup above turns interaction off.
    bool IsInteractable() const;
    // Held down by the pointer now.
    bool isPressed() const { return pressed_; }

    void Awake() override;
    void OnDisable() override;

protected:
    friend class UISystem;
    // Pointer positions in screen pixels. Only called while interactable.
    virtual void OnPointerDown(Vector2 position) { (void)position; }
    virtual void OnPointerUp(Vector2 position) { (void)position; }
    // Down and up on this same control.
    virtual void OnPointerClick(Vector2 position) { (void)position; }
    // Each frame the pointer moves while pressed on this control.
    virtual void OnDrag(Vector2 position) { (void)position; }

private:
    bool pressed_ = false;
};

} // namespace engine
