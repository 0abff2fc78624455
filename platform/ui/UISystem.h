#pragma once
// The scene's UI: lays out every canvas, keeps the draw list, hit-tests the pointer and delivers
// pointer down, up, click and drag to controls, and drives the joysticks.
//
// Process() runs once a frame (later calls in the same frame do nothing); the EventSystem calls it
// before game Update. Hit testing takes the topmost element under the pointer: screen-space canvases
// from the highest sortingOrder down, and within a canvas later in the hierarchy first (children over
// their parent, later siblings over earlier ones). Inactive objects, disabled components and
// elements under a CanvasGroup with blocksRaycasts off are skipped. An element is a Graphic with
// raycastTarget on, or a control; the press goes to the nearest control on the element or above it,
// if that control is interactable. A click is a press and a release on the same control.
// Buffers are kept between frames: once warm, layout and hit testing allocate nothing.
#include "platform/engine/Ref.h"
#include "platform/engine/SceneSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <vector>

namespace engine {

class CanvasGroup;
class Dropdown;
class Graphic;
class InputField;
class Joystick;
class Selectable;

class UISystem : public SceneSystem {
public:
    // One laid-out UI object, in draw order (back to front).
    struct Element {
        RectTransform* rect = nullptr;    // null for a canvas object without one
        Graphic* graphic = nullptr;       // the object's Graphic, if enabled
        Selectable* selectable = nullptr; // the object's control, if enabled
        Canvas* canvas = nullptr;
        Rect screenRect;          // pixels, origin bottom-left
        float scale = 1;          // pixels per canvas unit here (for font sizes)
        float alpha = 1;          // product of the CanvasGroup alphas above
        int handler = -1;         // index of the element whose control takes presses here, or -1
        bool visible = true;      // false for world-space elements behind the camera
        bool interactable = true; // no CanvasGroup above turns interaction off
        bool blocksRaycasts = true;
    };

    // Pointer handling for this frame; runs layout first.
    void Process();
    // Rebuilds the draw list from the current values (Process does this; a renderer calls it again
    // after the frame's changes).
    void Layout();
    // Points at the frame's objects: valid until the frame ends (lay out again before reading later).
    const std::vector<Element>& elements() const { return elements_; }

    // The topmost element that catches the pointer at a screen point (from the last layout), or null.
    const Element* Raycast(Vector2 position) const;
    // The pointer was over UI that catches it when this frame was processed (an open dropdown list
    // covers the whole screen).
    bool isPointerOverUI() const { return overUI_; }

    Selectable* pressedControl() const { return pressed_.get(); }
    InputField* focusedInputField() const { return focused_.get(); }
    Dropdown* expandedDropdown() const { return expanded_.get(); }

    // Projection for world-space canvases that have none of their own (set by a camera or the scene).
    void setDefaultWorldToScreen(Canvas::WorldToScreen f) { defaultWorldToScreen_ = std::move(f); }
    const Canvas::WorldToScreen& defaultWorldToScreen() const { return defaultWorldToScreen_; }

    // Registration (the components do this themselves when enabled and disabled).
    void Register(Canvas* c);
    void Unregister(Canvas* c);
    void Register(Joystick* j);
    void Unregister(Joystick* j);
    void SetFocus(InputField* f);
    void SetExpanded(Dropdown* d);

private:
    struct Pass;
    void layoutCanvas(Canvas& canvas);
    void layoutObject(GameObject& obj, const RectTransform::Frame& parentFrame, bool isRoot, int handler,
                      float alpha, bool interactable, bool blocks, const Pass& pass);
    bool catches(const Element& e) const;
    // The interactable control that takes a press at a screen point, or null.
    Selectable* controlAt(Vector2 position) const;
    void pointerDown(Vector2 p);
    void pointerUp(Vector2 p);

    std::vector<Ref<Canvas>> canvases_;
    std::vector<Canvas*> order_;
    std::vector<Ref<Joystick>> joysticks_;
    std::vector<Element> elements_;
    Canvas::WorldToScreen defaultWorldToScreen_;
    Ref<Selectable> pressed_;
    Ref<InputField> focused_;
    Ref<Dropdown> expanded_;
    int pressedRow_ = -1;
    bool pressOnList_ = false;
    bool overUI_ = false;
    Vector2 lastPointer_{0, 0};
    uint64_t processedFrame_ = ~uint64_t(0);
};

} // namespace engine
