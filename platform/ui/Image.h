#pragma once
// A picture by sprite id, tinted by colour, optionally filled partially (progress bars, timers).
// fillOrigin: horizontal 0 from the left, 1 from the right; radial 0 bottom, 1 right, 2 top,
// 3 left, filling clockwise.
#include "platform/ui/Graphic.h"

#include <string>

namespace engine {

class Image : public Graphic {
public:
    enum class FillMethod { None, Horizontal, Radial360 };

    std::string sprite;
    FillMethod fillMethod = FillMethod::None;
    int fillOrigin = 0;
    // Radial: clockwise turns from the origin to where the fill begins (a wedge turned round).
    float fillStart = 0;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void setFillAmount(float f);

private:
    float fillAmount_ = 1;
};

} // namespace engine
