/*
 * Reads pixels from GL, turns them top row first, encodes them as PNG in memory and writes the
 * result to a file. capture runs the whole chain; read is the one step that needs a current GL
 * context. Encoding finishes before the file is opened, so a failed encode leaves an existing file
 * as it was.
 */
#include "platform/desktop/Screenshot.h"

#include <GL/gl.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdio>

namespace engine {

namespace {

// PNG stores integers with the highest byte first: 640 becomes 00 00 02 80.
void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// Appends a chunk whose data already follows at `start + 8` (length and type were reserved).
void sealChunk(std::vector<std::uint8_t>& out, std::size_t start) {
    // The 8 bytes left out are the length field and the type. For IHDR this gives 13.
    const auto length = static_cast<std::uint32_t>(out.size() - start - 8);
    for (int i = 0; i < 4; ++i)
        out[start + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(length >> (24 - 8 * i));
    // The checksum covers type and data but not the length field, so it starts 4 bytes in and runs
    // over length + 4 bytes, 17 for IHDR.
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), out.data() + start + 4, length + 4);
    putBigEndian(out, static_cast<std::uint32_t>(crc));
}

// Returns an offset, not a pointer, because the vector may move its storage as data is appended.
// sealChunk later fills in the four zero bytes.
std::size_t beginChunk(std::vector<std::uint8_t>& out, const char (&type)[5]) {
    const std::size_t start = out.size();
    out.insert(out.end(), {0, 0, 0, 0});
    out.insert(out.end(), type, type + 4);
    return start;
}

// PNG of RGBA rows, top first.
bool encodePng(glm::ivec2 size, const std::vector<std::uint8_t>& rgba, std::vector<std::uint8_t>& png) {
    png.clear();
    if (size.x <= 0 || size.y <= 0) return false;
    const std::size_t stride = static_cast<std::size_t>(size.x) * 4;
    // Too short a buffer would be read past its end by the row loop; surplus bytes are ignored.
    if (rgba.size() < stride * static_cast<std::size_t>(size.y)) return false;

    static constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    png.insert(png.end(), kSignature.begin(), kSignature.end());
    std::size_t chunk = beginChunk(png, "IHDR");
    putBigEndian(png, static_cast<std::uint32_t>(size.x));
    putBigEndian(png, static_cast<std::uint32_t>(size.y));
    png.insert(png.end(), {8, 6, 0, 0, 0}); // 8 bits per channel, RGBA, deflate, no interlace
    sealChunk(png, chunk);

    // Each row as its difference from the row above ("up"), which turns the flat HUD and floor
    // into runs of zeros; the fastest deflate level is plenty for those.
    z_stream z{};
    if (deflateInit(&z, Z_BEST_SPEED) != Z_OK) return false;
    chunk = beginChunk(png, "IDAT");
    // One extra byte in front of each row names its filter: 0 for raw, 2 for "up". The first row
    // is raw because it has no row above to read.
    std::vector<std::uint8_t> row(stride + 1);
    int status = Z_OK;
    for (int y = 0; y < size.y && status != Z_STREAM_ERROR; ++y) {
        const std::uint8_t* line = rgba.data() + static_cast<std::size_t>(y) * stride;
        row[0] = y == 0 ? 0 : 2;
        // The difference wraps modulo 256: 10 - 250 is stored as 16, and a decoder gets 250 + 16 =
        // 266, which wraps back to 10.
        for (std::size_t i = 0; i < stride; ++i)
            row[i + 1] = static_cast<std::uint8_t>(y == 0 ? line[i] : line[i] - line[i - stride]);
        z.next_in = row.data();
        z.avail_in = static_cast<uInt>(row.size());
        const int flush = y + 1 == size.y ? Z_FINISH : Z_NO_FLUSH;
        // Until deflate stops filling all the room it is given.
        do {
            constexpr std::size_t kRoom = 1 << 16;
            const std::size_t at = png.size();
            png.resize(at + kRoom);
            // Set again on every pass because the resize may have moved the buffer. The resize
            // after deflate trims the part it left unused.
            z.next_out = png.data() + at;
            z.avail_out = static_cast<uInt>(kRoom);
            status = deflate(&z, flush);
            png.resize(at + kRoom - z.avail_out);
        } while (z.avail_out == 0 && status != Z_STREAM_ERROR);
    }
    deflateEnd(&z);
    // Z_STREAM_END comes from the last row's Z_FINISH once all output is written, so any other
    // status means an incomplete image.
    if (status != Z_STREAM_END) {
        png.clear();
        return false;
    }
    sealChunk(png, chunk);
    // IEND has no data: its length is 0 and its checksum covers just the type.
    sealChunk(png, beginChunk(png, "IEND"));
    return true;
}

} // namespace

void Screenshot::read(glm::ivec2 size, std::vector<std::uint8_t>& rgba) {
    // A negative size counts as 0 and leaves rgba empty, with no GL call made.
    const std::size_t w = static_cast<std::size_t>(std::max(size.x, 0));
    const std::size_t h = static_cast<std::size_t>(std::max(size.y, 0));
    const std::size_t stride = w * 4;
    rgba.resize(stride * h);
    if (rgba.empty()) return;
    // Rows must come without padding, as stride assumes. The setting remains in force for later
    // reads.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // GL's rows run bottom-up.
    for (std::size_t y = 0; y < h / 2; ++y)
        std::swap_ranges(rgba.begin() + static_cast<std::ptrdiff_t>(y * stride),
                         rgba.begin() + static_cast<std::ptrdiff_t>((y + 1) * stride),
                         rgba.begin() + static_cast<std::ptrdiff_t>((h - 1 - y) * stride));
}

bool Screenshot::writePng(const std::string& path, glm::ivec2 size, const std::vector<std::uint8_t>& rgba) {
    std::vector<std::uint8_t> png;
    if (!encodePng(size, rgba, png)) return false;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    // fclose flushes what is still buffered, so its failure counts as a failed write. It stands
    // first so that the file is closed even after a short write.
    return std::fclose(file) == 0 && written;
}

bool Screenshot::capture(const std::string& path, glm::ivec2 size) {
    std::vector<std::uint8_t> rgba;
    read(size, rgba);
    return writePng(path, size, rgba);
}

} // namespace engine
