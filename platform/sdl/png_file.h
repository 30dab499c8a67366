#pragma once
// Writes RGBA pixels as a PNG file.
#include <cstdint>
#include <filesystem>
#include <string>

namespace gb::sdl {

// `pixels` are rows of width * 4 bytes (R, G, B, A), `stride` bytes apart; false with the
// reason in `problem`.
bool write_png(const std::filesystem::path& file, int width, int height, const uint8_t* pixels, int stride,
               std::string& problem);

}  // namespace gb::sdl
