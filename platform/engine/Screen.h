#pragma once
// Size of the screen (window) in pixels; the desktop backend keeps it current.
namespace engine {

class Screen {
public:
    static int width();
    static int height();
    static void SetSize(int w, int h);
};

} // namespace engine
