/*
 * Raises onClick for a click, wherever on the control it landed.
 */
#include "platform/ui/Button.h"

namespace engine {

void Button::OnPointerClick(Vector2) {
    onClick.Invoke();
}

} // namespace engine
