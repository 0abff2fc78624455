/*
 * Walks a scene's visuals and hands each part inside the camera's view to the renderer as a mesh,
 * matrix and colour, with an outline where asked for. Submit first derives the view planes from
 * the camera and stores them in planes_, which visible then tests each part against, so the planes
 * must be set before any test. A part's matrix is built from the object's transform chain and then
 * its pose or rest placement. CameraOf supplies a camera from the scene, and Project uses it to
 * map world points to the screen.
 */
#include "platform/desktop/SceneView.h"

#include "platform/animator/Animator.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/SceneCamera.h"
#include "platform/desktop/CharacterPose.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/render/Visual.h"
#include "platform/render/VisualSystem.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace engine {

namespace {

// Submit casts PrimitiveKind straight to MeshKind, so a reordering of either enum has to stop the
// build here.
static_assert(static_cast<int>(PrimitiveKind::Box) == static_cast<int>(MeshKind::Box));
static_assert(static_cast<int>(PrimitiveKind::Cylinder) == static_cast<int>(MeshKind::Cylinder));
static_assert(static_cast<int>(PrimitiveKind::Sphere) == static_cast<int>(MeshKind::Sphere));
static_assert(static_cast<int>(PrimitiveKind::Capsule) == static_cast<int>(MeshKind::Capsule));
static_assert(static_cast<int>(PrimitiveKind::Plane) == static_cast<int>(MeshKind::Plane));
static_assert(static_cast<int>(PrimitiveKind::Cone) == static_cast<int>(MeshKind::Cone));

glm::vec4 toVec4(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

} // namespace

Camera SceneView::DefaultCamera() {
    Camera c;
    c.position = {0.0f, 16.0f, -14.0f};
    // The direction from the position to the origin is the negated position: about 21.3 units
    // away, looking down at roughly 49 degrees.
    c.rotation = Quat::LookRotation(-c.position);
    c.fieldOfView = 50;
    return c;
}

// The pose and field of view come from the brain but the clip distances from the main camera. With
// a live camera and no main one, Camera's own clip defaults stay.
Camera SceneView::CameraOf(Scene& scene) {
    const CameraBrain* brain = scene.FindSystem<CameraBrain>();
    if (!brain || (!brain->liveCamera() && !brain->mainCamera())) return DefaultCamera();
    Camera c;
    c.position = brain->position();
    c.rotation = brain->rotation();
    c.fieldOfView = brain->fieldOfView();
    if (const SceneCamera* main = brain->mainCamera()) {
        c.nearClip = main->nearClip;
        c.farClip = main->farClip;
    }
    return c;
}

// Reads the scene's camera afresh on each call, so the result follows the brain's present state,
// not the camera last given to Submit.
Vector3 SceneView::Project(Scene& scene, const Vector3& world) {
    const glm::vec2 viewport(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const ScreenPoint p = CameraOf(scene).worldToScreen(world, viewport);
    return {p.pixel.x, p.pixel.y, p.depth};
}

// Scales first, then rotates, then moves, and finally applies the parents up to the root. A child
// at x = 1 under an unrotated parent at x = 10 with scale 2 ends up at x = 12.
glm::mat4 SceneView::WorldMatrix(const Transform& t) {
    glm::mat4 local = glm::translate(glm::mat4(1), t.localPosition()) * glm::mat4_cast(t.localRotation());
    local = glm::scale(local, t.localScale());
    return t.parent() ? WorldMatrix(*t.parent()) * local : local;
}

bool SceneView::visible(const glm::mat4& model, float halfX, float halfY, float halfZ) const {
    // The test takes the mesh to be centred on its model's origin.
    const glm::vec3 centre(model[3]);
    // Bounds of the scaled, turned box: a sphere that always holds it.
    const float radius = glm::length(glm::vec3(model[0])) * halfX + glm::length(glm::vec3(model[1])) * halfY +
                         glm::length(glm::vec3(model[2])) * halfZ;
    for (const glm::vec4& p : planes_)
        if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
    return true;
}

void SceneView::Submit(Scene& scene, Renderer& renderer, const Camera& camera, glm::ivec2 viewport) {
    stats_ = {};
    const VisualSystem* system = scene.FindSystem<VisualSystem>();
    if (!system) return;

    const glm::mat4 vp = camera.viewProjection(glm::vec2(viewport));
    // A point is in view when each clip coordinate lies between -w and w, so w + row and w - row
    // are the two planes of an axis. GLM stores columns, hence vp[column][i] to gather row i.
    for (int i = 0; i < 3; ++i) {
        const glm::vec4 row(vp[0][i], vp[1][i], vp[2][i], vp[3][i]);
        const glm::vec4 w(vp[0][3], vp[1][3], vp[2][3], vp[3][3]);
        for (int sign = 0; sign < 2; ++sign) {
            glm::vec4 plane = sign == 0 ? w + row : w - row;
            const float length = glm::length(glm::vec3(plane));
            // Unit normals make the plane equation a distance in world units, which visible
            // compares with a radius. A zero normal is left alone to avoid dividing by zero.
            planes_[static_cast<std::size_t>(i * 2 + sign)] = length > 0 ? plane / length : plane;
        }
    }

    for (const Visual* v : system->visuals()) {
        if (!v->alive()) continue;
        const bool figure = v->isFigure();
        const CharacterPose pose = figure ? CharacterPose::Of(*v) : CharacterPose();
        const glm::mat4 world = WorldMatrix(v->transform());
        bool any = false;
        v->ForEachPart([&](const VisualPart& part) {
            // Set before the transparency and view tests, so a visual whose parts are all skipped
            // still counts in stats_.visuals.
            any = true;
            // A fully transparent part gets no outline either and appears in neither parts nor
            // culled.
            if (part.color.a <= 0) return;
            const glm::mat4 model =
                world * (figure ? pose.PartMatrix(part) : CharacterPose::RestMatrix(part));
            const glm::vec3 half = HalfExtent(part.kind);
            if (!visible(model, half.x, half.y, half.z)) {
                ++stats_.culled;
                return;
            }
            const auto mesh = static_cast<MeshKind>(part.kind);
            renderer.draw(mesh, model, toVec4(part.color));
            ++stats_.parts;
            if (v->outline) {
                renderer.drawOutline(mesh, OutlineMatrix(model, half), toVec4(v->outlineColor));
                ++stats_.outlines;
            }
        });
        if (any) ++stats_.visuals;
    }
}

glm::mat4 SceneView::OutlineMatrix(const glm::mat4& model, glm::vec3 half) {
    // Grown by the same width on every side, whatever the part's own scale.
    glm::vec3 grow(1);
    // A box scaled to 2 has an extent of 2 * 0.5 = 1 and grows by 1.06; one scaled to 0.1 has 0.05
    // and grows by 2.2. Both gain 0.06 per side. An axis with no extent, such as a plane's
    // thickness, keeps factor 1 instead of dividing by zero.
    for (int axis = 0; axis < 3; ++axis) {
        const float extent = glm::length(glm::vec3(model[axis])) * half[axis];
        if (extent > 1e-6f) grow[axis] = 1.0f + kOutlineWidth / extent;
    }
    return glm::scale(model, grow);
}

// Must agree with the sizes of the built meshes, since both culling and outline width are computed
// from it.
glm::vec3 SceneView::HalfExtent(PrimitiveKind k) {
    switch (k) {
    case PrimitiveKind::Cylinder:
    case PrimitiveKind::Capsule:
        return {0.5f, 1.0f, 0.5f};
    case PrimitiveKind::Plane:
        return {5.0f, 0.0f, 5.0f};
    default:
        return glm::vec3(0.5f);
    }
}

} // namespace engine
