#include "platform/desktop/SpriteTable.h"

#include <array>

namespace engine {

namespace {

constexpr Color kWhite{1, 1, 1};
constexpr Color kGold{1.0f, 0.8f, 0.15f};

constexpr std::array<SpriteTable::Entry, 14> kEntries{{
    {"panel", Sprite::RoundedRect, kWhite},
    {"button", Sprite::RoundedRect, kWhite},
    {"button upgrade", Sprite::RoundedRect, {0.3f, 0.78f, 0.36f}},
    {"button upgrade off", Sprite::RoundedRect, {0.45f, 0.45f, 0.5f}},
    {"tab", Sprite::RoundedRect, {0.32f, 0.34f, 0.46f}},
    {"tab selected", Sprite::RoundedRect, kGold},
    {"badge", Sprite::Circle, kWhite},
    {"circle", Sprite::Circle, kWhite},
    {"ring", Sprite::Ring, kWhite},
    {"coin", Sprite::Coin, kGold},
    {"gem", Sprite::Gem, {0.35f, 0.9f, 0.95f}},
    {"arrow", Sprite::Arrow, kWhite},
    // A gem's point faces down: the wheel's pointer.
    {"pointer", Sprite::Gem, {0.95f, 0.2f, 0.2f}},
    {"bar", Sprite::None, kWhite},
}};

// FNV-1a, then a final mix so ids that differ in one character differ in every bit the picture
// reads. Fixed here rather than std::hash, so a picture never changes between builds.
std::uint32_t pictureOf(std::string_view id) {
    std::uint32_t h = 2166136261u;
    for (char c : id) {
        h ^= static_cast<std::uint8_t>(c);
        h *= 16777619u;
    }
    h ^= h >> 16;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;
    return h;
}

} // namespace

SpriteTable::Entry SpriteTable::Find(std::string_view id) {
    for (const Entry& e : kEntries)
        if (e.id == id) return e;
    if (id.empty()) return {id, Sprite::None, kWhite};
    return {id, Sprite::Picture, kWhite, pictureOf(id)};
}

} // namespace engine
