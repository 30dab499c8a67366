#pragma once
// Dresses a four-direction sprite character from a sheet chosen by name: the animator
// plays frames by their names, and every frame this swaps in the frame of the same name
// from the chosen sheet. It also feeds the animator how fast and which way the character
// moves.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/title/character_appearance_sheet.h"

namespace gb {
class Animator;
class Object;
class SpriteLibrary;
class SpriteRenderer;
}  // namespace gb

namespace gb::game {

class CharacterAppearance : public gb::Component {
public:
    static constexpr const char* DEFAULT_SHEET = "chara_01";

    CharacterAppearance() : Component("CharacterAppearance") {}

    void Awake() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // The last one created, while it lives.
    static inline CharacterAppearance* instance = nullptr;

    // Where the sheets come from: a scene link to the game's sprite library.
    const gb::SpriteLibrary* library = nullptr;
    std::string SpriteSheetName;
    // Whose movement drives the animator: its own object unless the scene says otherwise.
    gb::Object* tf = nullptr;

    gb::Vec2 movement;
    gb::Animator* animator = nullptr;
    gb::SpriteRenderer* spriteRenderer = nullptr;
    gb::Vec2 previousPosition;
    std::string LoadedSpriteSheetName;
    CharacterSpriteSheet spriteSheet;

private:
    void LoadSpriteSheet();
    gb::Vec2 Position() const;
};

}  // namespace gb::game
