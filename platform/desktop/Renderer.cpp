#include "platform/desktop/Renderer.h"

namespace engine {

bool Renderer::init(const std::string& fontPath) {
    error_.clear();
    std::string path = fontPath.empty() ? Font::findSystemFont() : fontPath;
    if (path.empty()) {
        error_ = "no TrueType font found under /usr/share/fonts";
        return false;
    }
    if (!font_.load(path)) {
        error_ = font_.error();
        return false;
    }
    if (!scene_.init(error_)) return false;
    if (!ui_.init(font_, error_)) return false;
    return true;
}

void Renderer::beginFrame(glm::ivec2 viewport, const Camera& camera, const SceneLighting& lighting,
                          const glm::vec4& clearColor) {
    viewport_ = viewport;
    camera_ = camera;
    lighting_ = lighting;
    clearColor_ = clearColor;
    scene_.begin();
    ui_.begin();
}

void Renderer::endFrame() {
    stats_.meshItems = scene_.itemCount();
    stats_.uiItems = ui_.itemCount();
    glViewport(0, 0, viewport_.x, viewport_.y);
    glDepthMask(GL_TRUE);
    glClearColor(clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    stats_.drawCalls = scene_.flush(camera_.viewProjection(glm::vec2(viewport_)), lighting_);
    stats_.uiDrawCalls = ui_.flush(viewport_);
    stats_.drawCalls += stats_.uiDrawCalls;
}

} // namespace engine
