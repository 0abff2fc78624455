#include "platform/desktop/Screenshot.h"

#include <GL/gl.h>
#include <stb_image_write.h>

#include <algorithm>

namespace engine {

void Screenshot::read(glm::ivec2 size, std::vector<std::uint8_t>& rgba) {
    const std::size_t w = static_cast<std::size_t>(std::max(size.x, 0));
    const std::size_t h = static_cast<std::size_t>(std::max(size.y, 0));
    const std::size_t stride = w * 4;
    rgba.resize(stride * h);
    if (rgba.empty()) return;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // GL's rows run bottom-up.
    for (std::size_t y = 0; y < h / 2; ++y)
        std::swap_ranges(rgba.begin() + static_cast<std::ptrdiff_t>(y * stride),
                         rgba.begin() + static_cast<std::ptrdiff_t>((y + 1) * stride),
                         rgba.begin() + static_cast<std::ptrdiff_t>((h - 1 - y) * stride));
}

bool Screenshot::writePng(const std::string& path, glm::ivec2 size, const std::vector<std::uint8_t>& rgba) {
    if (size.x <= 0 || size.y <= 0) return false;
    if (rgba.size() < static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4) return false;
    return stbi_write_png(path.c_str(), size.x, size.y, 4, rgba.data(), size.x * 4) != 0;
}

bool Screenshot::capture(const std::string& path, glm::ivec2 size) {
    std::vector<std::uint8_t> rgba;
    read(size, rgba);
    return writePng(path, size, rgba);
}

} // namespace engine
