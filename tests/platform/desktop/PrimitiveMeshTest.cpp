/*
 * Builds the primitive meshes in memory and checks their geometry with plain arithmetic, so no
 * window or GL context is needed. The first test compares each shape's bounds, normals, triangle
 * winding and total area with values worked out by hand; together these catch a wrong size, an
 * inside-out face and a hole. The second changes the step count and checks that round shapes gain
 * triangles without changing width, while a box stays as it is. Both reuse one pair of vectors
 * from build to build, so build has to replace their contents and not append to them.
 */
#include "platform/desktop/PrimitiveMesh.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(PrimitiveMeshTest, ShapesHaveTheirSizeAndFaceOutwards) {
    struct Case {
        MeshKind kind;
        const char* name;
        glm::vec3 low, high;
    };
    // The extents follow from the shapes' own units: cylinder and capsule are 2 tall, the cone is
    // 1 tall, and the plane is 10 by 10 with no height.
    const Case cases[] = {
        {MeshKind::Box, "box", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {MeshKind::Sphere, "sphere", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {MeshKind::Cylinder, "cylinder", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
        {MeshKind::Capsule, "capsule", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
        {MeshKind::Plane, "plane", {-5, 0, -5}, {5, 0, 5}},
        {MeshKind::Cone, "cone", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    };
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrimitiveMesh::build(c.kind, vertices, indices);
        ASSERT_FALSE(indices.empty());
        ASSERT_EQ(indices.size() % 3, 0u);
        // The bounds start inside out, so the first vertex sets both of them.
        glm::vec3 low(1e9f), high(-1e9f);
        for (const MeshVertex& v : vertices) {
            low = glm::min(low, v.position);
            high = glm::max(high, v.position);
            EXPECT_NEAR(glm::length(v.normal), 1, 1e-4f);
        }
        for (int a = 0; a < 3; ++a) {
            EXPECT_NEAR(low[a], c.low[a], 1e-4f);
            EXPECT_NEAR(high[a], c.high[a], 1e-4f);
        }
        // All shapes are convex, so every face points away from the middle (the plane: up).
        glm::vec3 middle = (c.low + c.high) * 0.5f;
        float area = 0;
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            ASSERT_LT(indices[i + 2], vertices.size());
            glm::vec3 p0 = vertices[indices[i]].position;
            glm::vec3 p1 = vertices[indices[i + 1]].position;
            glm::vec3 p2 = vertices[indices[i + 2]].position;
            // Its direction follows the order of the three corners and its length is twice the
            // triangle's area, so one product serves both the winding check and the area sum.
            glm::vec3 cross = glm::cross(p1 - p0, p2 - p0);
            // For the plane, the line from the middle to a triangle's centre lies in the plane
            // itself and its dot product with the normal would be 0, hence the fixed up vector.
            glm::vec3 outwards =
                c.kind == MeshKind::Plane ? glm::vec3(0, 1, 0) : (p0 + p1 + p2) / 3.0f - middle;
            EXPECT_GT(glm::dot(cross, outwards), 0) << "triangle " << i / 3;
            area += glm::length(cross) * 0.5f;
        }
        // Surface areas: catches missing caps or faces.
        const float pi = 3.14159265f;
        float expected = 0;
        switch (c.kind) {
        case MeshKind::Box:
            expected = 6;
            break;
        case MeshKind::Sphere:
            expected = pi;
            break;
        case MeshKind::Cylinder:
            // Two caps of radius 0.5 plus a side of circumference pi and height 2: 0.5 pi + 2 pi,
            // about 7.85.
            expected = 2 * pi * 0.25f + pi * 2;
            break;
        case MeshKind::Capsule:
            // The two half spheres make one sphere of area pi, and the straight part between them
            // is 1 tall, which adds another pi.
            expected = pi + pi * 1;
            break;
        case MeshKind::Plane:
            expected = 100;
            break;
        case MeshKind::Cone:
            // Base disc plus pi * radius * slant height, where the slant is sqrt(0.5 * 0.5 + 1 *
            // 1): about 0.79 + 1.76 = 2.54.
            expected = pi * 0.25f + pi * 0.5f * std::sqrt(0.25f + 1);
            break;
        }
        // Flat facets cover a little less than the curved surface, so 6% is allowed. One missing
        // cylinder cap would take away 10% and still fail.
        EXPECT_NEAR(area, expected, expected * 0.06f);
    }
}

TEST(PrimitiveMeshTest, RoundShapesTakeTheirDetailFromTheStepsAskedFor) {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;
    for (const MeshKind kind : {MeshKind::Sphere, MeshKind::Cylinder, MeshKind::Capsule, MeshKind::Cone}) {
        SCOPED_TRACE(static_cast<int>(kind));
        std::size_t last = 0;
        for (const int steps : {8, 12, 16}) {
            PrimitiveMesh::build(kind, vertices, indices, steps);
            // The count must rise strictly from 8 to 12 to 16 steps; starting last at 0 also makes
            // an empty first mesh fail.
            EXPECT_GT(indices.size(), last) << steps;
            last = indices.size();
            glm::vec3 high(-1e9f);
            for (const MeshVertex& v : vertices)
                high = glm::max(high, v.position);
            EXPECT_NEAR(high.x, 0.5f, 1e-4f) << "as wide at every detail";
        }
    }
    // Six faces of two triangles give 36 indices, whatever step count is passed.
    PrimitiveMesh::build(MeshKind::Box, vertices, indices, 8);
    EXPECT_EQ(indices.size(), 36u);
}

} // namespace
} // namespace engine
