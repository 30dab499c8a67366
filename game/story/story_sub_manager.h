#pragma once
// The game's one side event: the hole on DADAN. A villager guards it and lets the hero
// through for 250 gold; the hole's state is the save key "KEY_EVSUB_HOLE" (0 closed), so it
// survives restarts. The scene start applies the saved state without animation.
#include <cstdint>

#include "engine/core/component.h"
#include "game/foundation/common.h"

namespace gb {
class Animator;
class Object;
}  // namespace gb

namespace gb::game {

class MessageManager;
class StoryManager;
class GameUiController;

class StorySubManager : public gb::Component {
public:
    static constexpr int32_t DOSUBKEY_ALL = -1;
    static constexpr float IDOUTIME_LOW = 1.0f;
    // Before this chapter is finished, opening the hole completes the story's payment step.
    static constexpr int32_t FIN_HOLE_CHAPTER = 3;
    static constexpr int32_t HOLE_PAYMENT_DONE_STEP = 10;

    StorySubManager();

    void Start() override;

    // Stores a side-event value (unless subkind is KEY_EVSUB_ALL) and applies the hole's state.
    void PUB_DoSubEvKey(Common::EN_STR_KEY_SUBEV subkind, int32_t SetNum);
    // The villager's refusal for lack of gold; nothing is taken and his offer stays.
    void NG_Do_EVSUB_HOLE();
    void FALSE_EVSUB_HOLE();

    // Scene links.
    MessageManager* m_MessageManager = nullptr;
    StoryManager* m_StoryManager = nullptr;
    GameUiController* m_GameUiController = nullptr;
    gb::Object* m_Pepole_Hole = nullptr;
    // The villager's townsperson, reached by its named methods: PUB_ChangeFace(LinkPair(flag,
    // FlagWhiteHukidashi)) and PUB_SetFlag_SelectMes(flag), which offers or withdraws his pay choice.
    gb::Component* m_Pepole_HoleController = nullptr;
    gb::Animator* m_Pepole_Hole_Animator = nullptr;
    gb::Object* m_Pepole_HoleEventOn = nullptr;   // beside the hole
    gb::Object* m_Pepole_HoleEventOff = nullptr;  // in front of it
    // The hole's warp sensor: PUB_Set_FlagWarpNG(flag) refuses or accepts entry.
    gb::Component* m_Hole = nullptr;

private:
    void Do_EVSUB_HOLE(Common::EN_STR_KEY_SUBEV subkind, int32_t value);
    void OpenWithWalk();
    void StandAt(const gb::Object* anchor);
    void SetOffer(bool offered);
    void ChangeFace(bool talking);
    void EndTalk();
};

}  // namespace gb::game
