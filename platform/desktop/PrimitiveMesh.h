#pragma once
// Geometry of the primitive shapes the renderer draws, in object space:
// box 1x1x1, sphere of diameter 1, cylinder and capsule 2 tall and 1 across (y up),
// plane 10x10 facing +y, cone 1 tall with a base 1 across (base at y -0.5, tip at +0.5).
// Triangles wind so that cross(b - a, c - a) points outwards.
#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {

enum class MeshKind : std::uint8_t { Box, Cylinder, Sphere, Capsule, Plane, Cone };
inline constexpr int kMeshKindCount = 6;

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
};

class PrimitiveMesh {
public:
    // Steps around round shapes at full detail. They stay small on screen from the game's high
    // camera, and software GL pays per vertex.
    static constexpr int kSegments = 16;
    // segments: steps around a round shape (at least 3); a box and a plane ignore it.
    static void build(MeshKind kind, std::vector<MeshVertex>& vertices, std::vector<std::uint16_t>& indices,
                      int segments = kSegments);
};

} // namespace engine
