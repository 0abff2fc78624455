/*
 * Turns the canvases' object trees into one flat, back-to-front element list each frame and routes
 * the pointer through it. Process lays out first, then settles whether the pointer is over UI,
 * then handles press, drag and release, and last steps the joysticks. Layout sorts the root
 * canvases, and a recursive walk carries frame, group state and press handler down to the
 * children. Raycast and controlAt read the stored list, so they answer for the last layout. The
 * pressed, focused and expanded controls are held as Refs across frames and tested before use.
 */
#include "platform/ui/UISystem.h"

#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace engine {

namespace {

template <class T> void addOnce(std::vector<Ref<T>>& list, T* item) {
    for (const Ref<T>& r : list)
        if (r.get() == item) return;
    list.emplace_back(item);
}

// Also drops entries whose object is gone, so dead references don't pile up.
template <class T> void removeFrom(std::vector<Ref<T>>& list, T* item) {
    std::erase_if(list, [item](const Ref<T>& r) { return !r || r.get() == item; });
}

// Where a world-space canvas's units lie in the world, so each corner costs one projection.
struct WorldPlacement {
    Vector3 origin, right, up;
    const Canvas::WorldToScreen* project = nullptr;

    bool toScreen(const Rect& r, Rect& out) const {
        const float xs[2] = {r.xMin(), r.xMax()}, ys[2] = {r.yMin(), r.yMax()};
        Vector2 lo(0), hi(0);
        for (int i = 0; i < 4; ++i) {
            // The low bit of i picks left or right and the high bit picks bottom or top, so 0..3
            // visits the four corners.
            const Vector3 s = (*project)(origin + right * xs[i & 1] + up * ys[i >> 1]);
            // One corner at or behind the camera rejects the whole rectangle, because its
            // projection would spoil the bounds; `out` is then left as it was.
            if (s.z <= 0) return false;
            const Vector2 p(s.x, s.y);
            lo = i == 0 ? p : glm::min(lo, p);
            hi = i == 0 ? p : glm::max(hi, p);
        }
        out = Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
        return true;
    }
};

struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocks = true;

    void apply(const GameObject& obj) {
        for (auto& c : obj.components()) {
            // Compares the exact type, which avoids a dynamic_cast for each component in a walk
            // that runs every frame.
            if (typeid(*c) != typeid(CanvasGroup) || !c->alive() || !c->enabled()) continue;
            const auto& g = static_cast<const CanvasGroup&>(*c);
            // Groups multiply: 0.5 inside 0.5 shows at 0.25. The two flags below can only be
            // turned off on the way down, not back on.
            alpha *= g.alpha;
            interactable = interactable && g.interactable;
            blocks = blocks && g.blocksRaycasts;
        }
    }
};

RectTransform* rectOf(const GameObject& obj) {
    for (auto& c : obj.components())
        if (typeid(*c) == typeid(RectTransform) && c->alive()) return static_cast<RectTransform*>(c.get());
    return nullptr;
}

} // namespace

// Per-canvas state of one layout pass.
struct UISystem::Pass {
    Canvas* canvas;
    float scale;
    WorldPlacement world;
};

void UISystem::Register(Canvas* c) {
    addOnce(canvases_, c);
}
void UISystem::Unregister(Canvas* c) {
    removeFrom(canvases_, c);
}
void UISystem::Register(Joystick* j) {
    addOnce(joysticks_, j);
}
void UISystem::Unregister(Joystick* j) {
    removeFrom(joysticks_, j);
}

void UISystem::SetFocus(InputField* f) {
    InputField* old = focused_.get();
    // The new focus is stored before the old field is told, so code run by DeactivateInputField
    // already sees the new state. SetExpanded keeps the same order.
    focused_ = f;
    if (old && old != f) old->DeactivateInputField();
}

void UISystem::SetExpanded(Dropdown* d) {
    Dropdown* old = expanded_.get();
    expanded_ = d;
    pressOnList_ = false;
    if (old && old != d) old->Hide();
}

void UISystem::Layout() {
    elements_.clear();
    order_.clear();
    // Dead references go first, since the loop below uses r.get() without a null test.
    std::erase_if(canvases_, [](const Ref<Canvas>& r) { return !r; });
    for (const Ref<Canvas>& r : canvases_)
        if (Canvas* c = r.get(); c->isActiveAndEnabled() && c->isRootCanvas()) order_.push_back(c);
    // World-space canvases belong to the 3D scene, under every overlay.
    std::sort(order_.begin(), order_.end(), [](const Canvas* a, const Canvas* b) {
        if (a->worldSpace() != b->worldSpace()) return a->worldSpace();
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        // std::sort isn't stable, so equal sorting orders need this tie-break to keep the same
        // draw order from frame to frame.
        return a->sequence() < b->sequence();
    });
    for (Canvas* c : order_)
        layoutCanvas(*c);
}

void UISystem::layoutCanvas(Canvas& canvas) {
    Pass pass{&canvas, canvas.scaleFactor(), {}};
    if (canvas.worldSpace()) {
        const Transform& t = canvas.transform();
        pass.world.origin = t.TransformPoint(Vector3(0, 0, 0));
        // Differences of transformed points, so both vectors carry the canvas's rotation and
        // scale: each is the world step for one canvas unit.
        pass.world.right = t.TransformPoint(Vector3(1, 0, 0)) - pass.world.origin;
        pass.world.up = t.TransformPoint(Vector3(0, 1, 0)) - pass.world.origin;
        pass.world.project = canvas.projection();
    }
    GroupState above;
    // Covers only the objects above the canvas; layoutObject applies the groups on the canvas
    // object itself, so none counts twice.
    for (const Transform* t = canvas.transform().parent(); t; t = t->parent())
        above.apply(t->gameObject());
    RectTransform::Frame root;
    root.local = canvas.rect();
    layoutObject(canvas.gameObject(), root, true, -1, above.alpha, above.interactable, above.blocks, pass);
}

// Appends the object before its children, which is what makes the list back to front. Frame, group
// state and handler go down by value, so a change made for one branch doesn't reach its siblings.
void UISystem::layoutObject(GameObject& obj, const RectTransform::Frame& parentFrame, bool isRoot,
                            int handler, float alpha, bool interactable, bool blocks, const Pass& pass) {
    GroupState groups{alpha, interactable, blocks};
    RectTransform* rt = rectOf(obj);
    Graphic* graphic = nullptr;
    Selectable* selectable = nullptr;
    // Without a rectangle there are no cached parts to tell, so the groups have to be searched
    // for.
    bool hasGroup = true;
    if (rt) {
        const RectTransform::Parts& parts = rt->parts();
        graphic = parts.graphic;
        selectable = parts.selectable;
        hasGroup = parts.hasGroup;
    } else {
        // Only a canvas object may lack a rectangle and still show; rare enough to search.
        for (auto& c : obj.components()) {
            if (!c->alive()) continue;
            if (!graphic) graphic = dynamic_cast<Graphic*>(c.get());
            if (!selectable) selectable = dynamic_cast<Selectable*>(c.get());
        }
    }
    if (graphic && !graphic->enabled()) graphic = nullptr;
    if (selectable && !selectable->enabled()) selectable = nullptr;
    if (hasGroup) groups.apply(obj);
    // An object without a rectangle lays its children out in its parent's.
    RectTransform::Frame frame = parentFrame;
    // The root's frame already holds the canvas rectangle; laying it out again would place it
    // inside itself.
    if (rt && !isRoot) frame = rt->LayoutIn(parentFrame);
    if (rt || isRoot) {
        Element e;
        e.rect = rt;
        e.graphic = graphic;
        e.selectable = selectable;
        e.canvas = pass.canvas;
        e.alpha = groups.alpha;
        e.interactable = groups.interactable;
        e.blocksRaycasts = groups.blocks;
        const Rect inCanvas = frame.toCanvas();
        if (pass.canvas->worldSpace()) {
            e.visible = pass.world.project && pass.world.toScreen(inCanvas, e.screenRect);
            // A rectangle 100 units high that covers 50 pixels gives a scale of 0.5; a zero height
            // gives 0 rather than a division by zero.
            e.scale = inCanvas.height > 0 ? e.screenRect.height / inCanvas.height : 0;
        } else {
            // Scaled rectangles scale their text too.
            e.scale = pass.scale * std::fabs(frame.scale.y);
            e.screenRect = Rect(inCanvas.x * pass.scale, inCanvas.y * pass.scale, inCanvas.width * pass.scale,
                                inCanvas.height * pass.scale);
        }
        // The size before the push is the index this element is about to get. Descendants inherit
        // it until a nested control replaces it: a label under a button at index 7 carries handler
        // 7. An index is kept because push_back may move the elements.
        if (selectable) handler = static_cast<int>(elements_.size());
        e.handler = handler;
        elements_.push_back(e);
    }
    for (Transform* child : obj.transform().children()) {
        GameObject& o = child->gameObject();
        if (o.alive() && o.activeInHierarchy())
            layoutObject(o, frame, false, handler, groups.alpha, groups.interactable, groups.blocks, pass);
    }
}

bool UISystem::catches(const Element& e) const {
    if (!e.visible || !e.blocksRaycasts || e.canvas->worldSpace()) return false;
    return (e.graphic && e.graphic->raycastTarget) || e.selectable;
}

const UISystem::Element* UISystem::Raycast(Vector2 position) const {
    // Backwards through a back-to-front list, so the first match is the topmost.
    for (size_t i = elements_.size(); i-- > 0;) {
        const Element& e = elements_[i];
        if (catches(e) && e.screenRect.Contains(position)) return &e;
    }
    return nullptr;
}

Selectable* UISystem::controlAt(Vector2 position) const {
    const Element* hit = Raycast(position);
    // A handler of 0 or more was set from an element with a control, so h.selectable below is not
    // null.
    if (!hit || hit->handler < 0) return nullptr;
    const Element& h = elements_[static_cast<size_t>(hit->handler)];
    // A control that may not react yields null rather than the one behind it, so it still blocks
    // the press.
    return h.interactable && h.selectable->interactable ? h.selectable : nullptr;
}

void UISystem::Process() {
    const uint64_t frame = Time::frameCount();
    // processedFrame_ starts at the largest value, so frame 0 is processed as well.
    if (frame == processedFrame_) return;
    processedFrame_ = frame;
    Layout();

    const Vector2 p = Input::pointerPosition();
    const bool down = Input::GetPointerDown(), up = Input::GetPointerUp(), held = Input::GetPointer();
    // Done before the overUI_ test, which counts an open list as covering the screen.
    if (Dropdown* d = expanded_.get(); d && !d->isActiveAndEnabled()) d->Hide();
    // An open list blocks the whole screen: a press anywhere else only closes it.
    overUI_ = expanded_ || Raycast(p);
    // A control disabled while held is let go here, so it gets no drag, release or click
    // afterwards.
    if (Selectable* s = pressed_.get(); s && !s->isActiveAndEnabled()) pressed_ = nullptr;

    if (down) {
        pointerDown(p);
    } else if (held && p != lastPointer_) {
        if (Selectable* s = pressed_.get(); s && s->IsInteractable()) s->OnDrag(p);
    }
    // Separate from the press branch, so a tap that starts and ends within one frame gets both its
    // press and its release, in that order.
    if (up) pointerUp(p);
    lastPointer_ = p;
    if (InputField* f = focused_.get(); f && Input::GetKeyDown(KeyCode::Return)) f->DeactivateInputField();

    // Indexing with a fresh size() stays valid even if a joystick registers during Track and the
    // vector grows.
    for (size_t i = 0; i < joysticks_.size(); ++i)
        if (Joystick* j = joysticks_[i].get(); j && j->isActiveAndEnabled()) j->Track(down, held, p, overUI_);
}

void UISystem::pointerDown(Vector2 p) {
    if (Dropdown* d = expanded_.get()) {
        // Marks the whole press as the list's, so its release doesn't reach a control underneath.
        pressOnList_ = true;
        pressedRow_ = d->optionAt(p);
        return;
    }
    Selectable* target = controlAt(p);
    // Focus ends before the new control hears of the press; pressing the focused field again keeps
    // it.
    if (InputField* f = focused_.get(); f && f != target) f->DeactivateInputField();
    pressed_ = target;
    if (!target) return;
    target->pressed_ = true;
    target->OnPointerDown(p);
}

void UISystem::pointerUp(Vector2 p) {
    if (pressOnList_) {
        pressOnList_ = false;
        const int row = pressedRow_;
        pressedRow_ = -1;
        if (Dropdown* d = expanded_.get()) {
            // The row is read before Hide closes the list. Press and release must fall on the same
            // row: down on 2 and up on 3 closes the list without choosing.
            const bool picked = row >= 0 && d->optionAt(p) == row;
            d->Hide();
            if (picked) d->setValue(row);
        }
        return;
    }
    Selectable* target = pressed_.get();
    // Cleared before the callbacks, so a handler that asks for the pressed control already gets
    // null.
    pressed_ = nullptr;
    if (!target) return;
    target->pressed_ = false;
    target->OnPointerUp(p);
    // OnPointerUp may have destroyed or disabled the control, so its state is tested again before
    // the click.
    if (target->alive() && target->IsInteractable() && controlAt(p) == target) target->OnPointerClick(p);
}

} // namespace engine
