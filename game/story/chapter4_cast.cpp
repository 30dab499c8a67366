/*
 * Looks up the scene objects the chapter needs, reports whether they are all there, and puts the
 * captain where the hero's current ship calls for him. The constructor accepts missing objects,
 * and complete() must be asked before anything else is called, because the other methods mostly
 * use the pointers unchecked. The captain's place is worked out anew from the ship index on each
 * call, so a step may ask for it again at any time. The remaining methods are small switches the
 * chapter's steps share for talking, walking about and the ship offer.
 */
#include "game/story/chapter4_cast.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/window_control.h"
#include "game/field/game_ui_controller.h"
#include "game/foundation/text_key_list.h"
#include "game/menus/new_item_window.h"
#include "game/menus/ship_make_window.h"
#include "game/story/story_manager.h"
#include "game/story/story_part.h"
#include "game/story/story_start_senser.h"
#include "game/story/story_walker.h"
#include "game/world/capten_ship_move_manager.h"
#include "game/world/pepole_controller.h"

namespace gb::game {
namespace {

constexpr int32_t FIN_MARKET = 6;      // the market stands from the temple's tale on
constexpr int32_t FIN_SUBMARINE = 10;  // the submarine is the hero's

}  // namespace

// Lookups that find nothing leave a null member instead of stopping, which is why the body tests
// its pointers although complete() exists: that check can only run once construction is over.
Chapter4Cast::Chapter4Cast(StoryCast& cast, StoryManager& story)
    : gb::Component("Chapter4Cast"),
      sm(story),
      templeVillager(cast.Need("m_CP4_1_Pepole_KAITEISHINDEN"), story.m_MessageManager),
      shipwright(cast.Need("m_CP4_2_Pepole_MakeShip"), story.m_MessageManager),
      shipwrightTalk(cast.NeedComponent<PepoleController>("m_CP4_2_Pepole_MakeShip")),
      m_CP4_1_Pepole_KAITEISHINDEN_storyStartSenser(
          cast.NeedComponent<StoryStartSenser>("m_CP4_1_Pepole_KAITEISHINDEN_storyStartSenser")),
      m_CP4_2_Pepole_MakeShip_storyStartSenser(
          cast.NeedComponent<StoryStartSenser>("m_CP4_2_Pepole_MakeShip_storyStartSenser")),
      m_CP4_1_KAITEISHINDENPos(cast.Need("m_CP4_1_KAITEISHINDENPos")),
      m_CP4_1_CaptenPos(cast.Need("m_CP4_1_CaptenPos")),
      m_CP1_1_pepoleController(cast.Need("m_CP1_1_pepoleController")),
      m_CP1_7_Capten(cast.Need("m_CP1_7_Capten")),
      m_CP1_7_CaptenCamera(cast.Need("m_CP1_7_CaptenCamera")),
      m_CaptenShip(cast.Need("m_CaptenShip")),
      m_ItemBazzer(cast.Need("m_ItemBazzer")),
      m_ShipMakeWindow(cast.NeedComponent<ShipMakeWindow>("ShipMakeWindow")),
      m_NewItemWindow(cast.NeedComponent<NewItemWindow>("NewItemWindow")),
      m_Ferry(cast.NeedComponent<CaptenShipMoveManager>("StoryManager")) {
    // The shipwright's story starts when he is talked to, not when the hero passes by.
    if (m_CP4_2_Pepole_MakeShip_storyStartSenser) m_CP4_2_Pepole_MakeShip_storyStartSenser->PUB_Set_SenserBlock(true);
    // Closing the new-item notice is the press two steps of the chapter wait for.
    if (m_NewItemWindow && m_NewItemWindow->m_Window)
        m_NewItemWindow->m_Window->on_close().add_method(story, "PUB_BTNTAP_StoryProgress",
                                                         static_cast<int>(EN_ACTSTORY_KIND::NEWITEMWINDOWCLOSEBTN));
}

// BuildChapter4 binds and builds nothing when this is false, so the steps rely on these pointers
// without testing them.
bool Chapter4Cast::complete() const {
    // The size must equal the number of entries. If it were larger, the spare places would be null
    // and the chapter would never be built; if smaller, it would not compile.
    const std::array<const void*, 17> needed{templeVillager.body(),
                                             shipwright.body(),
                                             shipwrightTalk,
                                             m_CP4_1_Pepole_KAITEISHINDEN_storyStartSenser,
                                             m_CP4_2_Pepole_MakeShip_storyStartSenser,
                                             m_CP4_1_KAITEISHINDENPos,
                                             m_CP4_1_CaptenPos,
                                             m_CP1_1_pepoleController,
                                             m_CP1_7_Capten,
                                             m_CP1_7_CaptenCamera,
                                             m_CaptenShip,
                                             m_ItemBazzer,
                                             m_ShipMakeWindow,
                                             m_NewItemWindow,
                                             m_Ferry,
                                             sm.m_MessageManager,
                                             sm.m_GameUiController};
    // m_Player is tested by itself, outside the array of raw pointers.
    return std::none_of(needed.begin(), needed.end(), [](const void* one) { return one == nullptr; }) &&
           sm.m_Player;
}

// Read from the window each time and not stored, so a ship gained during the chapter counts at the
// next call.
int32_t Chapter4Cast::ShipIdx() const {
    return m_ShipMakeWindow->PUB_Get_ShipIdx();
}

// Steps that wait for the shipwright pass true; handing over the submarine passes false.
void Chapter4Cast::HoldTheShipOffer(bool held) const {
    m_ShipMakeWindow->PUB_ActFlagStory(held);
}

// Ship 0 sends the captain to the ferry's post, while 1 and 2 both send him to rest. The first
// step of each part calls this, so it has to give the same result when repeated.
void Chapter4Cast::PUB_StoryMainEvent_Cp4_Init() const {
    m_CP1_1_pepoleController->set_active(false);
    if (ShipIdx() != 0) {
        CaptainRests();
        return;
    }
    // The ferry's own post: the last island's quay, his ship moored beside him, his offer on.
    m_Ferry->PUB_CaptenRest();
    // Unlike m_Ferry, the captain's talk is not covered by complete(), so it may be null here.
    if (PepoleController* captain = m_Ferry->CaptenTalk()) captain->PUB_FlagAct(false);
}

// Without the captain's talk it returns before touching anything, so he is never moved with his
// old offer still on.
void Chapter4Cast::CaptainRests() const {
    PepoleController* captain = m_Ferry->CaptenTalk();
    if (!captain) return;
    m_CP1_7_Capten->set_active(true);
    m_CP1_7_Capten->set_position(m_CP4_1_CaptenPos->position());
    StoryWalker::Person(*m_CP1_7_Capten, *m_CP1_7_CaptenCamera).Face(true);
    m_CaptenShip->set_active(false);
    captain->PUB_FlagAct(false);
    captain->PUB_SetFlag_m_SpecialMes(false);
    captain->PUB_SetFlag_SelectMes(false);
    // With the special and the choice messages off, this line is what he is given to say.
    captain->PUB_Set_StoryText(std::string(KeyName(EN_STR_KEY_STORYMES::CP04_4_4)), captain);
}

// The two tests add up: 5 shows nothing, 6 to 9 the market alone, 10 and above the market and the
// resting captain. Nothing is ever hidden again here.
void Chapter4Cast::OverCp(int32_t fin) const {
    if (fin >= FIN_MARKET) m_ItemBazzer->set_active(true);
    if (fin >= FIN_SUBMARINE) CaptainRests();
}

// The body is used unchecked, so it is meant for the persons complete() has tested.
void Chapter4Cast::Says(const StoryPerson& person, EN_STR_KEY_STORYMES line) const {
    sm.ShowLine(*person.body(), line);
}

// FieldMode reverses both switches. A step that needs only the button changed calls
// Set_StorySeqBtn itself and leaves the joystick away.
void Chapter4Cast::TalkMode() const {
    sm.Change_Joystick(false);
    sm.Set_StorySeqBtn(true);
}

void Chapter4Cast::FieldMode() const {
    sm.Change_Joystick(true);
    sm.Set_StorySeqBtn(false);
}

}  // namespace gb::game
