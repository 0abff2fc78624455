#pragma once
// Reads the frame back from the GL framebuffer and writes it as PNG.
#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Screenshot {
public:
    // RGBA pixels of the current read framebuffer, top row first.
    static void read(glm::ivec2 size, std::vector<std::uint8_t>& rgba);
    static bool writePng(const std::string& path, glm::ivec2 size, const std::vector<std::uint8_t>& rgba);
    // read() then writePng().
    static bool capture(const std::string& path, glm::ivec2 size);
};

} // namespace engine
