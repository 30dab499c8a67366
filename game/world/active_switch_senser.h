#pragma once
// A switch plate: while the hero stands on it one object shows in place of another.
#include "engine/core/component.h"

namespace gb {
class Object;
}  // namespace gb

namespace gb::game {

class AudioManager;

class ActiveSwitchSenser : public gb::Component {
public:
    ActiveSwitchSenser() : Component("ActiveSwitchSenser") {}

    void OnTriggerEnter2D(gb::Collider2D& other) override;
    void OnTriggerExit2D(gb::Collider2D& other) override;

    gb::Object* m_OnObj = nullptr;
    gb::Object* m_OffObj = nullptr;
    AudioManager* m_AudioMng = nullptr;

private:
    void Swap(bool on);
};

}  // namespace gb::game
