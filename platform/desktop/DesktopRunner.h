#pragma once
// Runs a World in a window: the desktop counterpart of HeadlessRunner. Each frame polls the
// window's events into the World's input (see InputMapper), steps the World, draws the active
// scene (SceneView, then UiView over it) and shows it, paced to the device's target frame rate.
// The World's AudioMixer plays through the sound device, or silently through SDL's dummy driver.
// Closing the window sets World::quitRequested, which ends Run(). The window opens in the shape
// asked for, which becomes the device's orientation; when the game turns the device, the window
// turns with it (upright for portrait).
#include "platform/desktop/AudioDevice.h"
#include "platform/desktop/InputMapper.h"
#include "platform/desktop/Renderer.h"
#include "platform/desktop/SceneView.h"
#include "platform/desktop/UiView.h"
#include "platform/desktop/Window.h"
#include "platform/device/Device.h"
#include "platform/engine/World.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class DesktopRunner {
public:
    // Seconds of the last frame spent in each stage.
    struct FrameTimes {
        double events = 0; // polling and mapping input
        double step = 0;   // the World's frame: game code, physics, UI pointer handling
        double submit = 0; // scene walk, culling, batching, UI layout and draw submission
        double render = 0; // handing the batches to GL (the GL itself may still be drawing)
    };

    explicit DesktopRunner(std::uint64_t seed = 1);
    ~DesktopRunner();
    DesktopRunner(const DesktopRunner&) = delete;
    DesktopRunner& operator=(const DesktopRunner&) = delete;

    // Opens the window, the renderer and the sound. Without a display (no X11 or Wayland display
    // and no video driver asked for by config or SDL_VIDEODRIVER) it fails at once rather than
    // probing; error() is one line. A missing sound device only leaves audioError() set.
    // config.targetFrameRate is the rate used while the device asks for none; 0 shows frames as
    // fast as they come, whatever the device asks.
    bool open(const WindowConfig& config);
    const std::string& error() const { return error_; }
    const std::string& audioError() const { return audio_.error(); }
    // The loudest sample handed to the sound device since the last call (0 for silence).
    float TakeAudioPeak() { return audioPeak_.exchange(0.0f); }

    World& world() { return world_; }
    InputState& input() { return world_.input(); }
    Scene* scene() { return world_.activeScene(); }

    // Builds a scene outside the build list, or one of the build list, and makes it the loaded one.
    Scene& Load(std::function<void(Scene&)> build, std::string name = "Test");
    Scene& Load(int buildIndex);

    // One frame of dt seconds, drawn into the back buffer but not shown (a screenshot reads it).
    void Step(float dt);
    void Present();
    // Frames of the real time since the last, until quit is requested (or that many frames ran).
    void Run(long frames = -1);
    bool quitRequested() const { return world_.quitRequested; }

    // The frame last drawn, as a PNG.
    bool Capture(const std::string& path);

    Window& window() { return window_; }
    Renderer& renderer() { return *renderer_; }
    AudioDevice& audio() { return audio_; }
    const SceneView& sceneView() const { return sceneView_; }
    const UiView& uiView() const { return uiView_; }
    const SceneLighting& lighting() const { return lighting_; }
    const FrameTimes& times() const { return times_; }
    glm::ivec2 viewport() const { return viewport_; }

private:
    void pollEvents();
    void typeInto(const SDL_Event& event);
    void prepareScene();
    void followOrientation();
    void draw();

    World world_;
    Window window_;
    std::unique_ptr<Renderer> renderer_; // before the window closes
    AudioDevice audio_;                  // before the World's mixer goes
    InputMapper mapper_;
    SceneView sceneView_;
    UiView uiView_;
    SceneLighting lighting_;
    FrameTimes times_;
    glm::ivec2 viewport_{0};
    std::atomic<float> audioPeak_{0.0f};
    int defaultFrameRate_ = 0;
    // The device orientation the window's shape was last set for.
    ScreenOrientation shownOrientation_ = ScreenOrientation::LandscapeLeft;
    bool paced_ = false;
    std::string error_;
};

} // namespace engine
