#pragma once
// The hero's appearance sets, handed out by index: hairs (front hair and which back hair
// goes with it), faces (one sprite per face mode) and bodies (body, arm and leg). The sets
// are data: they are read from content/sprites/appearance.json when the component wakes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/singleton_component.h"
#include "game/foundation/enum_names.h"

namespace gb {
class Resources;
}

namespace gb::game {

enum class EN_BACK_HAIR_TYPE : int32_t {
    NONE = -1,
    PONI_TAIL = 0,
    SEMI_LONG = 1,
    MIDLE_LONG = 2,
    LONG = 3,
    RED_SEMI = 4,
    ORANGE_LONG = 5,
    CYAN_LONG = 6,
    BLACK_OSAGE = 7,
    PUPLE_LONG = 8,
    NUM = 9,
};

template <>
struct EnumNames<EN_BACK_HAIR_TYPE> {
    static constexpr EnumName<EN_BACK_HAIR_TYPE> names[] = {
        {EN_BACK_HAIR_TYPE::NONE, "NONE"},
        {EN_BACK_HAIR_TYPE::PONI_TAIL, "PONI_TAIL"},
        {EN_BACK_HAIR_TYPE::SEMI_LONG, "SEMI_LONG"},
        {EN_BACK_HAIR_TYPE::MIDLE_LONG, "MIDLE_LONG"},
        {EN_BACK_HAIR_TYPE::LONG, "LONG"},
        {EN_BACK_HAIR_TYPE::RED_SEMI, "RED_SEMI"},
        {EN_BACK_HAIR_TYPE::ORANGE_LONG, "ORANGE_LONG"},
        {EN_BACK_HAIR_TYPE::CYAN_LONG, "CYAN_LONG"},
        {EN_BACK_HAIR_TYPE::BLACK_OSAGE, "BLACK_OSAGE"},
        {EN_BACK_HAIR_TYPE::PUPLE_LONG, "PUPLE_LONG"},
    };
};
static_assert(NamesAreDistinct<EN_BACK_HAIR_TYPE>());
static_assert(NamesCoverRange(EN_BACK_HAIR_TYPE::NUM));

struct ST_HAIR_SOCE {
    std::string m_Body;  // the front-hair sprite
    EN_BACK_HAIR_TYPE m_BackHair = EN_BACK_HAIR_TYPE::NONE;
};

struct ST_FACE_SOCE {
    std::vector<std::string> m_Face;  // by face mode; entry 0 is the resting face
    int m_Skin = 0;                   // the skin tone, which picks the hands of every body's arms
};

struct ST_BODY_SOCE {
    std::string m_Body;
    std::vector<std::string> m_Arm;  // the arm with its hand in each skin tone, by ST_FACE_SOCE::m_Skin
    std::string m_Leg;
};

// Everything the appearance file holds. A set that cannot be read is left out with a log line.
struct AppearanceSets {
    std::vector<ST_HAIR_SOCE> hairs;
    std::vector<ST_FACE_SOCE> faces;
    std::vector<ST_BODY_SOCE> bodies;
    std::vector<std::string> back_hairs;  // sprite of each back-hair object, by EN_BACK_HAIR_TYPE
};

// Reads the appearance file's JSON text; `source` names it in log lines.
AppearanceSets ParseAppearanceSets(std::string_view json, std::string_view source);

class SpriteMng : public SingletonComponent<SpriteMng> {
public:
    static constexpr std::string_view APPEARANCE_FILE = "sprites/appearance.json";

    SpriteMng() : SingletonComponent("SpriteMng") {}
    // The sets of the appearance file; none (and a log line) when it cannot be read.
    static AppearanceSets LoadSets(const gb::Resources& resources);
    void Awake() override;

    // An index outside a list gives an empty set (nothing drawn), with a log line.
    const ST_HAIR_SOCE& GetHair(int i) const;
    const ST_FACE_SOCE& GetFace(int i) const;
    const ST_BODY_SOCE& GetBody(int i) const;
    // The body's arm whose hand has the face's skin tone; the first arm when the body has none
    // in that tone, nothing when it has no arm at all.
    static const std::string& ArmOf(const ST_BODY_SOCE& body, const ST_FACE_SOCE& face);

    int HairNum() const { return static_cast<int>(m_Sets.hairs.size()); }
    int FaceNum() const { return static_cast<int>(m_Sets.faces.size()); }
    int BodyNum() const { return static_cast<int>(m_Sets.bodies.size()); }
    const std::vector<std::string>& BackHairSprites() const { return m_Sets.back_hairs; }

    // Replaces the sets (the scene reads the file; tests may hand in their own).
    void PUB_SetSets(AppearanceSets sets) {
        m_Sets = std::move(sets);
        m_Loaded = true;
    }

private:
    AppearanceSets m_Sets;
    bool m_Loaded = false;
};

}  // namespace gb::game
