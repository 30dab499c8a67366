#pragma once
// The game's 32-colour palette and the characters that stand for its colours
// in sprite sources. The mapping is fixed project-wide: changing a character
// changes the meaning of every sheet.
#include <array>
#include <cstdint>
#include <optional>

namespace gb {

struct Rgba {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};
static_assert(sizeof(Rgba) == 4, "pixel buffers are handed out as RGBA bytes");

inline constexpr Rgba kTransparent{};
inline constexpr char kTransparentSymbol = '.';

struct PaletteColour {
    char symbol;
    uint32_t rgb;  // 0xRRGGBB
    const char* name;
    constexpr Rgba rgba() const {
        return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb),
                255};
    }
};

// The letters are chosen to be remembered while drawing: s for skin, g for
// green, # for the dark outline ink.
inline constexpr std::array<PaletteColour, 32> kPalette{{
    {'0', 0x000000, "black"},    {'#', 0x222034, "ink"},       {'q', 0x45283c, "plum"},
    {'b', 0x663931, "bark"},     {'n', 0x8f563b, "brown"},     {'o', 0xdf7126, "orange"},
    {'t', 0xd9a066, "tan"},      {'s', 0xeec39a, "skin"},      {'y', 0xfbf236, "yellow"},
    {'l', 0x99e550, "lime"},     {'g', 0x6abe30, "green"},     {'e', 0x37946e, "sea green"},
    {'f', 0x4b692f, "forest"},   {'v', 0x524b24, "olive"},     {'d', 0x323c39, "slate"},
    {'N', 0x3f3f74, "navy"},     {'B', 0x306082, "deep blue"}, {'u', 0x5b6ee1, "blue"},
    {'c', 0x639bff, "sky"},      {'a', 0x5fcde4, "aqua"},      {'i', 0xcbdbfc, "ice"},
    {'w', 0xffffff, "white"},    {'z', 0x9badb7, "silver"},    {'x', 0x847e87, "grey"},
    {'m', 0x696a6a, "dim grey"}, {'h', 0x595652, "charcoal"},  {'p', 0x76428a, "purple"},
    {'r', 0xac3232, "red"},      {'R', 0xd95763, "rose"},      {'k', 0xd77bba, "pink"},
    {'O', 0x8f974a, "moss"},     {'G', 0x8a6f30, "mustard"},
}};

// The colour a source character stands for (transparent for '.'); nothing for
// a character outside the palette.
std::optional<Rgba> palette_colour(char symbol);

// The source character of a colour; nothing for a colour outside the palette
// or a partly transparent pixel.
std::optional<char> palette_symbol(Rgba colour);

}  // namespace gb
