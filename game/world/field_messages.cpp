/*
 * Provides a message sink that logs each spoken key and does nothing when a line is closed.
 */
#include "game/world/field_messages.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace gb::game {
namespace {

class MessageLog final : public FieldMessages {
public:
    void PUB_MessageOn(const gb::Object* speaker, std::string_view key) override {
        gb::log::info((speaker ? speaker->name() : std::string("nobody")) + " says " + std::string(key));
    }
    void PUB_MessageOff(const gb::Object*) override {}
};

}  // namespace

FieldMessages& LoggedFieldMessages() {
    // One shared instance, made on the first call and kept until the program ends, so callers may
    // hold its address.
    static MessageLog log;
    return log;
}

}  // namespace gb::game
