/*
 * Ties a World to a window, a renderer and a sound device and drives them frame by frame. open()
 * brings them up in order; then each turn of Run() calls Step(), which feeds input, advances the
 * World and draws, and Present(), which shows the result. viewport_ holds the drawable size that
 * drawing and screenshots share within a frame. The audio callback runs on another thread and uses
 * the World's mixer, so sound is shut down before the rest.
 */
#include "platform/desktop/DesktopRunner.h"

#include "platform/audio/AudioMixer.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/desktop/Screenshot.h"
#include "platform/device/Device.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UISystem.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

double secondsBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

constexpr glm::vec4 kClearColor{0.16f, 0.17f, 0.2f, 1.0f};

// Drops the last UTF-8 character.
std::string withoutLastCharacter(std::string text) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so popping goes on until a lead or ASCII
    // byte has gone: "a€" loses AC, 82 and E2 and leaves "a".
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((byte & 0xC0) != 0x80) break;
    }
    return text;
}

} // namespace

DesktopRunner::DesktopRunner(std::uint64_t seed) : world_(seed) {}

DesktopRunner::~DesktopRunner() {
    // The audio callback holds this object and the World's mixer, so it stops first. The
    // renderer's GL objects need the window's context, so they go before the window.
    audio_.close();
    renderer_.reset();
    window_.close();
}

bool DesktopRunner::open(const WindowConfig& config) {
    error_.clear();
    if (config.videoDriver.empty() && !Window::displayAvailable()) {
        error_ = "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return false;
    }
    // The font bakes while the window and its GL come up; the renderer then finds it baked.
    auto font = std::async(std::launch::async, [] { Font().load(Font::findSystemFont()); });
    // The sound device will play the game's clips: they are synthesized meanwhile too.
    const ClipLibrary& clips = world_.Service<ClipLibrary>();
    // clips belongs to world_, which outlives the task. If the window fails to open, the futures'
    // destructors still wait for both tasks before open() returns.
    auto sounds = std::async(std::launch::async, [&clips] { clips.Prepare(); });
    if (!window_.open(config)) {
        error_ = window_.error();
        return false;
    }
    font.wait();
    sounds.wait();
    renderer_ = std::make_unique<Renderer>();
    if (!renderer_->init()) {
        // The message is copied out before the renderer that holds it is destroyed.
        error_ = renderer_->error();
        renderer_.reset();
        window_.close();
        return false;
    }
    defaultFrameRate_ = config.targetFrameRate;
    paced_ = config.targetFrameRate > 0;
    AudioMixer& mixer = world_.Service<AudioMixer>();
    // This function runs on the audio thread, hence the atomic peak. If the device does not open,
    // the mixer stays unattached and open() still succeeds.
    const bool sound = audio_.open([this, &mixer](float* samples, int frames, int channels, int rate) {
        mixer.Mix(samples, frames, channels, rate);
        float peak = 0;
        for (int i = 0; i < frames * channels; ++i)
            peak = std::max(peak, std::fabs(samples[i]));
        // Only a louder buffer replaces the peak: 0.2 after 0.5 leaves 0.5 in place until
        // TakeAudioPeak() resets it.
        if (peak > audioPeak_.load(std::memory_order_relaxed))
            audioPeak_.store(peak, std::memory_order_relaxed);
    });
    if (sound) mixer.AttachOutput();
    viewport_ = window_.drawableSize();
    Screen::SetSize(viewport_.x, viewport_.y);
    // A square window counts as landscape. Recording the shape as already shown keeps
    // followOrientation() from turning the window straight away.
    const glm::ivec2 shape = window_.size();
    shownOrientation_ = shape.y > shape.x ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
    Device::current().setOrientation(shownOrientation_);
    return true;
}

void DesktopRunner::followOrientation() {
    const ScreenOrientation asked = Device::current().orientation();
    // A full-screen window has the screen's shape; it turns once it is a window again.
    if (asked == shownOrientation_ || window_.fullscreen()) return;
    shownOrientation_ = asked;
    window_.setUpright(asked == ScreenOrientation::Portrait);
}

Scene& DesktopRunner::Load(std::function<void(Scene&)> build, std::string name) {
    Scene& s = world_.scenes().LoadNow(SceneDef{std::move(name), std::move(build)});
    prepareScene();
    return s;
}

Scene& DesktopRunner::Load(int buildIndex) {
    const SceneDef* d = world_.scenes().def(buildIndex);
    if (!d) return Load([](Scene&) {}, "Empty");
    // The scene is loaded from a copy, so the load does not depend on the list's own entry staying
    // in place.
    SceneDef copy = *d;
    Scene& s = world_.scenes().LoadNow(copy, buildIndex);
    prepareScene();
    return s;
}

void DesktopRunner::prepareScene() {
    Scene* s = world_.activeScene();
    if (!s) return;
    // World-space canvases reach the screen through the camera the frame is drawn with.
    UISystem& ui = s->GetSystem<UISystem>();
    // A projection already set is kept. The one set here holds a plain pointer to the very scene
    // whose UISystem stores it.
    if (!ui.defaultWorldToScreen())
        ui.setDefaultWorldToScreen([s](const Vector3& world) { return SceneView::Project(*s, world); });
}

void DesktopRunner::typeInto(const SDL_Event& e) {
    Scene* s = world_.activeScene();
    const UISystem* ui = s ? s->FindSystem<UISystem>() : nullptr;
    InputField* field = ui ? ui->focusedInputField() : nullptr;
    if (!field) return;
    if (e.type == SDL_TEXTINPUT)
        field->setText(field->text() + e.text.text);
    else if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_BACKSPACE)
        field->setText(withoutLastCharacter(field->text()));
}

void DesktopRunner::pollEvents() {
    // Sizes and BeginFrame() come before the events, so that each event is handled against this
    // frame's state.
    mapper_.setSizes(window_.size(), window_.drawableSize());
    mapper_.BeginFrame(world_.input());
    SDL_Event e;
    while (window_.pollEvent(e)) {
        if (mapper_.Handle(e, world_.input()) == InputMapper::Action::ToggleFullscreen)
            window_.toggleFullscreen();
        if (e.type == SDL_TEXTINPUT || e.type == SDL_KEYDOWN) typeInto(e);
    }
    // This only ever raises the flag, so a quit requested by the game itself is not undone.
    if (window_.quitRequested()) world_.quitRequested = true;
}

void DesktopRunner::Step(float dt) {
    const auto t0 = Clock::now();
    if (window_.isOpen()) {
        followOrientation();
        pollEvents();
    }
    viewport_ = window_.drawableSize();
    // A window without drawable area leaves Screen at its last usable size, and draw() skips the
    // frame.
    if (viewport_.x > 0 && viewport_.y > 0) Screen::SetSize(viewport_.x, viewport_.y);
    // The active scene may have changed during the previous World step, so it is prepared again on
    // each frame.
    prepareScene();
    const auto t1 = Clock::now();
    world_.Step(dt);
    // A turn asked for during the frame shapes the window before the frame is drawn.
    if (window_.isOpen()) {
        followOrientation();
        viewport_ = window_.drawableSize();
        if (viewport_.x > 0 && viewport_.y > 0) Screen::SetSize(viewport_.x, viewport_.y);
    }
    const auto t2 = Clock::now();
    times_.events = secondsBetween(t0, t1);
    times_.step = secondsBetween(t1, t2);
    draw();
}

void DesktopRunner::draw() {
    // Zeroed before the early return, so a skipped frame does not repeat the previous one's times.
    times_.submit = times_.render = 0;
    if (!renderer_ || viewport_.x <= 0 || viewport_.y <= 0) return;
    const auto t0 = Clock::now();
    Scene* s = world_.activeScene();
    const Camera camera = s ? SceneView::CameraOf(*s) : SceneView::DefaultCamera();
    // The game's quality setting: how finely round shapes are drawn and at what scale the 3D is.
    const Device& device = Device::current();
    renderer_->setDetail(device.qualityLevel());
    renderer_->setRenderScale(device.renderScale());
    renderer_->beginFrame(viewport_, camera, lighting_, kClearColor);
    if (s) {
        sceneView_.Submit(*s, *renderer_, camera, viewport_);
        uiView_.Submit(*s, *renderer_);
    }
    const auto t1 = Clock::now();
    renderer_->endFrame();
    const auto t2 = Clock::now();
    times_.submit = secondsBetween(t0, t1);
    times_.render = secondsBetween(t1, t2);
}

void DesktopRunner::Present() {
    if (paced_) {
        // The settings set the rate at start (200 on the desktop); until then the configured one.
        const int asked = Device::current().targetFrameRate();
        // With 60 configured, a device asking for 200 gets 200 and one asking for 0 gets 60.
        const int rate = asked > 0 ? asked : defaultFrameRate_;
        if (rate != window_.targetFrameRate()) window_.setTargetFrameRate(rate);
    }
    window_.present();
}

void DesktopRunner::Run(long frames) {
    const int rate = window_.targetFrameRate();
    // No frame has been timed yet, so the first uses the nominal length: 60 per second gives about
    // 0.0167 s. Later frames use the measured time, including the wait in Present().
    float dt = rate > 0 ? 1.0f / static_cast<float>(rate) : 1.0f / 60.0f;
    auto last = Clock::now();
    // A negative count means no limit, and 0 runs no frame at all.
    for (long frame = 0; !quitRequested() && (frames < 0 || frame < frames); ++frame) {
        Step(dt);
        Present();
        const auto now = Clock::now();
        dt = static_cast<float>(secondsBetween(last, now));
        last = now;
    }
}

bool DesktopRunner::Capture(const std::string& path) {
    if (!renderer_) return false;
    return Screenshot::capture(path, viewport_);
}

} // namespace engine
