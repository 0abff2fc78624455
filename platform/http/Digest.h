#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

class Digest {
public:
    // The SHA-1 of the bytes of `text`.
    static std::array<uint8_t, 20> Sha1(std::string_view text);
};

} // namespace engine
