/*
 * Owns the SDL video subsystem, one window and its OpenGL context, and sets the pace of the
 * frames. open() goes through the candidate drivers with tryDriver() until one yields a context of
 * 3.3 or later; a failed try is undone by close(). After that present() ends each frame: it swaps,
 * waits if too many frames are still queued on the GPU, then sleeps until the next one is due.
 */
#include "platform/desktop/Window.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>

namespace engine {

namespace {

// A variable that is set but empty counts as not set.
bool envSet(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && v[0] != '\0';
}

// Drivers that show nothing on screen are only used when asked for by name.
bool worthTryingUnasked(const char* driver) {
    if (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) return false;
    if (std::strcmp(driver, "evdev") == 0) return false;
    // Without their display these only fail, after printing to stderr.
    if (std::strcmp(driver, "x11") == 0) return envSet("DISPLAY");
    if (std::strcmp(driver, "wayland") == 0) return envSet("WAYLAND_DISPLAY");
    return true;
}

} // namespace

Window::~Window() {
    close();
}

bool Window::displayAvailable() {
    return envSet("SDL_VIDEODRIVER") || envSet("DISPLAY") || envSet("WAYLAND_DISPLAY");
}

bool Window::open(const WindowConfig& config) {
    // Lets open() be called again on an open window: the old one goes first, along with its
    // context and all that lived in it.
    close();
    error_.clear();
    quitRequested_ = false;

    std::string asked = config.videoDriver;
    // The configured driver wins over the environment variable.
    if (asked.empty() && envSet("SDL_VIDEODRIVER")) asked = std::getenv("SDL_VIDEODRIVER");

    std::string failures;
    // Collects the reason for each failed driver, giving text such as "x11: reason; wayland:
    // reason" for the final error.
    auto attempt = [&](const char* driver) {
        std::string why;
        if (tryDriver(driver, config, why)) return true;
        if (!failures.empty()) failures += "; ";
        failures += driver;
        failures += ": ";
        failures += why;
        return false;
    };

    bool opened = false;
    // A driver asked for by name gets one attempt, with no fallback to the others.
    if (!asked.empty()) {
        opened = attempt(asked.c_str());
    } else {
        for (int i = 0; i < SDL_GetNumVideoDrivers() && !opened; ++i) {
            const char* driver = SDL_GetVideoDriver(i);
            if (driver != nullptr && worthTryingUnasked(driver)) opened = attempt(driver);
        }
        // No failures recorded means that no driver was even tried.
        if (failures.empty() && !opened) failures = "no display driver available";
    }
    if (!opened) {
        error_ = "cannot open an OpenGL 3.3 core window (" + failures + ")";
        return false;
    }
    setTargetFrameRate(config.targetFrameRate);
    return true;
}

bool Window::tryDriver(const char* driver, const WindowConfig& config, std::string& failure) {
    // Override priority is needed because SDL otherwise lets the SDL_VIDEODRIVER environment
    // variable beat the hint.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        failure = SDL_GetError();
        return false;
    }
    // Set only once the subsystem is up, so that close() quits it exactly once.
    videoInitialised_ = true;

    // Attributes outlast a window, so they are reset first. They must be set before
    // SDL_CreateWindow, which picks the pixel format from them.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               config.width, config.height, flags);
    if (window_ != nullptr) context_ = SDL_GL_CreateContext(window_);
    if (context_ != nullptr) {
        GLint major = 0, minor = 0;
        glGetIntegerv(GL_MAJOR_VERSION, &major);
        glGetIntegerv(GL_MINOR_VERSION, &minor);
        // Compares the version as two digits: 3.2 gives 32 and is refused, 4.1 gives 41 and
        // passes.
        if (major * 10 + minor >= 33) {
            // Pacing is ours; vsync would fight it.
            SDL_GL_SetSwapInterval(0);
            fullscreen_ = config.fullscreen;
            return true;
        }
        failure = "context is OpenGL " + std::to_string(major) + "." + std::to_string(minor);
    } else {
        // Covers a missing window as well as a missing context. Read before close(), whose SDL
        // calls could replace the message.
        failure = SDL_GetError();
    }
    close();
    return false;
}

// Tears down in reverse order of creation: fences need the context, the context its window, and
// the window the subsystem. Handles are nulled as they go, so a second call does nothing.
void Window::close() {
    dropFences();
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoInitialised_ = false;
    fullscreen_ = false;
}

// Notes a request to quit and still passes the event on. The flag stays set until the next open().
bool Window::pollEvent(SDL_Event& event) {
    if (SDL_PollEvent(&event) == 0) return false;
    if (event.type == SDL_QUIT) quitRequested_ = true;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) quitRequested_ = true;
    return true;
}

void Window::setFullscreen(bool on) {
    if (window_ == nullptr || on == fullscreen_) return;
    // The flag changes only if SDL did switch, so a failed call can be tried again.
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = on;
}

// Swaps the window's sides to stand upright or lie flat. Fullscreen windows are left alone, and so
// is one that already has the wanted shape or is square.
void Window::setUpright(bool upright) {
    if (window_ == nullptr || fullscreen_) return;
    const glm::ivec2 now = size();
    const int longSide = std::max(now.x, now.y), shortSide = std::min(now.x, now.y);
    glm::ivec2 want = upright ? glm::ivec2(shortSide, longSide) : glm::ivec2(longSide, shortSide);
    if (want == now) return;
    SDL_Rect usable;
    const int display = SDL_GetWindowDisplayIndex(window_);
    // The offscreen driver's display is nominal: pictures keep the size asked for.
    const bool realDisplay = std::string_view(videoDriver()) != "offscreen";
    if (realDisplay && display >= 0 && SDL_GetDisplayUsableBounds(display, &usable) == 0 && usable.w > 0 &&
        usable.h > 0) {
        // Room for the title bar and the panel.
        const float fit = std::min({1.0f, static_cast<float>(usable.w) * 0.95f / static_cast<float>(want.x),
                                    static_cast<float>(usable.h) * 0.9f / static_cast<float>(want.y)});
        want = glm::ivec2(glm::vec2(want) * fit);
    }
    if (realDisplay) {
        SDL_SetWindowSize(window_, want.x, want.y);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        return;
    }
    // The offscreen driver's surface keeps the size it was made with: the context moves to a new
    // window of the new shape (same pixel format), and the old one goes.
    SDL_Window* turned =
        SDL_CreateWindow(SDL_GetWindowTitle(window_), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, want.x,
                         want.y, SDL_GetWindowFlags(window_));
    if (turned == nullptr) return;
    // The old window is destroyed only after the context has moved. If the move fails, the new
    // window goes and the context returns to the old one.
    if (SDL_GL_MakeCurrent(turned, context_) != 0) {
        SDL_DestroyWindow(turned);
        SDL_GL_MakeCurrent(window_, context_);
        return;
    }
    SDL_DestroyWindow(window_);
    window_ = turned;
}

glm::ivec2 Window::size() const {
    glm::ivec2 s{0};
    if (window_ != nullptr) SDL_GetWindowSize(window_, &s.x, &s.y);
    return s;
}

// Size in pixels, which can exceed size() on a high-DPI display. Zero without a window.
glm::ivec2 Window::drawableSize() const {
    glm::ivec2 s{0};
    if (window_ != nullptr) SDL_GL_GetDrawableSize(window_, &s.x, &s.y);
    return s;
}

// Zero or less turns pacing off. The schedule restarts from now, so time that passed before is not
// counted as lateness.
void Window::setTargetFrameRate(int framesPerSecond) {
    targetFrameRate_ = framesPerSecond > 0 ? framesPerSecond : 0;
    nextFrame_ = std::chrono::steady_clock::now();
}

void Window::present() {
    if (window_ == nullptr) return;
    SDL_GL_SwapWindow(window_);
    limitFramesInFlight();
    pace();
}

// frameFences_ is a ring with one fence per allowed frame. The slot about to be reused holds the
// fence from kMaxFramesInFlight frames ago, so waiting on it bounds how far the CPU can run ahead.
void Window::limitFramesInFlight() {
    if (context_ == nullptr) return;
    GLsync& oldest = frameFences_[nextFence_];
    if (oldest != nullptr) {
        // The flush bit makes sure the fence is submitted, so the wait cannot stall forever.
        constexpr GLuint64 kSlice = 100'000'000; // ns
        // At most 100 slices of 0.1 s, so 10 s in all; then the frame goes on regardless. A failed
        // wait also ends the loop.
        for (int slices = 0; slices < 100; ++slices)
            if (glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, kSlice) != GL_TIMEOUT_EXPIRED) break;
        glDeleteSync(oldest);
    }
    oldest = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    nextFence_ = (nextFence_ + 1) % kMaxFramesInFlight;
}

// Asks each fence for its state without waiting. Status starts as signalled, so a query that
// writes nothing counts as finished.
int Window::framesInFlight() const {
    int n = 0;
    for (GLsync fence : frameFences_) {
        if (fence == nullptr) continue;
        GLint status = GL_SIGNALED;
        glGetSynciv(fence, GL_SYNC_STATUS, 1, nullptr, &status);
        n += status != GL_SIGNALED;
    }
    return n;
}

// Fences belong to the context, so this must run while it still exists.
void Window::dropFences() {
    for (GLsync& fence : frameFences_) {
        if (fence != nullptr && context_ != nullptr) glDeleteSync(fence);
        fence = nullptr;
    }
    nextFence_ = 0;
}

void Window::pace() {
    if (targetFrameRate_ <= 0) return;
    using namespace std::chrono;
    const auto period = duration_cast<steady_clock::duration>(duration<double>(1.0 / targetFrameRate_));
    const auto now = steady_clock::now();
    // Adds to the planned time and not to now, so a frame that wakes late does not push back those
    // after it. At 60 frames per second the step is about 16.7 ms.
    nextFrame_ += period;
    // A long stall restarts the schedule instead of racing to catch up.
    if (nextFrame_ + period < now) {
        nextFrame_ = now;
        return;
    }
    // The OS wakes late by a fraction of a millisecond; the last stretch is a yield loop.
    const auto margin = microseconds(300);
    // With less than the margin left there is no sleep, just the yield loop; with the time already
    // past, neither waits.
    if (nextFrame_ - now > margin) std::this_thread::sleep_until(nextFrame_ - margin);
    while (steady_clock::now() < nextFrame_)
        std::this_thread::yield();
}

// Null while no window is open, so callers must check before treating it as a string.
const char* Window::videoDriver() const {
    return window_ != nullptr ? SDL_GetCurrentVideoDriver() : nullptr;
}

} // namespace engine
