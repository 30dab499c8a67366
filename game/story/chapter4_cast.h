#pragma once
// Everything of chapter 4 the scene must hold, found once when the chapter is built. It lives
// on the story engine's object, as long as the steps that refer to it.
#include "engine/core/component.h"
#include "game/story/story_enums.h"
#include "game/story/story_person.h"

namespace gb {
class Object;
}  // namespace gb

namespace gb::game {

class CaptenShipMoveManager;
class NewItemWindow;
class PepoleController;
class ShipMakeWindow;
class StoryCast;
class StoryManager;
class StoryStartSenser;

class Chapter4Cast : public gb::Component {
public:
    Chapter4Cast(StoryCast& cast, StoryManager& sm);

    bool complete() const;

    // The captain's post: while the hero has no ship of his own the captain ferries from the
    // last island's quay; once he has one, he rests at THE_PADOC without his ship.
    void PUB_StoryMainEvent_Cp4_Init() const;
    // The captain at his THE_PADOC post, his ship away and his offer off.
    void CaptainRests() const;
    // What a resumed story past the temple's tale shows: the market, and the resting captain
    // once the submarine is the hero's.
    void OverCp(int32_t fin) const;
    void Says(const StoryPerson& person, EN_STR_KEY_STORYMES line) const;
    // The joystick away and the story-advance button shown, waiting for the line's tap.
    void TalkMode() const;
    // The joystick back and the story-advance button away.
    void FieldMode() const;
    // The hero's ship: 0 none, 1 the first own ship, 2 the submarine.
    int32_t ShipIdx() const;
    // The shipwright's own talk leaves (or takes back) the ship offer from the story.
    void HoldTheShipOffer(bool held) const;

    StoryManager& sm;
    StoryPerson templeVillager;  // m_CP4_1_Pepole_KAITEISHINDEN
    StoryPerson shipwright;      // m_CP4_2_Pepole_MakeShip
    PepoleController* shipwrightTalk = nullptr;
    StoryStartSenser* m_CP4_1_Pepole_KAITEISHINDEN_storyStartSenser;
    StoryStartSenser* m_CP4_2_Pepole_MakeShip_storyStartSenser;
    gb::Object* m_CP4_1_KAITEISHINDENPos;
    gb::Object* m_CP4_1_CaptenPos;
    gb::Object* m_CP1_1_pepoleController;
    gb::Object* m_CP1_7_Capten;
    gb::Object* m_CP1_7_CaptenCamera;
    gb::Object* m_CaptenShip;
    gb::Object* m_ItemBazzer;
    ShipMakeWindow* m_ShipMakeWindow;
    NewItemWindow* m_NewItemWindow;
    CaptenShipMoveManager* m_Ferry;
};

}  // namespace gb::game
