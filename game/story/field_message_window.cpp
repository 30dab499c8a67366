/*
 * Passes field lines on to the shared bubble, unmirrored and with nothing appended.
 */
#include "game/story/field_message_window.h"

#include "game/story/message_manager.h"

namespace gb::game {

void FieldMessageWindow::PUB_MessageOn(const gb::Object* speaker, std::string_view key) {
    messages_.PUB_MessageOn(speaker ? speaker : &hero_, key, false, false, {});
}

// The speaker is ignored, so this closes the bubble whoever opened it.
void FieldMessageWindow::PUB_MessageOff(const gb::Object* /*speaker*/) {
    messages_.PUB_MessageOff();
}

}  // namespace gb::game
