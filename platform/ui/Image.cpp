#include "platform/ui/Image.h"

namespace engine {

// Stores 1.5 as 1 and -0.2 as 0.
void Image::setFillAmount(float f) {
    fillAmount_ = Mathf::Clamp01(f);
}

} // namespace engine
