#include "game/world/face_sets.h"

#include <cctype>
#include <cstdio>

namespace gb::game {

FaceSet GetFace(int32_t type) {
    if (type < 0 || type >= FACE_TYPE_COUNT) type = 0;
    char set[8];
    std::snprintf(set, sizeof set, "t%02d_", static_cast<int>(type));
    FaceSet faces;
    for (const auto& [mode, name] : NamesOf<EN_FACE_MODE>()) {
        std::string sprite = std::string("people/faces/") + set;
        for (const char c : name)
            sprite += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        faces.m_Face[static_cast<size_t>(mode)] = std::move(sprite);
    }
    return faces;
}

}  // namespace gb::game
