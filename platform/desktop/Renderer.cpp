/*
 * Drawing happens in endFrame: beginFrame stores the frame's viewport, camera, lighting and clear
 * colour and starts both batches, and what is queued in between is flushed scene first, UI on top.
 * With a render scale below 1 the scene goes to a smaller offscreen target and is stretched to the
 * window, while the UI is still drawn at full resolution.
 */
#include "platform/desktop/Renderer.h"

#include <cmath>

namespace engine {

// The font comes before the UI, whose init takes it. The first failure stops the sequence with
// error_ set.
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

// Deleting a live target calls GL, so the context must still be current here.
Renderer::~Renderer() {
    dropSceneTarget();
}

void Renderer::setRenderScale(float scale) {
    // 0.5 is kept; 0, 1.5 and NaN all become 1, which means full size.
    renderScale_ = std::isfinite(scale) && scale > 0.0f && scale < 1.0f ? scale : 1.0f;
}

// Zero names are skipped, so this also suits a half-built target or none.
void Renderer::dropSceneTarget() {
    if (sceneFbo_ != 0) glDeleteFramebuffers(1, &sceneFbo_);
    GLuint buffers[] = {sceneColor_, sceneDepth_};
    for (GLuint b : buffers)
        if (b != 0) glDeleteRenderbuffers(1, &b);
    sceneFbo_ = sceneColor_ = sceneDepth_ = 0;
    targetSize_ = glm::ivec2(0);
}

bool Renderer::ensureSceneTarget(glm::ivec2 size) {
    if (sceneFbo_ != 0 && targetSize_ == size) return true;
    // The old objects go first, as generating new names would overwrite theirs and leak them.
    dropSceneTarget();
    glGenFramebuffers(1, &sceneFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
    glGenRenderbuffers(1, &sceneColor_);
    glBindRenderbuffer(GL_RENDERBUFFER, sceneColor_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, sceneColor_);
    glGenRenderbuffers(1, &sceneDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Dropping the target resets its name, so the next frame that wants one tries again.
    if (!complete) {
        dropSceneTarget();
        return false;
    }
    targetSize_ = size;
    return true;
}

void Renderer::endFrame() {
    stats_.meshItems = scene_.itemCount();
    stats_.uiItems = ui_.itemCount();
    // 1280x720 at 0.5 gives 640x360; the minimum of 1 covers tiny viewports that round to 0.
    const glm::ivec2 scaled =
        glm::max(glm::ivec2(glm::round(glm::vec2(viewport_) * renderScale_)), glm::ivec2(1));
    // Without a target of its own (a driver that refuses one) the scene is drawn at full size.
    const bool toTarget = renderScale_ < 1.0f && scaled != viewport_ && ensureSceneTarget(scaled);
    sceneSize_ = toTarget ? scaled : viewport_;
    glBindFramebuffer(GL_FRAMEBUFFER, toTarget ? sceneFbo_ : 0);
    glViewport(0, 0, sceneSize_.x, sceneSize_.y);
    // glClear obeys the depth mask; left off by earlier drawing, it would keep the old depths.
    glDepthMask(GL_TRUE);
    glClearColor(clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Takes the full viewport, so rounding in the scaled size can't alter the projection.
    stats_.drawCalls = scene_.flush(camera_.viewProjection(glm::vec2(viewport_)), lighting_);
    if (toTarget) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, scaled.x, scaled.y, 0, 0, viewport_.x, viewport_.y, GL_COLOR_BUFFER_BIT,
                          GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, viewport_.x, viewport_.y);
    }
    stats_.uiDrawCalls = ui_.flush(viewport_);
    // The total includes the UI's calls.
    stats_.drawCalls += stats_.uiDrawCalls;
}

} // namespace engine
