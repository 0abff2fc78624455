#pragma once
// Draws one frame from plain data: lit primitive meshes seen by a camera, then the UI over them.
// Submissions go straight into reused per-kind buffers, so a scene walk can feed it every frame
// without allocating once the buffers have grown. Needs the window's GL context current for its
// whole life (destroy it before the window).
#include "platform/desktop/Camera.h"
#include "platform/desktop/Font.h"
#include "platform/desktop/SceneRenderer.h"
#include "platform/desktop/UiRenderer.h"

#include <string>

namespace engine {

struct FrameStats {
    int drawCalls = 0;
    int uiDrawCalls = 0; // of drawCalls
    int meshItems = 0;
    int uiItems = 0; // quads, one per image or glyph
};

class Renderer {
public:
    Renderer() = default;
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Empty font path: the system's DejaVu Sans.
    bool init(const std::string& fontPath = {});
    const std::string& error() const { return error_; }

    void beginFrame(glm::ivec2 viewport, const Camera& camera, const SceneLighting& lighting,
                    const glm::vec4& clearColor);
    void draw(MeshKind mesh, const glm::mat4& model, const glm::vec4& color) {
        scene_.add(mesh, model, color);
    }
    void draw(const DrawItem& item) { scene_.add(item.mesh, item.model, item.color); }
    // An unlit rim around an item: model is the item's, grown (see SceneRenderer::addOutline).
    void drawOutline(MeshKind mesh, const glm::mat4& model, const glm::vec4& color) {
        scene_.addOutline(mesh, model, color);
    }
    void drawImage(const UiImage& image) { ui_.add(image); }
    void drawText(const UiText& text) { ui_.add(text); }
    // Clears, draws the meshes, then the UI. The frame stays in the back buffer for present or
    // a screenshot.
    void endFrame();

    // The 3D scene is drawn at this fraction of the viewport and stretched over it; the UI stays
    // sharp. 1 (or a value outside (0, 1]) draws at full size.
    void setRenderScale(float scale);
    float renderScale() const { return renderScale_; }
    // The size the 3D scene was last drawn at.
    glm::ivec2 sceneSize() const { return sceneSize_; }
    // Round shapes' detail: 0 low to SceneRenderer::kDetailLevels - 1 high (clamped).
    void setDetail(int level) { scene_.setDetail(level); }
    int detail() const { return scene_.detail(); }

    const FrameStats& stats() const { return stats_; }
    const Camera& camera() const { return camera_; }
    glm::ivec2 viewport() const { return viewport_; }
    ScreenPoint worldToScreen(const glm::vec3& world) const {
        return camera_.worldToScreen(world, glm::vec2(viewport_));
    }
    const Font& font() const { return font_; }
    float measureText(std::string_view text, float size) const { return font_.measure(text, size); }

private:
    bool ensureSceneTarget(glm::ivec2 size);
    void dropSceneTarget();

    Font font_;
    SceneRenderer scene_;
    UiRenderer ui_;
    Camera camera_;
    SceneLighting lighting_;
    glm::vec4 clearColor_{0, 0, 0, 1};
    glm::ivec2 viewport_{0};
    float renderScale_ = 1.0f;
    glm::ivec2 sceneSize_{0};
    // The scaled scene's framebuffer with its colour and depth.
    GLuint sceneFbo_ = 0, sceneColor_ = 0, sceneDepth_ = 0;
    glm::ivec2 targetSize_{0};
    FrameStats stats_;
    std::string error_;
};

} // namespace engine
