#pragma once
// Where a field sensor's spoken line goes: the speaker (a person, or the hero himself) turns to
// talk and the line of the text key shows at him; Off closes it and puts his face back to rest.
// The message window fills this seam; until it joins the scene the lines go to the log.
#include <string_view>

namespace gb {
class Object;
}  // namespace gb

namespace gb::game {

class FieldMessages {
public:
    virtual ~FieldMessages() = default;
    virtual void PUB_MessageOn(const gb::Object* speaker, std::string_view key) = 0;
    virtual void PUB_MessageOff(const gb::Object* speaker) = 0;
};

// The stand-in that writes each line to the log.
FieldMessages& LoggedFieldMessages();

}  // namespace gb::game
