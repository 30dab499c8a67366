/*
 * Translates between sheet characters and colours. Characters go through a table built at compile
 * time, while colours are searched for in the palette; a compile-time check keeps both directions
 * unambiguous.
 */
#include "engine/render/palette.h"

namespace gb {
namespace {

// A 256-entry table so that parsing a sheet costs one lookup per pixel.
struct SymbolTable {
    std::array<int8_t, 256> index{};
    constexpr SymbolTable() {
        // -1 marks a character without a colour; real indices run from 0 to 31 and fit in int8_t.
        index.fill(-1);
        for (size_t i = 0; i < kPalette.size(); ++i)
            index[static_cast<unsigned char>(kPalette[i].symbol)] = static_cast<int8_t>(i);
    }
};
constexpr SymbolTable kSymbols;

constexpr bool symbols_are_unique() {
    for (size_t i = 0; i < kPalette.size(); ++i) {
        // The transparent symbol is answered before the table is consulted, so a palette entry
        // using it could never be reached.
        if (kPalette[i].symbol == kTransparentSymbol || kPalette[i].symbol <= ' ') return false;
        for (size_t j = i + 1; j < kPalette.size(); ++j)
            if (kPalette[i].symbol == kPalette[j].symbol || kPalette[i].rgb == kPalette[j].rgb) return false;
    }
    return true;
}
static_assert(symbols_are_unique(), "every palette colour needs its own printable character");

}  // namespace

std::optional<Rgba> palette_colour(char symbol) {
    if (symbol == kTransparentSymbol) return kTransparent;
    const int8_t index = kSymbols.index[static_cast<unsigned char>(symbol)];
    if (index < 0) return std::nullopt;
    return kPalette[static_cast<size_t>(index)].rgba();
}

std::optional<char> palette_symbol(Rgba colour) {
    // Zero alpha counts as transparent whatever the other channels hold.
    if (colour.a == 0) return kTransparentSymbol;
    if (colour.a != 255) return std::nullopt;
    for (const PaletteColour& entry : kPalette)
        if (entry.rgba() == colour) return entry.symbol;
    return std::nullopt;
}

}  // namespace gb
