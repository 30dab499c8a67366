#pragma once
// A person of a story scene (the Brave, the captain) as the chapters drive it. Its talking
// face, speech-bubble marker and own talk belong to the townsperson component, which comes
// with the townspeople: it is reached by its type name and named methods, so a person that
// carries none yet still stands, walks and speaks through the story's bubble.
#include <string_view>

#include "game/story/story_enums.h"

namespace gb {
class Component;
class Object;
}  // namespace gb

namespace gb::game {

class MessageManager;
class PepoleController;
class PetFollower;

class StoryPerson {
public:
    static constexpr std::string_view TOWNSPERSON = "PepoleController";

    StoryPerson() = default;
    // `bubble` is the story's speech bubble, which the person's talk closes.
    StoryPerson(gb::Object* body, MessageManager* bubble);

    gb::Object* body() const { return body_; }

    // A talking face from the person's line table (PUB_ChangeFace(true, 1)).
    void Face();
    // Ends the person's talk (PUB_Exit), the name and the marker shown or not; the bubble closes.
    void Exit(bool nameActive, bool markerActive);
    // Blocks (or unblocks) the person's own talk (PUB_FlagAct).
    void BlockTalk(bool blocked);
    void Marker(bool shown);  // PUB_FukidasiActive
    // A talking face of the line table's kind (PUB_ChangeFace_Select).
    void FaceSelect(int kind);
    // Marker hidden and the name and bubble blocked, or both blocks cleared.
    void Suppress(bool suppressed);
    // The talking face back to the person's own (PUB_ChangeFace(false, 0)).
    void ResetFace();
    // What the person says when talked to, shown at `speaker` (PUB_Set_StoryText).
    void SetStoryText(EN_STR_KEY_STORYMES key, const StoryPerson& speaker);
    // The person as the hero's follower; null for a person without the townsperson.
    PetFollower* Follower() const;
    // The person's talk as a follower, wherever it sits; null for a person without one.
    PetFollower* Talk() const;

private:
    void Call(std::string_view method, int argument) const;

    gb::Object* body_ = nullptr;
    MessageManager* bubble_ = nullptr;
    gb::Component* townsperson_ = nullptr;
    PepoleController* pepole_ = nullptr;
};

}  // namespace gb::game
