/*
 * Builds the sprite names of a portrait set by joining the set's prefix to each face mode's
 * lower-case name.
 */
#include "game/world/face_sets.h"

#include <cctype>
#include <cstdio>

namespace gb::game {

namespace {

FaceSet Faces(const std::string& prefix) {
    FaceSet faces;
    for (const auto& [mode, name] : NamesOf<EN_FACE_MODE>()) {
        std::string sprite = prefix;
        for (const char c : name)
            sprite += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // The mode's value is the array index, so the order of the name table does not matter.
        faces.m_Face[static_cast<size_t>(mode)] = std::move(sprite);
    }
    return faces;
}

}  // namespace

FaceSet GetFace(int32_t type) {
    if (type < 0 || type >= FACE_TYPE_COUNT) type = 0;
    char set[8];
    // Two digits with a leading zero: type 3 gives "t03_".
    std::snprintf(set, sizeof set, "t%02d_", static_cast<int>(type));
    return Faces(std::string("people/faces/") + set);
}

FaceSet GetFaceOf(std::string_view sheet) {
    return Faces(std::string(sheet) + "/");
}

}  // namespace gb::game
