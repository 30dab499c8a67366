/*
 * Turns the object's movement into animator parameters, then redraws the animator's frame from
 * another sheet. FixedUpdate measures the movement since the previous fixed step and sets speed,
 * orientation and flip. LateUpdate looks up the current sprite's frame name in the loaded sheet
 * and replaces the sprite, reloading first if the sheet name has changed.
 */
#include "game/title/character_appearance.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"

namespace gb::game {
namespace {
constexpr int ORIENTATION_UP = 0;
constexpr int ORIENTATION_SIDE = 2;
constexpr int ORIENTATION_DOWN = 4;
}  // namespace

void CharacterAppearance::Awake() {
    instance = this;
    if (!tf) tf = &object();
    animator = object().get_component<gb::Animator>();
    spriteRenderer = object().get_component<gb::SpriteRenderer>();
    // Starting from the current position keeps the first fixed step from measuring a jump from the
    // origin.
    previousPosition = Position();
    LoadSpriteSheet();
    if (animator) {
        animator->set_float("speed", 0.0f);
        animator->set_int("orientation", ORIENTATION_DOWN);
    }
}

void CharacterAppearance::OnDestroy() {
    // A newer character may have taken over the instance, and its pointer must stay.
    if (instance == this) instance = nullptr;
}

void CharacterAppearance::LoadSpriteSheet() {
    // Recorded before loading, so a name that fails is not retried every frame; only a changed
    // name triggers another load.
    LoadedSpriteSheetName = SpriteSheetName;
    spriteSheet.clear();
    if (!library) {
        gb::log::warning("CharacterAppearance on " + object().name() + " has no sprite library");
        return;
    }
    spriteSheet = LoadCharacterSpriteSheet(*library, SpriteSheetName);
    if (spriteSheet.empty()) spriteSheet = LoadCharacterSpriteSheet(*library, DEFAULT_SHEET);
    if (spriteSheet.empty())
        gb::log::warning("no character sprite sheet " + SpriteSheetName + " nor the default");
}

gb::Vec2 CharacterAppearance::Position() const {
    return object().position().xy();
}

void CharacterAppearance::FixedUpdate() {
    const gb::Vec2 position = Position();
    movement = position - previousPosition;
    previousPosition = position;
    if (spriteRenderer) spriteRenderer->set_flip_x(movement.x > 0.0f);
    if (!animator) return;
    // Speed is distance per fixed step, not per second: a step of (0.03, -0.04) gives 0.07.
    animator->set_float("speed", std::fabs(movement.x) + std::fabs(movement.y));
    // Vertical movement wins over sideways.
    if (movement.x != 0.0f) animator->set_int("orientation", ORIENTATION_SIDE);
    // That same step first set the side orientation and now ends as down. With no movement the
    // last orientation stays.
    if (movement.y > 0.0f) {
        animator->set_int("orientation", ORIENTATION_UP);
    } else if (movement.y < 0.0f) {
        animator->set_int("orientation", ORIENTATION_DOWN);
    }
}

// After the animators: the frame the animator chose, from the chosen sheet.
void CharacterAppearance::LateUpdate() {
    if (SpriteSheetName != LoadedSpriteSheetName) LoadSpriteSheet();
    if (!spriteRenderer) return;
    const auto it = spriteSheet.find(SpriteFrameName(spriteRenderer->sprite()));
    // A frame the sheet lacks keeps what the animator showed.
    if (it != spriteSheet.end()) spriteRenderer->set_sprite(it->second);
}

}  // namespace gb::game
