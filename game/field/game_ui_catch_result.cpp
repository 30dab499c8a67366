// Showing a landed fish once the float is back: the fish book counts it, a first catch opens
// the new-fish window, then the result presentation pops the fish up, shows its name and size
// and slides in the materials the knife cut, which go into the bag.
#include "engine/anim/animator.h"
#include "engine/camera/camera.h"
#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_math.h"
#include "engine/ui/text.h"
#include "engine/ui/window_control.h"
#include "game/field/fish_animation.h"
#include "game/field/fish_maker_manager.h"
#include "game/field/game_ui_controller.h"
#include "game/foundation/localize.h"
#include "game/foundation/optional_views.h"
#include "game/foundation/text_keys.h"
#include "game/menus/fish_size_text.h"
#include "game/menus/item_pictures.h"
#include "game/menus/main_fish_list_window.h"
#include "game/menus/main_item_list_window.h"

namespace gb::game {
namespace {

constexpr gb::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr gb::Color RECORD_RED{1.0f, 0.0f, 0.0f, 1.0f};
constexpr float FISH_DELETE_DELAY = 3.0f;
constexpr float FISH_DELETE_TIME = 0.3f;
// Starts 0.1 s after RESULT_END_AT, so the first material slides in while the fish and its window
// are still folding away.
constexpr float MAT_FIRST_AT = 4.8f;
constexpr float MAT_NEXT_AFTER = 0.2f;
constexpr float MAT_SLIDE_TIME = 0.5f;
constexpr float MAT_STAY = 1.5f;
constexpr float DOUBLE_SHOW_AFTER = 0.5f;
constexpr float DOUBLE_POP_TIME = 0.2f;
constexpr float RESET_TIME = 0.1f;
constexpr float RESULT_END_AT = 4.7f;

void SetFishAnimation(gb::Animator* animator, EN_KIND_FISH kind) {
    if (animator) animator->set_controller(FishAnimation(kind));
}

}  // namespace

// Start-up: the new-fish window's parts found by name, the material rows off screen, and
// every piece of the presentation folded away.
void GameUiController::StartCatchView() {
    if (m_Catch.m_NewFishWindow) {
        gb::Object& window = m_Catch.m_NewFishWindow->object();
        gb::Object* name1 = window.find("Panel/Name_1");
        gb::Object* name2 = window.find("Panel/Name_2");
        gb::Object* img = window.find("Panel/FishImg");
        m_NewFishName1 = name1 ? name1->get_component<gb::Text>() : nullptr;
        m_NewFishName2 = name2 ? name2->get_component<gb::Text>() : nullptr;
        m_NewFishImg = img ? img->get_component<gb::Animator>() : nullptr;
    }
    for (const CatchMaterialRow& row : m_Catch.m_MatRows) {
        if (gb::RectTransform* rect = row.m_Row ? row.m_Row->rect() : nullptr)
            rect->anchored_position.x = CatchView::MAT_ROW_OUT_X;
        if (row.m_Double) row.m_Double->set_local_scale({});
    }
    SetText(m_Catch.m_NewFishTitle, Localize::Get(EN_STR_KEY_UI::LBL_NEW_FISH_WIND));
    SetShown(m_Catch.m_FishingBackImg, false);
    if (m_Catch.m_ResultWindow) m_Catch.m_ResultWindow->set_local_scale({});
    if (m_Catch.m_GetFishImg) m_Catch.m_GetFishImg->object().set_local_scale({});
    if (m_Catch.m_ResultFishAnim) m_Catch.m_ResultFishAnim->object().set_local_scale({});
    if (m_Catch.m_ResultNameTag) m_Catch.m_ResultNameTag->set_preferred_width(0.0f);
    SetShown(m_Catch.m_GetEffect, false);
}

void GameUiController::PUB_GetFishView() {
    if (!m_GetFishOk) return;
    // Used up before the boss test, so a second call does nothing until the flag is set again, and
    // a boss past the last shown stage spends it without reaching the fish book.
    m_GetFishOk = false;
    if (m_FishPara.m_FlagBoss && m_FishPara.m_StageNum > LAST_SHOWN_BOSS_STAGE) return;

    const EN_KIND_FISH kind = m_FishPara.m_KindFish;
    const std::string name = Localize::Get(NameOf(kind));
    // Must be read before PUB_FishUpdate counts this catch, or a first catch would look like a
    // repeat. Without a fish list the count is 0 and the catch is shown as new.
    const int32_t caughtBefore = m_FishList ? m_FishList->PUB_GetFishNum(kind) : 0;
    const bool record = m_FishList && m_FishList->PUB_FishUpdate(kind, m_FishPara.m_FishSize);
    const std::string size = FishSizeText(m_FishPara.m_FishSize);
    SetText(m_Catch.m_ResultSize, size);
    SetText(m_Catch.m_ResultName, name);
    SetFishAnimation(m_Catch.m_ResultFishAnim, kind);

    if (caughtBefore <= 0) {
        SetText(m_NewFishName2, size);
        SetText(m_NewFishName1, name);
        SetFishAnimation(m_NewFishImg, kind);
        // A first catch is white even if the update reports a record; red is kept for later
        // catches.
        SetColor(m_Catch.m_ResultSize, WHITE);
        PUB_PlaySE(EN_SE::E17_NEW_GET, 1.0f);
        // Closing it runs the presentation, so a first catch gives its materials too.
        if (m_Catch.m_NewFishWindow) m_Catch.m_NewFishWindow->open();
    } else {
        SetColor(m_Catch.m_ResultSize, record ? RECORD_RED : WHITE);
        PUB_GetFishResult();
    }
    // Matters for a first catch, whose presentation waits for the window to close: the landed
    // fish's image shrinks after 3 s anyway. On a repeat catch AnimateResult has already shrunk it
    // by 1.65 s.
    Invoke("Func_GetFishDelete", FISH_DELETE_DELAY);
}

void GameUiController::Func_GetFishDelete() {
    if (m_Catch.m_GetFishImg) engine().tweens().scale(m_Catch.m_GetFishImg->object(), 0.0f, FISH_DELETE_TIME);
}

void GameUiController::PUB_GetFishResult() {
    // The reset has to come first: it kills tweens left from the previous catch, and would kill
    // the new ones too if it ran after AnimateResult.
    ResetResult();
    AnimateResult();
    if (m_SetNife < 0) return;  // no knife, no line
    FishMats mats{};
    if (!GetFish_Mat(m_FishPara.m_KindFish, static_cast<EN_NIFE>(m_SetNife), engine().random(), mats)) {
        Func_NotGetMaterial();
        return;
    }
    if (mats[0] == EN_MAT::MAT_N027_1_IMPOTANT && m_FishMakerManager)
        m_FishMakerManager->PUB_GetOUGONGAERU(m_NowAreaIdx);
    Func_GetMaterial(mats);
}

void GameUiController::ResetResult() {
    gb::TweenSystem& tweens = engine().tweens();
    for (const CatchMaterialRow& row : m_Catch.m_MatRows) {
        if (row.m_Row) {
            // Without the kill, a delayed slide from the last catch could still move the row after
            // the reset. The move out takes 0.1 s and is over long before the next slide-in at 4.8
            // s.
            tweens.kill_all_of(*row.m_Row);
            tweens.anchor_move_x(*row.m_Row, CatchView::MAT_ROW_OUT_X, RESET_TIME);
        }
        if (row.m_Double) {
            tweens.kill_all_of(*row.m_Double);
            row.m_Double->set_local_scale({});
        }
    }
    for (gb::Object* folded :
         {m_Catch.m_ResultFishAnim ? &m_Catch.m_ResultFishAnim->object() : nullptr, m_Catch.m_ResultWindow}) {
        if (!folded) continue;
        tweens.kill_all_of(*folded);
        folded->set_local_scale({});
    }
    if (m_Catch.m_ResultNameTag) {
        tweens.kill(m_Catch.m_ResultNameTag);
        m_Catch.m_ResultNameTag->set_preferred_size({});
    }
}

// Queues the whole presentation at once, each step placed by its delay from this call. The landed
// fish swells, flies to the place of the result fish and is gone by 1.65 s. The result fish and
// window grow from 0.5 s, the name tag opens from 1.0 s, and fish and window fold from 4.7 s to
// 4.9 s.
void GameUiController::AnimateResult() {
    gb::TweenSystem& tweens = engine().tweens();
    gb::Camera* camera = m_MainCamera ? m_MainCamera : engine().cameras().main_camera();
    if (m_Catch.m_GetFishImg) {
        gb::Object& img = m_Catch.m_GetFishImg->object();
        // Each delay is the sum of the scale durations before it, so the first three steps follow
        // without overlap: 7 at 0.2 s, 5 at 0.3 s, 2.5 at 0.8 s. A changed duration means changing
        // the delays after it.
        tweens.scale(img, 7.0f, 0.2f);
        tweens.scale(img, 5.0f, 0.1f).delay(0.2f);
        tweens.scale(img, 2.5f, 0.5f).delay(0.3f);
        tweens.local_rotate(img, 1080.0f, 0.5f).delay(0.3f);
        if (m_Catch.m_ResultFishAnim && camera) {
            const gb::UiSystem& ui = engine().ui();
            // The result fish lies on the canvas and the landed one in the world, so the target
            // goes from canvas to screen to world. The image keeps its own z, and the target is
            // worked out once, before the flight.
            const gb::Vec2 screen = ui.canvas_to_screen(gb::canvas_point(m_Catch.m_ResultFishAnim->object()));
            gb::Vec3 to = camera->screen_to_world(screen, ui.screen_size());
            to.z = img.position().z;
            tweens.move(img, to, 0.5f).delay(0.3f);
        }
        tweens.scale(img, 0.0f, 0.15f).delay(1.5f);
        // The image has had zero scale since 1.65 s, so its return to its parent's origin is not
        // seen.
        tweens.local_move(img, {}, 0.1f).delay(RESULT_END_AT);
    }
    if (m_Catch.m_ResultFishAnim) {
        gb::Object& anim = m_Catch.m_ResultFishAnim->object();
        tweens.scale(anim, 1.0f, 0.5f).delay(0.5f).on_complete([this] {
            PUB_PlaySE(EN_SE::E16_GET_FISH, 1.0f);
        });
        tweens.scale(anim, 0.0f, 0.2f).delay(RESULT_END_AT);
    }
    if (m_Catch.m_ResultWindow) {
        gb::Object& window = *m_Catch.m_ResultWindow;
        gb::Object* effect = m_Catch.m_GetEffect;
        tweens.scale(window, 1.2f, 0.2f).delay(0.5f).on_complete([effect] {
            if (!effect) return;
            effect->set_active(false);  // its animation starts over when shown again
            effect->set_active(true);
        });
        tweens.scale(window, 1.0f, 0.2f).delay(0.7f);
        tweens.scale(window, 0.0f, 0.2f).delay(RESULT_END_AT);
    }
    if (gb::LayoutElement* tag = m_Catch.m_ResultNameTag) {
        // The getter and setter run after this method has returned, so they hold a copy of the
        // pointer and not a reference to the local.
        auto get = [tag] { return tag->preferred_size(); };
        auto set = [tag](gb::Vec2 size) { tag->set_preferred_size(size); };
        tweens.to_vec2(*this, tag, get, set, GET_FISH_TAG_SIZE, 0.5f).delay(1.0f);
        tweens.to_vec2(*this, tag, get, set, {}, 0.2f).delay(4.5f);
    }
}

// The two sources do not add up: with both on, the gain is still double.
bool GameUiController::DoubleGain() const {
    return m_ItemMode || m_BoostMode == EN_BOOST::ITEM;
}

void GameUiController::Func_GetMaterial(const FishMats& mats) {
    const bool twice = DoubleGain();
    // Slots must be filled from the front, as the first NULL_ ends the loop. Rows start 0.2 s
    // apart, at 4.8 s, 5.0 s and so on.
    for (std::size_t i = 0; i < mats.size() && mats[i] != EN_MAT::NULL_; ++i) {
        const CatchMaterialRow& row = m_Catch.m_MatRows[i];
        const float at = MAT_FIRST_AT + MAT_NEXT_AFTER * static_cast<float>(i);
        SetText(row.m_Name, Common::RemoveRight(Localize::Get(NameOf(mats[i])), m_SerchStr));
        if (row.m_Img) {
            // A catch that gave nothing hides the first row's picture, so it has to be shown again
            // here.
            row.m_Img->object().set_active(true);
            row.m_Img->set_sprite(MatIconPicture(mats[i]));
            row.m_Img->set_color(MatIconColor(mats[i]));
        }
        SlideMatRow(row, at);
        if (twice && row.m_Double) {
            // For the first row the mark pops up at 5.3 s, when the slide-in ends, and shrinks at
            // 6.3 s, when the row starts to leave.
            engine().tweens().scale(*row.m_Double, 1.0f, DOUBLE_POP_TIME).delay(at + DOUBLE_SHOW_AFTER);
            engine().tweens().scale(*row.m_Double, 0.0f, DOUBLE_POP_TIME).delay(at + MAT_STAY);
        }
    }
    if (!m_ItemList) return;
    // The bag is filled at once, not when the rows appear; a double gain is a second identical
    // call.
    m_ItemList->PUB_GetMat(mats, m_FishPara.m_KindFish);
    if (twice) m_ItemList->PUB_GetMat(mats, m_FishPara.m_KindFish);
}

void GameUiController::Func_NotGetMaterial() {
    const CatchMaterialRow& row = m_Catch.m_MatRows[0];
    SetText(row.m_Name, Localize::Get(NameOf(EN_MAT::MAT_NOT_GET)));
    SetShown(row.m_Img, false);
    SlideMatRow(row, MAT_FIRST_AT);
}

// Both moves are queued together, the second 1.5 s after the first. A row started at 4.8 s is in
// place at 5.3 s and leaves from 6.3 s to 6.8 s.
void GameUiController::SlideMatRow(const CatchMaterialRow& row, float at) {
    if (!row.m_Row) return;
    engine()
        .tweens()
        .anchor_move_x(*row.m_Row, CatchView::MAT_ROW_IN_X, MAT_SLIDE_TIME)
        .delay(at)
        .ease(gb::Ease::OutQuad);
    engine()
        .tweens()
        .anchor_move_x(*row.m_Row, CatchView::MAT_ROW_OUT_X, MAT_SLIDE_TIME)
        .delay(at + MAT_STAY)
        .ease(gb::Ease::InQuad);
}

}  // namespace gb::game
