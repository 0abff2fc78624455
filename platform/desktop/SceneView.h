#pragma once
// The 3D pass of a scene: the camera it is seen through, and every showing Visual turned into
// draw items (object world matrix, figure pose, part placement), with parts outside the view left
// out. Items go straight into the renderer's per-mesh batches; nothing is kept between frames.
#include "platform/desktop/Camera.h"
#include "platform/desktop/Renderer.h"
#include "platform/engine/Mathf.h"
#include "platform/render/Visual.h"

#include <array>

namespace engine {

class Scene;
class Transform;

class SceneView {
public:
    struct Stats {
        int visuals = 0;
        int parts = 0;  // submitted
        int culled = 0; // outside the view
        int outlines = 0;
    };
    // How far an outline reaches past its part, in world units.
    static constexpr float kOutlineWidth = 0.06f;

    // The pose and lens the camera brain shows; a scene with no camera at all gets DefaultCamera().
    static Camera CameraOf(Scene& scene);
    // Looking down at the origin from above the -z side.
    static Camera DefaultCamera();
    // As drawn: pixels from the bottom-left corner (x, y) and depth in front of the camera (z), on a
    // viewport of Screen's size. The hook world-space canvases are projected with.
    static Vector3 Project(Scene& scene, const Vector3& world);

    // Submits the scene's visuals seen by the camera to the renderer's frame (begun with that camera).
    void Submit(Scene& scene, Renderer& renderer, const Camera& camera, glm::ivec2 viewport);
    const Stats& stats() const { return stats_; }

    static glm::mat4 WorldMatrix(const Transform& t);
    // Half extents of a primitive's unit mesh, in mesh units (what a part's size scales).
    static glm::vec3 HalfExtent(PrimitiveKind kind);
    // A part's model grown by kOutlineWidth past each face; half: its mesh's half extents.
    static glm::mat4 OutlineMatrix(const glm::mat4& model, glm::vec3 half);

private:
    // Planes of the view volume, inside where dot(xyz, p) + w >= 0.
    std::array<glm::vec4, 6> planes_{};
    bool visible(const glm::mat4& model, float halfX, float halfY, float halfZ) const;
    Stats stats_;
};

} // namespace engine
