/*
 * Reads and writes the window size held by the current World, raising a width or height below one
 * to 1.
 */
#include "platform/engine/Screen.h"

#include "platform/engine/World.h"

namespace engine {

int Screen::width() {
    return World::current().screenWidth;
}
int Screen::height() {
    return World::current().screenHeight;
}
void Screen::SetSize(int w, int h) {
    World::current().screenWidth = w > 0 ? w : 1;
    World::current().screenHeight = h > 0 ? h : 1;
}

} // namespace engine
