/*
 * Builds each shape by appending vertices and then the triangles that index them. Every generator
 * goes through Builder::triangle, which reads positions and normals back from the vertex list, so
 * a triangle's vertices must be added before it. Indices count from the start of the cleared list,
 * which lets one shape be put together from several parts, such as a wall and its discs. They are
 * 16 bits wide, so a shape must stay within 65536 vertices.
 */
#include "platform/desktop/PrimitiveMesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
struct Builder {
    std::vector<MeshVertex>& vertices;
    std::vector<std::uint16_t>& indices;
    // Steps around a round shape.
    int steps;

    // The normal may have any length but zero, as it is normalised here. Returns the new vertex's
    // index.
    std::uint16_t vertex(glm::vec3 p, glm::vec3 n) {
        vertices.push_back({p, glm::normalize(n)});
        return static_cast<std::uint16_t>(vertices.size() - 1);
    }

    // Winds each triangle by its vertex normals, so generators need not track orientation.
    void triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c) {
        const MeshVertex& va = vertices[a];
        const MeshVertex& vb = vertices[b];
        const MeshVertex& vc = vertices[c];
        glm::vec3 cross = glm::cross(vb.position - va.position, vc.position - va.position);
        // Skips triangles with no area. Rows that shrink to a point, at a sphere's poles or a
        // cone's tip, yield one such triangle per quad.
        if (glm::dot(cross, cross) < 1e-12f) return;
        // A cross product against the summed normals means the triangle faces inwards; swapping
        // two corners turns it round.
        if (glm::dot(cross, va.normal + vb.normal + vc.normal) < 0) std::swap(b, c);
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
    }

    // u and v are half edges, and u x v gives the facing, so their order matters: swapping them
    // turns the quad over.
    void quad(glm::vec3 centre, glm::vec3 u, glm::vec3 v) {
        glm::vec3 n = glm::cross(u, v);
        std::uint16_t a = vertex(centre - u - v, n);
        std::uint16_t b = vertex(centre + u - v, n);
        std::uint16_t c = vertex(centre + u + v, n);
        std::uint16_t d = vertex(centre - u + v, n);
        triangle(a, b, c);
        triangle(a, c, d);
    }

    // Rows of steps + 1 vertices; consecutive rows joined by quads.
    void joinRows(std::uint16_t first, int rows) {
        // The last vertex of a row repeats the first one's place, so the seam closes without
        // wrapping the index. With 16 steps a row is 17 long, and row 1, step 2 is first + 19.
        for (int r = 0; r + 1 < rows; ++r) {
            for (int s = 0; s < steps; ++s) {
                auto at = [&](int rr, int ss) {
                    return static_cast<std::uint16_t>(first + rr * (steps + 1) + ss);
                };
                triangle(at(r, s), at(r + 1, s), at(r + 1, s + 1));
                triangle(at(r, s), at(r + 1, s + 1), at(r, s + 1));
            }
        }
    }

    // Flat disc facing up (ny = 1) or down (ny = -1).
    void disc(float y, float radius, float ny) {
        // Discs have vertices of their own, because the rim needs a vertical normal here and a
        // sideways one on the wall; sharing them would smear the shading across the edge.
        std::uint16_t centre = vertex({0, y, 0}, {0, ny, 0});
        std::uint16_t first = static_cast<std::uint16_t>(vertices.size());
        for (int s = 0; s <= steps; ++s) {
            float a = 2 * kPi * static_cast<float>(s) / steps;
            vertex({radius * std::cos(a), y, radius * std::sin(a)}, {0, ny, 0});
        }
        for (int s = 0; s < steps; ++s)
            triangle(centre, static_cast<std::uint16_t>(first + s),
                     static_cast<std::uint16_t>(first + s + 1));
    }

    // Latitude rows of a sphere from polar angle t0 to t1, shifted by yOffset.
    void sphereRows(float radius, float t0, float t1, int rows, float yOffset) {
        // Angle 0 points straight up and kPi straight down. rows must be at least 2, as the step
        // divides by rows - 1.
        std::uint16_t first = static_cast<std::uint16_t>(vertices.size());
        for (int r = 0; r < rows; ++r) {
            float t = t0 + (t1 - t0) * static_cast<float>(r) / static_cast<float>(rows - 1);
            for (int s = 0; s <= steps; ++s) {
                float a = 2 * kPi * static_cast<float>(s) / steps;
                glm::vec3 n(std::sin(t) * std::cos(a), std::cos(t), std::sin(t) * std::sin(a));
                vertex(n * radius + glm::vec3(0, yOffset, 0), n);
            }
        }
        joinRows(first, rows);
    }
};

} // namespace

void PrimitiveMesh::build(MeshKind kind, std::vector<MeshVertex>& vertices,
                          std::vector<std::uint16_t>& indices, int segments) {
    vertices.clear();
    indices.clear();
    // Fewer than 3 steps would enclose no volume.
    const int steps = std::max(segments, 3);
    Builder b{vertices, indices, steps};
    // Half extents: each serves as a face's centre and as a half edge of other faces. Six faces
    // with four vertices each keep the box's edges sharp.
    const glm::vec3 x(0.5f, 0, 0), y(0, 0.5f, 0), z(0, 0, 0.5f);
    switch (kind) {
    case MeshKind::Box:
        b.quad(x, y, z);
        b.quad(-x, z, y);
        b.quad(y, z, x);
        b.quad(-y, x, z);
        b.quad(z, x, y);
        b.quad(-z, y, x);
        break;
    case MeshKind::Plane:
        // Half edges of 5 make the 10x10 size, and z x x gives the +y facing.
        b.quad({0, 0, 0}, {0, 0, 5}, {5, 0, 0});
        break;
    // 16 steps give 2 * 5 + 1 = 11 rows, 18 degrees apart, with row 5 on the equator.
    case MeshKind::Sphere:
        // An odd row count keeps a row on the equator.
        b.sphereRows(0.5f, 0, kPi, 2 * (steps / 3) + 1, 0);
        break;
    case MeshKind::Capsule:
        // Each half sphere moves 0.5 outwards, so the ends reach y = 1 and y = -1.
        b.sphereRows(0.5f, 0, kPi / 2, 6, 0.5f);
        b.sphereRows(0.5f, kPi / 2, kPi, 6, -0.5f);
        {
            // The straight part between the two equators.
            std::uint16_t first = static_cast<std::uint16_t>(vertices.size());
            for (float yy : {0.5f, -0.5f}) {
                for (int s = 0; s <= steps; ++s) {
                    float a = 2 * kPi * static_cast<float>(s) / steps;
                    glm::vec3 n(std::cos(a), 0, std::sin(a));
                    b.vertex(n * 0.5f + glm::vec3(0, yy, 0), n);
                }
            }
            // The wall's rings match the half spheres' equators in place and normal, so no crease
            // shows.
            b.joinRows(first, 2);
        }
        break;
    case MeshKind::Cylinder: {
        std::uint16_t first = static_cast<std::uint16_t>(vertices.size());
        for (float yy : {1.0f, -1.0f}) {
            for (int s = 0; s <= steps; ++s) {
                float a = 2 * kPi * static_cast<float>(s) / steps;
                glm::vec3 n(std::cos(a), 0, std::sin(a));
                b.vertex(n * 0.5f + glm::vec3(0, yy, 0), n);
            }
        }
        b.joinRows(first, 2);
        b.disc(1, 0.5f, 1);
        b.disc(-1, 0.5f, -1);
        break;
    }
    case MeshKind::Cone: {
        // Slope normal of a cone 1 tall with radius 0.5: (cos a, 0.5, sin a) before normalising.
        std::uint16_t first = static_cast<std::uint16_t>(vertices.size());
        // The tip is repeated once per step, its normal turned half a step to face the middle of
        // its side: with 16 steps the first points to 11.25 degrees, between base vertices at 0
        // and 22.5.
        for (int s = 0; s <= steps; ++s) {
            float a = 2 * kPi * (static_cast<float>(s) + 0.5f) / steps;
            b.vertex({0, 0.5f, 0}, {std::cos(a), 0.5f, std::sin(a)});
        }
        for (int s = 0; s <= steps; ++s) {
            float a = 2 * kPi * static_cast<float>(s) / steps;
            b.vertex({0.5f * std::cos(a), -0.5f, 0.5f * std::sin(a)}, {std::cos(a), 0.5f, std::sin(a)});
        }
        b.joinRows(first, 2);
        b.disc(-0.5f, 0.5f, -1);
        break;
    }
    }
}

} // namespace engine
