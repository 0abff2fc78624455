/*
 * Hashes text with OpenSSL's one-shot digest call; if that fails or gives a length other than 20
 * bytes, the result is all zeros.
 */
#include "platform/http/Digest.h"

#include <openssl/evp.h>

namespace engine {

std::array<uint8_t, 20> Digest::Sha1(std::string_view text) {
    std::array<uint8_t, 20> out{};
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha1(), nullptr) != 1 ||
        length != out.size())
        return out;
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = digest[i];
    return out;
}

} // namespace engine
