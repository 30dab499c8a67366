#pragma once
// Everything of chapters 5 and 6 the scene must hold, found once when the chapters are built.
// It lives on the story engine's object, as long as the steps that refer to it.
#include <array>

#include "engine/core/component.h"
#include "game/story/story_enums.h"
#include "game/story/story_person.h"
#include "game/story/story_walker.h"

namespace gb {
class Animator;
class Object;
}  // namespace gb

namespace gb::game {

class DispChangeManager;
class LoadManager;
class StoryCast;
class StoryManager;
class StoryStartSenser;
class WarpSenser;

class Chapter5Cast : public gb::Component {
public:
    // The bubble's flags, named where a line is shown.
    static constexpr bool MILLER = true;
    static constexpr bool NEAR = true;
    static constexpr float WARP_DELAY = 0.5f;   // the light first, then who it brings
    static constexpr float AFTER_WARP = 1.0f;

    Chapter5Cast(StoryCast& cast, StoryManager& sm);

    bool complete() const;

    // The temple's warp open; the Brave in the fight area, the Indian away, the frog at its start.
    void PUB_StoryMainEvent_Cp5_Init();
    // A line in the bubble over the Brave, the Indian, Delfina or the frog.
    void BraveSays(EN_STR_KEY_STORYMES line, bool miller = false, bool near = false) const;
    void IndianSays(EN_STR_KEY_STORYMES line, bool miller = false, bool near = false) const;
    void DelfinaSays(EN_STR_KEY_STORYMES line) const;
    void FrogSays(EN_STR_KEY_STORYMES line, bool miller) const;
    StoryWalker BraveWalker() const;
    StoryWalker IndianWalker() const;
    StoryWalker HeroWalker() const;
    // The warp's light 0.5 above the fight area's hero start; WARP_DELAY later `who` stands
    // there, shown; AFTER_WARP after that the light goes and the next step runs.
    void WarpIn(gb::Object& who) const;
    // The joystick away and the story-advance button shown, waiting for the line's tap.
    void TalkMode() const;
    void CloseBubble() const;

    StoryManager& sm;
    StoryPerson brave;
    StoryPerson indian;
    gb::Object* m_CP1_1_Camera;
    gb::Object* m_CP3_2_IndianCamera;
    DispChangeManager* m_DayNightManager = nullptr;
    LoadManager* m_LoadManager = nullptr;
    gb::Object* TimeTab;  // the clock's display

    // THE_PADOC above the temple.
    WarpSenser* CP5_1_KaiteiShindenWarp_WarpSenser;
    StoryStartSenser* CP5_1_KaiteiShindenWarp_WarpSenser_storyStartSenser;
    gb::Object* KaiteiShindenWarp_WarpSenser_OUT;
    gb::Object* CP6_Yusha_POS;
    gb::Object* CP6_Indian_POS;
    gb::Object* CP6_Flog_POS;

    // The temple.
    StoryStartSenser* CP5_2_KaiteiShindenPortal_storyStartSenser;
    gb::Object* CP5_2_VS_CameraPos;
    gb::Object* CP5_2_VSBrave_StartPos;
    gb::Object* CP5_2_VSFlog_StartPos;
    gb::Object* CP5_2_VSPlayer_StartPos;
    std::array<gb::Object*, 6> CP5_2_VSBrave_VSPos;  // children "0" to "5" of CP5_2_VSBrave_VSPosOya
    gb::Object* CP5_4_KAISOUmae_BravePos;
    gb::Object* CP5_4_KAISOUmae_FlogPos;
    gb::Object* CP5_4_KAISOUmae_PlayerPos;
    gb::Object* CP5_4_KAISOUmae_IndianMovePos;
    gb::Object* CP5_4_KAISOUnow_BravePos;
    gb::Object* CP5_4_KAISOUnow_FlogPos;
    gb::Object* CP5_4_KAISOUnow_IndianPos;
    gb::Object* CP5_4_KAISOUnow_DelfinaPos;
    gb::Object* CP5_4_KAISOUnow_CameraPos;
    gb::Object* CP5_4_KAISOUato_IndianPos;
    gb::Object* CP5_4_KAISOUato_FlogPos;
    gb::Object* CP5_4_KAISOUato_SelectMesPos;

    // The temple's figures and effects.
    gb::Animator* m_CP5_4Flog_Animator;
    gb::Object* m_CP5_4Flog_Camera;  // over the frog's head, where its bubble opens
    gb::Animator* m_CP3_2_Flog_Animator;
    gb::Animator* m_CP5_4_Indian_Animator = nullptr;
    gb::Object* m_CP5_4_StaticIndian;
    gb::Object* m_DelfinaPos;
    gb::Object* m_DelfinaCamera;  // over her head, where her bubble opens
    gb::Object* m_WarpEffect;
    gb::Object* m_BellEffect;
};

}  // namespace gb::game
