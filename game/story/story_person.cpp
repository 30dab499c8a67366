#include "game/story/story_person.h"

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "game/field/game_ui_controller.h"
#include "game/story/message_manager.h"
#include "game/world/pepole_controller.h"

namespace gb::game {

namespace {

// On the person or on a part of it (the Brave's sits on his speech anchor).
gb::Component* FindTownsperson(const gb::Object& o) {
    for (const std::shared_ptr<gb::Component>& component : o.components())
        if (component->type_name() == StoryPerson::TOWNSPERSON) return component.get();
    for (const auto& child : o.children())
        if (gb::Component* found = FindTownsperson(*child)) return found;
    return nullptr;
}

}  // namespace

StoryPerson::StoryPerson(gb::Object* body, MessageManager* bubble) : body_(body), bubble_(bubble) {
    if (!body_) return;
    townsperson_ = FindTownsperson(*body_);
    pepole_ = townsperson_ ? townsperson_->object().get_component<PepoleController>() : nullptr;
}

void StoryPerson::Face() { Call("PUB_ChangeFace", GameUiController::LinkPair(1, 1)); }

// The townsperson's exit closes the bubble itself; without one, the person's talk is the bubble.
void StoryPerson::Exit(bool nameActive, bool markerActive) {
    if (!townsperson_) {
        if (bubble_) bubble_->PUB_MessageOff();
        return;
    }
    Call("PUB_Exit", GameUiController::LinkPair(nameActive ? 1 : 0, markerActive ? 1 : 0));
}

void StoryPerson::FaceSelect(int kind) { Call("PUB_ChangeFace_Select", kind); }

void StoryPerson::BlockTalk(bool blocked) { Call("PUB_FlagAct", blocked ? 1 : 0); }

void StoryPerson::Marker(bool shown) { Call("PUB_FukidasiActive", shown ? 1 : 0); }

void StoryPerson::Suppress(bool suppressed) {
    if (suppressed) Marker(false);
    Call("PUB_Set_NameBlock", suppressed ? 1 : 0);
    Call("PUB_Set_FukidasiBlock", suppressed ? 1 : 0);
}

void StoryPerson::ResetFace() { Call("PUB_ChangeFace", GameUiController::LinkPair(0, 0)); }

void StoryPerson::SetStoryText(EN_STR_KEY_STORYMES key, const StoryPerson& speaker) {
    if (pepole_) pepole_->PUB_Set_StoryText(std::string(KeyName(key)), speaker.pepole_);
}

// A townsperson on a part of the person (the Brave's speech anchor) would walk that part away from
// the rest of him: the person then follows as a whole through the story's own follower.
PetFollower* StoryPerson::Follower() const {
    return pepole_ && &pepole_->object() == body_ ? pepole_ : nullptr;
}

PetFollower* StoryPerson::Talk() const { return pepole_; }

// A townsperson that lacks a method the story calls is a fault of that component, reported by
// the call; a person without the component is the story's own stand-in and stays quiet.
void StoryPerson::Call(std::string_view method, int argument) const {
    if (townsperson_) townsperson_->call_required(method, argument);
}

}  // namespace gb::game
