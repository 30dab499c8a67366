#pragma once
// A fish's size as the book and the catch show it: two decimals and "cm" (25.5 -> "25.50cm").
#include <cstdio>
#include <string>

namespace gb::game {

inline std::string FishSizeText(float size) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2fcm", static_cast<double>(size));
    return text;
}

}  // namespace gb::game
