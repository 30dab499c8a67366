/*
 * Builds the reel gauge's object tree and hands its pieces to the FishGageController on the root.
 * BuildFishGage makes the root first, because BuildFrame and BuildHearts fill in the controller's
 * pointers as they go. The frame and hearts hang under "Gage", which the controller shows and
 * fades as one, while the hit text and flash hang under the root. Positions are in unscaled art
 * pixels, and the root's scale enlarges them together.
 */
#include "game/field/fish_gage_builder.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui_anim/ani_move_hol.h"
#include "game/ui_anim/animation_destroy.h"

namespace gb::game {
namespace {

constexpr float FRAME_HEIGHT = 27.0f;  // the track inside a two-pixel border
constexpr float TRACK_INSET = 2.0f;
constexpr gb::Vec2 BAR_SIZE{5.0f, 31.0f};
constexpr gb::Vec2 HEART_SIZE{13.0f, 11.0f};
constexpr float HEART_GAP = 2.0f;
constexpr gb::Vec2 FLASH_SIZE{17.0f, 17.0f};
constexpr float TEXT_HEIGHT = 20.0f;
constexpr int TEXT_SCALE = 2;  // doubled again by the gauge's scale

// Both anchors are set to the same point, so size_delta is the object's real size and doesn't
// stretch with the parent. The controller depends on this when it reads and writes widths through
// size_delta.
gb::Object& Node(gb::Engine& engine, const std::string& name, gb::Object* parent, gb::Vec2 anchor,
                 gb::Vec2 pivot, gb::Vec2 pos, gb::Vec2 size) {
    gb::Object& object = engine.create_object(name, parent);
    gb::RectTransform& rect = object.make_rect();
    rect.anchor_min = anchor;
    rect.anchor_max = anchor;
    rect.pivot = pivot;
    rect.anchored_position = pos;
    rect.size_delta = size;
    return object;
}

gb::Image& AddImage(gb::Object& object, const char* sprite, bool sliced) {
    gb::Image& image = object.add_component<gb::Image>(sprite);
    image.set_nine_slice(sliced);
    image.set_raycast_target(false);  // the gauge never swallows a tap meant for the fishing button
    return image;
}

void BuildHearts(gb::Engine& engine, gb::Object& gage, FishGageController& gauge) {
    for (size_t i = 0; i < FishGageLayout::HEARTS; ++i) {
        // Hearts stand 15 apart (13 wide plus a gap of 2), so heart 2 starts at x = 30. Their
        // bottom edge rests on the gauge's top edge.
        const float x = static_cast<float>(i) * (HEART_SIZE.x + HEART_GAP);
        gb::Object& heart = Node(engine, "Heart_" + std::to_string(i), &gage, {0.0f, 1.0f}, {0.0f, 0.0f},
                                 {x, 0.0f}, HEART_SIZE);
        AddImage(heart, "ui/hearts/heart_full", false);
        heart.add_component<gb::Animator>().set_controller("gauge_heart");
        // The order matters: the controller takes the index as the heart's number and empties from
        // the highest one down.
        gauge.m_Hearts.push_back(&heart);
    }
}

void BuildFrame(gb::Engine& engine, gb::Object& gage, FishGageController& gauge) {
    const float w = FishGageLayout::WIDTH;
    gb::Object& frame =
        Node(engine, "GageFrame", &gage, {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}, {w, FRAME_HEIGHT});
    AddImage(frame, "ui/gauge/gauge_frame", true);
    gauge.m_GageFrame = &frame;

    // The hit area and the bar share the frame's left edge as x = 0, so that a strike compares
    // their x directly.
    gb::Object& track = Node(engine, "GageTrack", &frame, {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, -TRACK_INSET},
                             {w, FishGageController::GAGE_HEIGHT});
    // Starts with no width; the controller sets its place and size when a fish is hooked.
    gauge.m_HitArea = &Node(engine, "GageHitArea", &track, {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.0f},
                            {0.0f, FishGageController::GAGE_HEIGHT});
    gauge.m_HitAreaImage = &AddImage(*gauge.m_HitArea, "ui/gauge/gauge_hit_area", true);

    // The pivot is the bar's middle, so the x compared in a strike is the bar's centre line and
    // not its left edge.
    gb::Object& bar =
        Node(engine, "GageBar", &frame, {0.0f, 0.5f}, {0.5f, 0.5f}, {TRACK_INSET, 0.0f}, BAR_SIZE);
    AddImage(bar, "ui/gauge/gauge_bar", false);
    gauge.m_FishBar = &bar.add_component<AniMoveHol>();
    // The frame's width less the inset at both ends: 300 - 2 * 2 = 296.
    gauge.m_FishBar->m_MoveX = w - 2.0f * TRACK_INSET;
}

}  // namespace

FishGageController& BuildFishGage(gb::Engine& engine, gb::Object* canvas_parent,
                                  gb::Component* field_controller) {
    const float w = FishGageLayout::WIDTH;
    // 27 for the frame, 11 for the hearts and 2 for the gap make 40.
    const float height = FRAME_HEIGHT + HEART_SIZE.y + HEART_GAP;
    gb::Object& root =
        Node(engine, "FishGage", canvas_parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {w, height});
    root.set_local_scale({FishGageLayout::SCALE, FishGageLayout::SCALE, 1.0f});
    FishGageController& gauge = root.add_component<FishGageController>();
    gauge.m_GameUiController = field_controller;

    gb::Object& gage =
        Node(engine, "Gage", &root, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {w, FRAME_HEIGHT});
    gauge.m_Gage = &gage;
    gauge.m_GageCanvas = &gage.add_component<gb::CanvasGroup>(0.0f);
    BuildFrame(engine, gage, gauge);
    BuildHearts(engine, gage, gauge);

    // Kept outside "Gage" so that it can show while the gauge is hidden, as when the bait alone
    // lands the fish and the gauge never opens.
    gb::Object& text =
        Node(engine, "GageHitText", &root, {0.5f, 1.0f}, {0.5f, 0.0f}, {0.0f, HEART_GAP}, {w, TEXT_HEIGHT});
    gauge.m_HitText = &text.add_component<gb::Text>();
    gauge.m_HitText->set_alignment(gb::TextAlign::MiddleCenter);
    gauge.m_HitText->set_font_scale(TEXT_SCALE);
    gauge.m_HitText->set_raycast_target(false);

    gb::Object& flash =
        Node(engine, "GageHitEffect", &root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, FLASH_SIZE);
    AddImage(flash, "ui/gauge/hit_flash_0", false);
    flash.add_component<gb::Animator>().set_controller("gauge_hit_flash");
    flash.add_component<AnimationDestroy>();
    // Stays hidden until the controller switches it on, which starts its animation.
    flash.set_active(false);
    gauge.m_HitEffect = &flash;
    return gauge;
}

}  // namespace gb::game
