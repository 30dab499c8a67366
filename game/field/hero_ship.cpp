// Boarding, landing and steering of the ship.
#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/engine.h"
#include "engine/ui/joystick.h"
#include "game/field/main_player_controller.h"
#include "game/field/game_ui_controller.h"
#include "game/foundation/common.h"

namespace gb::game {
namespace {

constexpr float LAND_MOVE_TIME = 0.2f;
constexpr float BOARD_MOVE_TIME = 0.3f;
constexpr float BOARD_PAUSE = 0.1f;

}  // namespace

// Takes an angle in degrees, from -180 to 180. Index 0 is centred near 90, 2 near 0 and 4 near
// -90. Index 6 joins the two ends of the range, so 170 and -170 both give 6, while 135 passes
// every test and gives 7.
int MainPlayerController::ShipDirectIndex(float a) {
    // The sectors are not symmetric, and their exact boundaries fall through to 7.
    if (68.5f < a && a < 112.5f) return 0;
    if (23.5f < a && a < 68.5f) return 1;
    if (-21.5f < a && a < 23.5f) return 2;
    if (-66.5f < a && a < -21.5f) return 3;
    if (-111.5f < a && a < -66.5f) return 4;
    if (-156.5f < a && a < -111.5f) return 5;
    if (a < -156.5f || a > 157.5f) return 6;
    return 7;
}

// Update calls this only while there is a deflection, so the ship keeps its last heading when the
// stick is released.
void MainPlayerController::MoveShip(gb::Vec2 deflection) {
    SetVelocity(deflection * m_MoveSpeed);
    // A ship without its animation set has no heading to show.
    if (m_ShipAnimator != nullptr && m_ShipAnimator->controller() != nullptr)
        m_ShipAnimator->set_int("Direct", ShipDirectIndex(Common::Vector2ToAngle(deflection)));
}

void MainPlayerController::PUB_SetShipKey(int key) {
    // SetSailing picks the hero's layer by this key, so set the key before boarding.
    m_ShipKey = std::clamp(key, 0, SHIP_NUM - 1);
    const auto index = static_cast<size_t>(m_ShipKey);
    // A ship with no animation set leaves the former controller in place.
    if (m_ShipAnimator != nullptr && index < m_ShipAnimSets.size() && !m_ShipAnimSets[index].empty()) {
        m_ShipAnimator->set_controller(m_ShipAnimSets[index]);
    }
}

// Switches between sailing and walking. With NoChangePos the change is immediate and the hero
// stays where he is. Otherwise he is moved to pos, and when landing m_Waite stays set until that
// move ends.
void MainPlayerController::PUB_ShipMode(bool mode, gb::Vec3 pos, EN_ISLANDNUM eN_ISLANDNUM,
                                        bool NoChangePos) {
    if (!mode) {
        m_Mode = EN_PRM_MODE::MOVE;
        SetSailing(false);
        if (!NoChangePos) {
            m_Waite = true;
            engine().tweens().move(object(), pos, LAND_MOVE_TIME).on_complete([this] { m_Waite = false; });
            // The spawner stocks the stage the hero lands on.
            if (m_GameUiController != nullptr) m_GameUiController->PUB_UPDMoveMap(eN_ISLANDNUM, true);
        }
        ShowMenuButton(true);
        return;
    }
    m_Mode = EN_PRM_MODE::SHIP;
    ShowJoystick(false);
    // The body keeps the velocity last given to it, so the walking speed is cleared before
    // boarding.
    SetVelocity({});
    SetAnimBool("Move", false);
    if (NoChangePos) {
        SetSailing(true);
        ShowMenuButton(false);
        ShowJoystick(true);
        return;
    }
    BoardAt(pos);
}

// The hero object stays on the shore while his walking body moves to the ship, and joins them only
// at the end. Without both bodies there is nothing to animate, so he is put aboard at once.
void MainPlayerController::BoardAt(gb::Vec3 pos) {
    if (m_ShipBody == nullptr || m_WalkBody == nullptr) {
        object().set_position(pos);
        SetSailing(true);
        ShowMenuButton(false);
        ShowJoystick(true);
        return;
    }
    if (m_VirtualCamera != nullptr) m_VirtualCamera->set_follow(m_ShipBody);
    m_ShipBody->set_position(pos);
    m_ShipBody->set_active(true);
    engine().tweens().move(*m_WalkBody, pos, BOARD_MOVE_TIME).on_complete([this, pos] {
        FootSteps(false);
        // The stick returns 0.3 + 0.1 = 0.4 seconds after boarding begins.
        engine().tweens().wait(*this, BOARD_PAUSE).on_complete([this, pos] {
            // Moving the hero carries his bodies along, so their local offsets are cleared in the
            // same step; otherwise they would end up displaced from him.
            object().set_position(pos);
            m_ShipBody->set_local_position({});
            m_WalkBody->set_local_position({});
            SetSailing(true);
            ShowMenuButton(false);
            ShowJoystick(true);
        });
    });
}

// The look, layer and tag of walking or sailing; the hero faces left either way.
void MainPlayerController::SetSailing(bool sailing) {
    if (m_WalkBody != nullptr) m_WalkBody->set_active(!sailing);
    if (m_ShipBody != nullptr) m_ShipBody->set_active(sailing);
    object().set_layer(sailing ? m_ShipLayer[static_cast<size_t>(std::clamp(m_ShipKey, 0, SHIP_NUM - 1))]
                               : LAND_LAYER);
    // The tag decides which sensors react: IsHeroOnFoot ignores the hero while he sails, IsHero
    // accepts both tags.
    object().set_tag(sailing ? "Ship" : "Player");
    FaceTo(CHARA_SCALE);
}

// The menu stays shut while sailing.
void MainPlayerController::ShowMenuButton(bool usable) {
    if (m_GameUiController != nullptr) m_GameUiController->PUB_ControlRadyBtn(usable);
}

void MainPlayerController::ShowJoystick(bool show) {
    if (m_Joystick != nullptr) m_Joystick->object().set_active(show);
}

}  // namespace gb::game
