#pragma once
// The field sensors' spoken lines in the speech bubble: a refusal at a door or a chest is said
// by its speaker, or by the hero when the sensor names nobody.
#include <string_view>

#include "engine/core/component.h"
#include "game/world/field_messages.h"

namespace gb::game {

class MessageManager;

class FieldMessageWindow : public gb::Component, public FieldMessages {
public:
    FieldMessageWindow(MessageManager& messages, const gb::Object& hero)
        : Component("FieldMessageWindow"), messages_(messages), hero_(hero) {}

    void PUB_MessageOn(const gb::Object* speaker, std::string_view key) override;
    void PUB_MessageOff(const gb::Object* speaker) override;

private:
    MessageManager& messages_;
    const gb::Object& hero_;
};

}  // namespace gb::game
