#pragma once
// A horizontal value control, minValue at the left of its rectangle and maxValue at the right.
// Pressing or dragging sets the value at the pointer. Changing the value (also from code, and by
// clamping when the range changes) raises onValueChanged; setting the value it already has does not.
// fillRect and handleRect, when set, follow the value: the fill's right anchor and the handle's
// horizontal anchors move to the normalized value.
#include "platform/engine/SceneEvent.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Slider : public Selectable {
public:
    SceneEvent<float> onValueChanged;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    float value() const { return value_; }
    void setValue(float v) { set(v, true); }
    void SetValueWithoutNotify(float v) { set(v, false); }
    float minValue() const { return min_; }
    void setMinValue(float v);
    float maxValue() const { return max_; }
    void setMaxValue(float v);
    bool wholeNumbers() const { return whole_; }
    void setWholeNumbers(bool on);
    // 0..1 across the range (0 when the range is empty).
    float normalizedValue() const;
    void setNormalizedValue(float t);

    void OnEnable() override;

protected:
    void OnPointerDown(Vector2 position) override;
    void OnDrag(Vector2 position) override;

private:
    void set(float v, bool notify);
    float clampValue(float v) const;
    void updateVisuals();
    void setFromPointer(Vector2 position);
    float value_ = 0;
    float min_ = 0;
    float max_ = 1;
    bool whole_ = false;
};

} // namespace engine
