#pragma once
// SDL window with an OpenGL 3.3 core context and frame pacing. Works under SDL's "offscreen"
// video driver (EGL, no display server), which is how tests and CI render.
#include <GL/gl.h>
#include <SDL.h>
#include <glm/glm.hpp>

#include <chrono>
#include <string>

namespace engine {

struct WindowConfig {
    std::string title = "Cafe";
    int width = 1280;
    int height = 720;
    bool resizable = true;
    bool fullscreen = false;
    // Frames per second that present() paces to; 0 or less presents as fast as possible.
    int targetFrameRate = 200;
    // Empty: try every display driver SDL has. "offscreen" renders without a display.
    std::string videoDriver;
};

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // True when a video driver was asked for (SDL_VIDEODRIVER) or an X11 or Wayland display is set.
    static bool displayAvailable();

    // Opens the window and makes its context current. On failure returns false; error() says why
    // in one line.
    bool open(const WindowConfig& config);
    void close();
    bool isOpen() const { return window_ != nullptr; }
    const std::string& error() const { return error_; }

    // SDL_PollEvent that also notes quit requests (size() always reads the current size).
    bool pollEvent(SDL_Event& event);
    bool quitRequested() const { return quitRequested_; }
    void requestQuit() { quitRequested_ = true; }

    void setFullscreen(bool on);
    bool fullscreen() const { return fullscreen_; }
    void toggleFullscreen() { setFullscreen(!fullscreen_); }

    // Turns the window upright (taller than wide) or on its side, keeping its long and short sides,
    // shrunk to fit the display's usable area. A full-screen window keeps the screen's shape.
    void setUpright(bool upright);

    // Window size in screen coordinates, and the size of its framebuffer in pixels.
    glm::ivec2 size() const;
    glm::ivec2 drawableSize() const;

    void setTargetFrameRate(int framesPerSecond);
    int targetFrameRate() const { return targetFrameRate_; }

    // Shows the frame, then waits out the rest of the frame period. At most kMaxFramesInFlight
    // frames are ever queued to the GL: a software rasterizer would otherwise let an unpaced loop
    // run ahead without limit, holding every queued frame's commands and buffers in memory.
    void present();
    static constexpr int kMaxFramesInFlight = 2;
    // Presented frames the GL may not have finished drawing.
    int framesInFlight() const;

    const char* videoDriver() const;
    SDL_Window* handle() const { return window_; }

private:
    bool tryDriver(const char* driver, const WindowConfig& config, std::string& failure);
    void limitFramesInFlight();
    void dropFences();
    void pace();

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    GLsync frameFences_[kMaxFramesInFlight] = {}; // the oldest at nextFence_
    int nextFence_ = 0;
    bool videoInitialised_ = false;
    bool fullscreen_ = false;
    bool quitRequested_ = false;
    int targetFrameRate_ = 0;
    std::chrono::steady_clock::time_point nextFrame_{};
    std::string error_;
};

} // namespace engine
