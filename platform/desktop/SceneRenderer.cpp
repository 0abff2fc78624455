/*
 * Collects primitive meshes into CPU buckets by kind and pass, then draws each non-empty bucket
 * with one instanced call. init packs the meshes of all detail levels into one static vertex and
 * index buffer and records where each sits. add and addOutline turn items into per-instance
 * records, and flush streams these through a single buffer in the order opaque, outline,
 * translucent. flush leaves the buckets filled, so begin has to empty them before the next frame's
 * items arrive. init must have succeeded before flush is called.
 */
#include "platform/desktop/SceneRenderer.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Locations 0 and 1 advance per vertex, 2 to 9 per instance. A matrix arrives as separate columns
// because one attribute holds at most four floats. The numbers must match those used in init and
// drawBuckets.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec3 aNormal0;
layout(location = 7) in vec3 aNormal1;
layout(location = 8) in vec3 aNormal2;
layout(location = 9) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec4 vColor;
void main() {
    vec4 world = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    vNormal = mat3(aNormal0, aNormal1, aNormal2) * aNormal;
    vColor = aColor;
}
)";

// uLightDirection is the way the light travels, hence the minus sign. With the default lighting a
// face turned straight at the light gets 0.4 + 0.75 = 1.15 times its colour, one turned away 0.4.
// The normal is normalized here because neither the normal matrix nor interpolation keeps its
// length. uUnlit at 1 passes the plain colour through.
const char* kFragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uUnlit;
out vec4 fragColor;
void main() {
    float diffuse = max(dot(normalize(vNormal), -uLightDirection), 0.0);
    vec3 lit = vColor.rgb * (uAmbient + uLightColor * diffuse);
    fragColor = vec4(mix(lit, vColor.rgb, uUnlit), vColor.a);
}
)";

std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

} // namespace

// The ids are still 0 when init was not run or failed early, so each is checked before it is
// deleted.
SceneRenderer::~SceneRenderer() {
    if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
    GLuint buffers[] = {meshVbo_, meshIbo_, instanceVbo_};
    for (GLuint b : buffers)
        if (b != 0) glDeleteBuffers(1, &b);
}

bool SceneRenderer::init(std::string& error) {
    if (!program_.build(kVertexShader, kFragmentShader, error)) return false;
    viewProjectionAt_ = program_.uniform("uViewProjection");
    lightDirectionAt_ = program_.uniform("uLightDirection");
    lightColorAt_ = program_.uniform("uLightColor");
    ambientAt_ = program_.uniform("uAmbient");
    unlitAt_ = program_.uniform("uUnlit");

    // The first of each pair gathers all meshes; the second is scratch space whose size after
    // build is taken as that one mesh's count.
    std::vector<MeshVertex> vertices, meshVertices;
    std::vector<std::uint16_t> indices, meshIndices;
    for (int d = 0; d < kDetailLevels; ++d) {
        for (int k = 0; k < kMeshKindCount; ++k) {
            PrimitiveMesh::build(static_cast<MeshKind>(k), meshVertices, meshIndices,
                                 kDetailSegments[static_cast<size_t>(d)]);
            // Recorded before the append, while the sizes still equal this mesh's start. If the
            // first mesh has 24 vertices and 36 indices, the second gets baseVertex 24 and
            // firstIndex 36. Indices stay local to their mesh, so 16 bits are enough however long
            // the shared vertex buffer grows.
            ranges_[static_cast<size_t>(d)][static_cast<size_t>(k)] = {
                static_cast<GLint>(vertices.size()), static_cast<GLsizei>(meshIndices.size()),
                indices.size()};
            vertices.insert(vertices.end(), meshVertices.begin(), meshVertices.end());
            indices.insert(indices.end(), meshIndices.begin(), meshIndices.end());
        }
    }

    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &meshVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, meshVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    // The element buffer binding is stored in the bound vertex array, so flush gets the indices
    // back just by binding vao_.
    glGenBuffers(1, &meshIbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, meshIbo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
                 indices.data(), GL_STATIC_DRAW);

    glGenBuffers(1, &instanceVbo_);
    // Divisor 1 steps these attributes once per instance instead of once per vertex. Their
    // pointers are left to drawBuckets, since they depend on where a bucket lands in the buffer.
    for (GLuint a = 2; a <= 9; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);

    for (int k = 0; k < kMeshKindCount; ++k) {
        opaque_[k].reserve(256);
        translucent_[k].reserve(16);
        outline_[k].reserve(16);
    }
    GLenum glError = glGetError();
    if (glError != GL_NO_ERROR) {
        error = "GL error " + std::to_string(glError) + " setting up meshes";
        return false;
    }
    return true;
}

// An alpha of exactly 1 counts as opaque. The cast to an unsigned type turns a negative kind into
// a huge one, so the single comparison rejects both ends of the range.
void SceneRenderer::add(MeshKind mesh, const glm::mat4& model, const glm::vec4& color) {
    auto kind = static_cast<std::size_t>(mesh);
    if (kind >= static_cast<std::size_t>(kMeshKindCount)) return;
    fill(color.a < 1.0f ? translucent_[kind] : opaque_[kind], model, color);
}

void SceneRenderer::addOutline(MeshKind mesh, const glm::mat4& model, const glm::vec4& color) {
    auto kind = static_cast<std::size_t>(mesh);
    if (kind >= static_cast<std::size_t>(kMeshKindCount)) return;
    // Alpha is forced to 1 because the outline pass runs with blending off.
    fill(outline_[kind], model, glm::vec4(glm::vec3(color), 1.0f));
}

void SceneRenderer::fill(Bucket& bucket, const glm::mat4& model, const glm::vec4& color) {
    Instance& inst = bucket.emplace_back();
    std::memcpy(inst.model, glm::value_ptr(model), sizeof(inst.model));
    glm::mat3 m(model);
    // The determinant is the product of the scales: a uniform 0.001 gives 1e-9 and is still
    // inverted, while a zero on one axis is not. For a scale of (2, 1, 1) the normal matrix is
    // (0.5, 1, 1) on its diagonal, which keeps normals perpendicular to the stretched surface.
    float det = glm::determinant(m);
    // A flattened object has no inverse; its own axes still light it sensibly.
    glm::mat3 n = std::fabs(det) > 1e-12f ? glm::transpose(glm::inverse(m)) : m;
    std::memcpy(inst.normal, glm::value_ptr(n), sizeof(inst.normal));
    inst.color[0] = toByte(color.r);
    inst.color[1] = toByte(color.g);
    inst.color[2] = toByte(color.b);
    inst.color[3] = toByte(color.a);
}

int SceneRenderer::itemCount() const {
    std::size_t n = 0;
    for (int k = 0; k < kMeshKindCount; ++k)
        n += opaque_[k].size() + translucent_[k].size() + outline_[k].size();
    return static_cast<int>(n);
}

// With nothing submitted it returns before touching any GL state.
int SceneRenderer::flush(const glm::mat4& viewProjection, const SceneLighting& lighting) {
    std::size_t total = static_cast<std::size_t>(itemCount());
    if (total == 0) return 0;

    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    // Orphaning lets the driver hand out fresh storage instead of waiting on last frame's draws.
    if (total > instanceCapacity_) instanceCapacity_ = std::max(total, instanceCapacity_ * 2);
    // Allocates the full capacity without data; drawBuckets fills it piece by piece. Capacity at
    // least doubles when exceeded: from 300, a total of 301 gives 600 and a total of 1000 gives
    // 1000.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(Instance)), nullptr,
                 GL_STREAM_DRAW);

    glUseProgram(program_.id());
    glUniformMatrix4fv(viewProjectionAt_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    // Normalizing a zero vector would yield NaN and spoil the lighting, so a direction that short
    // falls back to straight down.
    glm::vec3 dir =
        glm::length(lighting.direction) > 1e-6f ? glm::normalize(lighting.direction) : glm::vec3(0, -1, 0);
    glUniform3fv(lightDirectionAt_, 1, glm::value_ptr(dir));
    glUniform3fv(lightColorAt_, 1, glm::value_ptr(lighting.color));
    glUniform3fv(ambientAt_, 1, glm::value_ptr(lighting.ambient));
    glUniform1f(unlitAt_, 0.0f);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The projection is left-handed, which mirrors the meshes' outward winding on screen.
    glFrontFace(GL_CW);

    // Counts instances across all three passes, so each bucket gets its own stretch of the buffer
    // and does not overwrite data that earlier draws read.
    std::size_t offset = 0;
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    int calls = drawBuckets(opaque_, offset);
    // Only the inside of a shell shows: behind the item it rims, so just its rim is seen.
    glCullFace(GL_FRONT);
    glUniform1f(unlitAt_, 1.0f);
    calls += drawBuckets(outline_, offset);
    // Back to lit front faces before the translucent items, which share the program.
    glUniform1f(unlitAt_, 0.0f);
    glCullFace(GL_BACK);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque background stays opaque: 0.5 over 1 gives 0.5 +
    // 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Translucent items are still tested against the depth of the opaque ones but do not hide each
    // other. They blend in order of kind, then of submission.
    glDepthMask(GL_FALSE);
    calls += drawBuckets(translucent_, offset);
    // glClear obeys the depth mask, so leaving it off would keep the next depth clear from
    // working. The depth test itself stays enabled on return.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
    return calls;
}

// Expects vao_, instanceVbo_ and the program to be bound already. offset is in instances and moves
// on past every bucket drawn.
int SceneRenderer::drawBuckets(const std::array<Bucket, kMeshKindCount>& buckets, std::size_t& offset) {
    int calls = 0;
    for (int k = 0; k < kMeshKindCount; ++k) {
        const Bucket& bucket = buckets[k];
        if (bucket.empty()) continue;
        // An Instance is 64 + 36 + 4 = 104 bytes, so after 10 earlier instances this bucket starts
        // at byte 1040.
        const std::size_t base = offset * sizeof(Instance);
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(base),
                        static_cast<GLsizeiptr>(bucket.size() * sizeof(Instance)), bucket.data());
        offset += bucket.size();
        // GL 3.3 has no base instance, so the instance attributes are re-pointed at this bucket.
        auto at = [&](std::size_t field) { return reinterpret_cast<const void*>(base + field); };
        for (GLuint c = 0; c < 4; ++c)
            glVertexAttribPointer(2 + c, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                                  at(offsetof(Instance, model) + c * 4 * sizeof(float)));
        for (GLuint c = 0; c < 3; ++c)
            glVertexAttribPointer(6 + c, 3, GL_FLOAT, GL_FALSE, sizeof(Instance),
                                  at(offsetof(Instance, normal) + c * 3 * sizeof(float)));
        // The normalized flag maps bytes 0 to 255 back to 0 to 1, the reverse of toByte.
        glVertexAttribPointer(9, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Instance),
                              at(offsetof(Instance, color)));
        // Detail is looked up at draw time, so a change after add still applies to items already
        // collected.
        const Range& r = ranges_[static_cast<size_t>(detail_)][static_cast<size_t>(k)];
        glDrawElementsInstancedBaseVertex(GL_TRIANGLES, r.indexCount, GL_UNSIGNED_SHORT,
                                          reinterpret_cast<const void*>(r.firstIndex * sizeof(std::uint16_t)),
                                          static_cast<GLsizei>(bucket.size()), r.baseVertex);
        ++calls;
    }
    return calls;
}

} // namespace engine
