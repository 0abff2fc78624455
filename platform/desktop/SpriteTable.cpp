#include "platform/desktop/SpriteTable.h"

#include <array>

namespace engine {

namespace {

constexpr Color kWhite{1, 1, 1};
constexpr Color kGold{1.0f, 0.8f, 0.15f};

constexpr std::array<SpriteTable::Entry, 13> kEntries{{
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
    {"bar", Sprite::None, kWhite},
}};

} // namespace

SpriteTable::Entry SpriteTable::Find(std::string_view id) {
    for (const Entry& e : kEntries)
        if (e.id == id) return e;
    return {id, Sprite::None, kWhite};
}

} // namespace engine
