#pragma once
// The root of a UI tree. Screen-space canvases cover the screen and scale with its size against a
// reference resolution: scale = 2^lerp(log2(w / refW), log2(h / refH), matchWidthOrHeight), so 0
// matches the width, 1 the height. World-space canvases sit at their object's Transform in the
// world; their rectangle is the sizeDelta and pivot of the RectTransform on the canvas object, in
// world units times the object's scale, and they reach the screen through a projection hook: the
// canvas's own (setWorldToScreen) or the scene's default (UISystem::setDefaultWorldToScreen), which
// a camera sets up. World-space canvases only display; they take no pointer input.
// Canvases draw in ascending sortingOrder (ties in creation order); world-space ones first.
// A Canvas under another canvas is laid out as a part of the outer one.
#include "platform/engine/Component.h"
#include "platform/ui/Rect.h"

#include <functional>

namespace engine {

class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, WorldSpace };
    // World point to screen pixels (x, y, origin bottom-left) and depth in front of the camera (z);
    // a point with z <= 0 is behind the camera.
    using WorldToScreen = std::function<Vector3(const Vector3& world)>;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Vector2 referenceResolution{800, 600};
    float matchWidthOrHeight = 0;
    int sortingOrder = 0;

    void setWorldToScreen(WorldToScreen f) { worldToScreen_ = std::move(f); }
    const WorldToScreen& worldToScreen() const { return worldToScreen_; }

    // Pixels per canvas unit of a screen-space canvas; 1 for a world-space one.
    float scaleFactor() const;
    // The canvas's own rectangle in canvas units: (0, 0, screen / scaleFactor) for screen space.
    Rect rect() const;
    bool isRootCanvas() const;
    bool worldSpace() const { return renderMode == RenderMode::WorldSpace; }
    // Canvas units to screen pixels; false when the point is behind the camera or can't be projected.
    bool CanvasToScreen(Vector2 p, Vector2& out) const;
    // Screen bounds of a rectangle in canvas units; false when a corner can't be projected.
    bool CanvasToScreen(const Rect& r, Rect& out) const;
    // The projection in use for world space: this canvas's own, else the scene's default, else null.
    const WorldToScreen* projection() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    WorldToScreen worldToScreen_;
};

} // namespace engine
