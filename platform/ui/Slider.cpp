/*
 * Keeps a value inside its range and moves the fill and handle to match. Code and pointer input
 * both end in set(), which clamps, redraws and then notifies. Pointer positions first become a
 * 0..1 share of the area the handle slides in.
 */
#include "platform/ui/Slider.h"

namespace engine {

float Slider::clampValue(float v) const {
    v = Mathf::Clamp(v, min_, max_);
    return whole_ ? std::round(v) : v;
}

void Slider::set(float v, bool notify) {
    v = clampValue(v);
    if (v == value_) return;
    value_ = v;
    updateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::setMinValue(float v) {
    if (v == min_) return;
    min_ = v;
    set(value_, true);
    // set() returns early when the value still fits, yet its place in the range has moved, so the
    // redraw is needed here too. Value 5 in 0..10 sits at 0.5; with the maximum raised to 20 it
    // sits at 0.25.
    updateVisuals();
}

void Slider::setMaxValue(float v) {
    if (v == max_) return;
    max_ = v;
    set(value_, true);
    updateVisuals();
}

void Slider::setWholeNumbers(bool on) {
    if (on == whole_) return;
    whole_ = on;
    set(value_, true);
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(min_, max_)) return 0;
    return Mathf::Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::setNormalizedValue(float t) {
    setValue(min_ + (max_ - min_) * Mathf::Clamp01(t));
}

void Slider::updateVisuals() {
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin.x = 0;
        fill->anchorMax.x = t;
    }
    if (RectTransform* handle = handleRect.get()) handle->anchorMin.x = handle->anchorMax.x = t;
}

void Slider::OnEnable() {
    updateVisuals();
}

void Slider::setFromPointer(Vector2 position) {
    // The handle (or fill) slides across its parent; without either, across the slider itself.
    const RectTransform* area = GetComponent<RectTransform>();
    // The handle comes first, and the first part that is set decides the area.
    for (const RectTransform* part : {handleRect.get(), fillRect.get()}) {
        if (!part) continue;
        if (const Transform* p = part->transform().parent())
            if (const RectTransform* prt = p->gameObject().GetComponent<RectTransform>()) area = prt;
        break;
    }
    if (!area) return;
    const Rect r = area->screenRect();
    if (r.width <= 0) return;
    // With the area at x 100 and 200 wide, a pointer at 150 gives 0.25.
    setNormalizedValue((position.x - r.x) / r.width);
}

void Slider::OnPointerDown(Vector2 position) {
    setFromPointer(position);
}

void Slider::OnDrag(Vector2 position) {
    setFromPointer(position);
}

} // namespace engine
