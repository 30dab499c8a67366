#pragma once
// The lock pad of a locked chest: the buttons pressed in the chest's order open it; a wrong
// press starts the order again, and the close button leaves the chest locked.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"

namespace gb {
class Object;
class Text;
}  // namespace gb

namespace gb::game {

class ChestSenser;

class MainLockChestCross : public gb::Component {
public:
    // The pad's buttons, numbered 0 to LOCK_BUTTONS - 1.
    static constexpr int32_t LOCK_BUTTONS = 4;

    MainLockChestCross();

    void Start() override;

    void PUB_Open(ChestSenser& chest);
    void BTN_UnLock(int32_t i);
    void BTN_Close();

    gb::Object* m_ThisWind = nullptr;
    gb::Text* m_ClosebtnText = nullptr;
    // The open chest's order, taken from it on opening: one pad serves every locked chest.
    std::vector<int32_t> m_SucPossword;
    ChestSenser* m_ChestSenser = nullptr;
    int32_t m_pwIdx = 0;

private:
    void Shut();
};

}  // namespace gb::game
