#pragma once
// A drawn frame read back from GL or loaded from a PNG, addressed as the UI is: pixels from the
// bottom-left corner. Plus the colour the scene shader gives a lit face, for expected values.
#include "platform/desktop/SceneRenderer.h"
#include "platform/desktop/Screenshot.h"
#include "platform/ui/Rect.h"

#include <glm/glm.hpp>
#include <stb_image.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class FrameImage {
public:
    void read(glm::ivec2 size) {
        size_ = size;
        Screenshot::read(size, rgba_);
    }
    bool load(const std::string& png) {
        int w = 0, h = 0, n = 0;
        stbi_uc* data = stbi_load(png.c_str(), &w, &h, &n, 4);
        if (!data) return false;
        size_ = {w, h};
        rgba_.assign(data, data + static_cast<std::size_t>(w) * h * 4);
        stbi_image_free(data);
        return true;
    }
    glm::ivec2 size() const { return size_; }
    const std::vector<std::uint8_t>& rgba() const { return rgba_; }

    bool contains(Vector2 p) const { return p.x >= 0 && p.y >= 0 && p.x < size_.x && p.y < size_.y; }
    glm::ivec3 at(Vector2 p) const {
        const int x = std::clamp(static_cast<int>(p.x), 0, size_.x - 1);
        const int y = std::clamp(size_.y - 1 - static_cast<int>(p.y), 0, size_.y - 1);
        const std::uint8_t* q = rgba_.data() + (static_cast<std::size_t>(y) * size_.x + x) * 4;
        return {q[0], q[1], q[2]};
    }
    // Pixels inside r (screen pixels, bottom-left origin) for which test holds.
    int count(const Rect& r, const std::function<bool(glm::ivec3)>& test) const {
        int n = 0;
        for (int y = std::max(0, static_cast<int>(r.y)); y < std::min(size_.y, static_cast<int>(r.yMax()));
             ++y)
            for (int x = std::max(0, static_cast<int>(r.x));
                 x < std::min(size_.x, static_cast<int>(r.xMax())); ++x)
                n += test(at(Vector2(x, y)));
        return n;
    }
    int distinctColours() const {
        std::vector<std::uint32_t> seen;
        for (std::size_t i = 0; i + 3 < rgba_.size(); i += 4)
            seen.push_back(rgba_[i] << 16 | rgba_[i + 1] << 8 | rgba_[i + 2]);
        std::sort(seen.begin(), seen.end());
        return static_cast<int>(std::unique(seen.begin(), seen.end()) - seen.begin());
    }

private:
    glm::ivec2 size_{0};
    std::vector<std::uint8_t> rgba_;
};

// The scene shader's colour for a face of this colour and outward normal.
inline glm::ivec3 Lit(glm::vec3 colour, glm::vec3 normal, const SceneLighting& l) {
    const float diffuse = std::max(glm::dot(glm::normalize(normal), -glm::normalize(l.direction)), 0.0f);
    const glm::vec3 c = glm::clamp(colour * (l.ambient + l.color * diffuse), 0.0f, 1.0f);
    return glm::ivec3(glm::round(c * 255.0f));
}

inline int ColourDistance(glm::ivec3 a, glm::ivec3 b) {
    const glm::ivec3 d = glm::abs(a - b);
    return std::max({d.r, d.g, d.b});
}

} // namespace engine
