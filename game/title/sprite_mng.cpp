/*
 * Turns the appearance JSON into lists and hands out their entries by index. Each reader checks
 * one kind of entry, logs and drops the bad ones and keeps the rest, so one mistake does not cost
 * the whole file. Waking loads the file into the component, unless sets were handed in before. The
 * getters return references into those lists, which hold only until the sets are replaced.
 */
#include "game/title/sprite_mng.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/resources/resources.h"

namespace gb::game {
namespace {

using nlohmann::json;

// A missing field and one of another type both give an empty string, which the readers treat as a
// missing sprite.
std::string Text(const json& node, const char* field) {
    const auto it = node.find(field);
    return it != node.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void Skip(std::string_view source, std::string_view what, size_t index, std::string_view why) {
    log::error(std::string(source) + ": " + std::string(what) + " " + std::to_string(index) + " " +
               std::string(why) + "; left out");
}

// The log names the place in the file, while a hair's index is its place among the accepted ones:
// if entry 1 of 3 is left out, entry 2 becomes hair 1. Faces and bodies work the same way.
std::vector<ST_HAIR_SOCE> ReadHairs(const json& list, std::string_view source) {
    std::vector<ST_HAIR_SOCE> hairs;
    for (size_t i = 0; i < list.size(); ++i) {
        const json& node = list[i];
        if (!node.is_object() || Text(node, "front").empty()) {
            Skip(source, "hair", i, "has no front sprite");
            continue;
        }
        // NONE is one of the listed names, so a hair without back hair has to say so.
        const auto back = ValueOf<EN_BACK_HAIR_TYPE>(Text(node, "back"));
        if (!back) {
            Skip(source, "hair", i, "names no known back-hair type");
            continue;
        }
        hairs.push_back({Text(node, "front"), *back});
    }
    return hairs;
}

// A list of sprite names, or nothing when it is not one or holds anything else.
std::vector<std::string> Names(const json& node, const char* field) {
    const auto it = node.is_object() ? node.find(field) : node.end();
    if (it == node.end() || !it->is_array()) return {};
    std::vector<std::string> names;
    for (const json& name : *it) {
        // One bad entry empties the list, since dropping it alone would shift the later names,
        // whose position is the face mode or the skin tone.
        if (!name.is_string()) return {};
        names.push_back(name.get<std::string>());
    }
    return names;
}

std::vector<ST_FACE_SOCE> ReadFaces(const json& list, std::string_view source) {
    std::vector<ST_FACE_SOCE> faces;
    for (size_t i = 0; i < list.size(); ++i) {
        const json& node = list[i];
        ST_FACE_SOCE face{Names(node, "modes")};
        const auto skin = node.is_object() ? node.find("skin") : node.end();
        // The skin tone may be absent and then stays 0. When present it must be a non-negative
        // whole number, as it becomes an index into the arms.
        const bool skin_ok = skin == node.end() || skin->is_number_unsigned();
        if (face.m_Face.empty() || !skin_ok) {
            Skip(source, "face", i, "is not a list of sprite names with a skin tone");
            continue;
        }
        if (skin != node.end()) face.m_Skin = skin->get<int>();
        faces.push_back(std::move(face));
    }
    return faces;
}

std::vector<ST_BODY_SOCE> ReadBodies(const json& list, std::string_view source) {
    std::vector<ST_BODY_SOCE> bodies;
    for (size_t i = 0; i < list.size(); ++i) {
        const json& node = list[i];
        ST_BODY_SOCE body{Text(node, "body"), Names(node, "arms"), Text(node, "leg")};
        if (!node.is_object() || body.m_Body.empty() || body.m_Arm.empty() || body.m_Leg.empty()) {
            Skip(source, "body", i, "lacks a body, arm or leg sprite");
            continue;
        }
        bodies.push_back(std::move(body));
    }
    return bodies;
}

std::vector<std::string> ReadBackHairs(const json& map, std::string_view source) {
    // One slot per type, 0 to 8, so the list can be indexed by type even when the file names only
    // some; the others stay empty.
    std::vector<std::string> sprites(static_cast<size_t>(EN_BACK_HAIR_TYPE::NUM));
    if (!map.is_object()) return sprites;
    for (const auto& [name, sprite] : map.items()) {
        const auto type = ValueOf<EN_BACK_HAIR_TYPE>(name);
        // NONE is a known name but has the value -1, which would index before the first slot.
        if (!type || *type == EN_BACK_HAIR_TYPE::NONE || !sprite.is_string()) {
            log::error(std::string(source) + ": back hair " + name +
                       " is not a back-hair type with a sprite");
            continue;
        }
        sprites[ToIndex(*type)] = sprite.get<std::string>();
    }
    return sprites;
}

const json& ListOf(const json& root, const char* field) {
    // Static because a reference to it is returned. A missing list, or a field that is not an
    // array, reads as no entries.
    static const json empty = json::array();
    const auto it = root.find(field);
    return it != root.end() && it->is_array() ? *it : empty;
}

}  // namespace

AppearanceSets ParseAppearanceSets(std::string_view text, std::string_view source) {
    // With exceptions off, malformed text gives a discarded value, which is not an object, so the
    // check below covers both cases.
    const json root = json::parse(text, nullptr, false);
    if (!root.is_object()) {
        log::error(std::string(source) + " is not a JSON object; the hero has no appearance sets");
        return {};
    }
    AppearanceSets sets;
    sets.hairs = ReadHairs(ListOf(root, "hairs"), source);
    sets.faces = ReadFaces(ListOf(root, "faces"), source);
    sets.bodies = ReadBodies(ListOf(root, "bodies"), source);
    const auto back = root.find("back_hairs");
    // A missing map is passed as null and gives nine empty sprites.
    sets.back_hairs = ReadBackHairs(back != root.end() ? *back : json(), source);
    return sets;
}

AppearanceSets SpriteMng::LoadSets(const gb::Resources& resources) {
    const auto text = resources.load_file(std::string(APPEARANCE_FILE));
    if (!text) {
        log::error(std::string(APPEARANCE_FILE) + " cannot be read; the hero has no appearance sets");
        return {};
    }
    return ParseAppearanceSets(*text, APPEARANCE_FILE);
}

void SpriteMng::Awake() {
    // Only the singleton's instance reads the file, and sets given through PUB_SetSets before
    // waking are kept.
    if (!is_instance() || m_Loaded) return;
    PUB_SetSets(LoadSets(engine().resources()));
}

namespace {
template <class T>
const T& Pick(const std::vector<T>& list, int i, std::string_view what) {
    // Static, so the reference handed back for a bad index outlives the call; there is one empty
    // set per type.
    static const T none{};
    if (i < 0 || static_cast<size_t>(i) >= list.size()) {
        log::warning(std::string("SpriteMng: no ") + std::string(what) + " " + std::to_string(i));
        return none;
    }
    return list[static_cast<size_t>(i)];
}
}  // namespace

const ST_HAIR_SOCE& SpriteMng::GetHair(int i) const {
    return Pick(m_Sets.hairs, i, "hair");
}
const ST_FACE_SOCE& SpriteMng::GetFace(int i) const {
    return Pick(m_Sets.faces, i, "face");
}
const ST_BODY_SOCE& SpriteMng::GetBody(int i) const {
    return Pick(m_Sets.bodies, i, "body");
}

// The result refers into the body, so it must not outlive it.
const std::string& SpriteMng::ArmOf(const ST_BODY_SOCE& body, const ST_FACE_SOCE& face) {
    static const std::string none;
    if (body.m_Arm.empty()) return none;
    const auto tone = static_cast<size_t>(face.m_Skin);
    // With two arms, tone 1 takes the second and tone 3 falls back to the first.
    return tone < body.m_Arm.size() ? body.m_Arm[tone] : body.m_Arm.front();
}

}  // namespace gb::game
