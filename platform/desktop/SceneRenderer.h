#pragma once
// Lit, depth-tested primitive meshes, one instanced draw call per mesh kind (and per pass:
// outline shells after the opaque items, see-through items last).
#include "platform/desktop/Camera.h"
#include "platform/desktop/PrimitiveMesh.h"
#include "platform/desktop/ShaderProgram.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct DrawItem {
    MeshKind mesh = MeshKind::Box;
    glm::mat4 model{1};
    glm::vec4 color{1}; // alpha below 1 blends
};

struct SceneLighting {
    glm::vec3 direction{0.35f, -1.0f, 0.25f}; // the way the light travels
    glm::vec3 color{0.75f};
    glm::vec3 ambient{0.4f};
};

class SceneRenderer {
public:
    // Round shapes' steps at each detail level, low to high.
    static constexpr std::array<int, 3> kDetailSegments{8, 12, PrimitiveMesh::kSegments};
    static constexpr int kDetailLevels = static_cast<int>(kDetailSegments.size());

    SceneRenderer() = default;
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Needs the GL context current.
    bool init(std::string& error);

    void begin() {
        for (auto& b : opaque_)
            b.clear();
        for (auto& b : translucent_)
            b.clear();
        for (auto& b : outline_)
            b.clear();
    }
    void add(MeshKind mesh, const glm::mat4& model, const glm::vec4& color);
    // A shell drawn inside out and unlit: model a little larger than the item it rims, so only
    // the rim around that item shows.
    void addOutline(MeshKind mesh, const glm::mat4& model, const glm::vec4& color);
    // Issues the frame's draws; returns how many draw calls were made.
    int flush(const glm::mat4& viewProjection, const SceneLighting& lighting);
    int itemCount() const;

    void setDetail(int level) { detail_ = std::clamp(level, 0, kDetailLevels - 1); }
    int detail() const { return detail_; }

private:
    // Per-instance data as the vertex shader reads it.
    struct Instance {
        float model[16];
        float normal[9]; // inverse transpose of the model's 3x3, so scaled normals stay true
        std::uint8_t color[4];
    };
    using Bucket = std::vector<Instance>;

    int drawBuckets(const std::array<Bucket, kMeshKindCount>& buckets, std::size_t& offset);
    static void fill(Bucket& bucket, const glm::mat4& model, const glm::vec4& color);

    ShaderProgram program_;
    GLint viewProjectionAt_ = -1, lightDirectionAt_ = -1, lightColorAt_ = -1, ambientAt_ = -1, unlitAt_ = -1;
    GLuint vao_ = 0, meshVbo_ = 0, meshIbo_ = 0, instanceVbo_ = 0;
    std::size_t instanceCapacity_ = 0;
    struct Range {
        GLint baseVertex = 0;
        GLsizei indexCount = 0;
        std::size_t firstIndex = 0;
    };
    std::array<std::array<Range, kMeshKindCount>, kDetailLevels> ranges_{};
    int detail_ = kDetailLevels - 1;
    std::array<Bucket, kMeshKindCount> opaque_;
    std::array<Bucket, kMeshKindCount> translucent_;
    std::array<Bucket, kMeshKindCount> outline_;
};

} // namespace engine
