/*
 * Drives a window where each pick redraws the preview at once but is saved only on confirmation.
 * Awake unlocks the options and replays the stored picks through the same handlers the buttons
 * use, so preview, indices and marks agree from the start. Face and body picks both end in
 * DressArms, since the arm sprite depends on the two together. Opening and confirming are paired
 * by m_open, and the preview fades separately from the sliding window.
 */
#include "game/title/char_make_window.h"

#include "engine/engine.h"
#include "engine/tween/fade.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/window_control.h"
#include "game/foundation/common.h"
#include "game/foundation/localize.h"
#include "game/foundation/optional_views.h"
#include "game/foundation/text_keys.h"
#include "game/title/sprite_mng.h"

namespace gb::game {
namespace {

void Unlock(const std::vector<gb::Object*>& locks, const std::vector<gb::Button*>& buttons) {
    for (gb::Object* lock : locks) {
        if (lock) lock->set_active(false);
    }
    for (gb::Button* button : buttons) {
        if (button) button->set_interactable(true);
    }
}

const SpriteMng* Sets() {
    const SpriteMng* sets = SpriteMng::Instance();
    if (!sets) log::error("CharMakeWindow: the scene has no SpriteMng; the preview stays empty");
    return sets;
}

}  // namespace

// The names bound here are how these methods are reached by string; renaming one means changing
// whatever refers to it.
CharMakeWindow::CharMakeWindow() : Component("CharMakeWindow") {
    bind_method("PUB_Open", [this] { PUB_Open(); });
    bind_method("PUB_Close", [this] { PUB_Close(); });
    bind_method("BTN_Complete", [this] { BTN_Complete(); });
    bind_method_int("BTN_TabChange", [this](int i) { BTN_TabChange(i); });
    bind_method_int("BTN_SelectHair", [this](int i) { BTN_SelectHair(i); });
    bind_method_int("BTN_SelectFace", [this](int i) { BTN_SelectFace(i); });
    bind_method_int("BTN_SelectBody", [this](int i) { BTN_SelectBody(i); });
}

void CharMakeWindow::Awake() {
    if (m_Char) m_Char->set_active(true);
    RememberAndHide(m_Window);
    if (m_SkinCan) m_SkinCan->set_alpha(0.0f);
    Unlock(m_LockHairs, m_LockHairBtns);
    Unlock(m_LockFaces, m_LockFaceBtns);
    Unlock(m_LockBodys, m_LockBodyBtns);
    const SpriteMng* sets = Sets();
    if (!sets) return;
    // The stored index defaults to 0 and the set's size goes along with it. Without a SpriteMng
    // there are no sizes to pass, hence the return above.
    BTN_SelectHair(Common::Get_GlobalIndex(Common::KEY_SKIN_HAIR, 0, sets->HairNum()));
    BTN_SelectFace(Common::Get_GlobalIndex(Common::KEY_SKIN_FACE, 0, sets->FaceNum()));
    // The body comes last: the face pick has just dressed the arms with the body index held before
    // loading, and this pick dresses them again with the stored one.
    BTN_SelectBody(Common::Get_GlobalIndex(Common::KEY_SKIN_BODY, 0, sets->BodyNum()));
}

void CharMakeWindow::BTN_SelectHair(int i) {
    const SpriteMng* sets = Sets();
    if (!sets) return;
    const ST_HAIR_SOCE& hair = sets->GetHair(i);
    SetSprite(m_Hair, hair.m_Body);
    // Every back hair is hidden first, or the previous style's would stay visible behind the new
    // one.
    for (gb::Object* back : m_BackHairs) {
        if (back) back->set_active(false);
    }
    const auto back = static_cast<size_t>(hair.m_BackHair);
    // The bounds and null checks let a scene link fewer back hairs than there are types; such a
    // style shows no back hair.
    if (hair.m_BackHair != EN_BACK_HAIR_TYPE::NONE && back < m_BackHairs.size() && m_BackHairs[back]) {
        m_BackHairs[back]->set_active(true);
    }
    m_HairIdx = i;
    MarkChosen(HAIR_LIST, i);
}

void CharMakeWindow::BTN_SelectFace(int i) {
    const SpriteMng* sets = Sets();
    if (!sets) return;
    const ST_FACE_SOCE& face = sets->GetFace(i);
    // The preview uses the face's first sprite. The empty check is needed because front() on an
    // empty vector is undefined.
    SetSprite(m_Face, face.m_Face.empty() ? std::string() : face.m_Face.front());
    m_FaceIdx = i;
    MarkChosen(FACE_LIST, i);
    DressArms();
}

void CharMakeWindow::BTN_SelectBody(int i) {
    const SpriteMng* sets = Sets();
    if (!sets) return;
    const ST_BODY_SOCE& body = sets->GetBody(i);
    SetSprite(m_Body, body.m_Body);
    SetSprite(m_RightLeg, body.m_Leg);
    SetSprite(m_LeftLeg, body.m_Leg);
    m_BodyIdx = i;
    MarkChosen(BODY_LIST, i);
    DressArms();
}

// The hands are bare skin, so the arms follow the face's skin tone as well as the body.
void CharMakeWindow::DressArms() {
    // Asks for the instance directly instead of through Sets(), as both callers have already
    // passed that check and its error message.
    const SpriteMng* sets = SpriteMng::Instance();
    if (!sets) return;
    const std::string& arm = SpriteMng::ArmOf(sets->GetBody(m_BodyIdx), sets->GetFace(m_FaceIdx));
    SetSprite(m_RightArm, arm);
    SetSprite(m_LeftArm, arm);
}

void CharMakeWindow::MarkChosen(ListIdx list, int i) {
    const std::vector<gb::Object*>& marks = m_ChosenMarks[static_cast<size_t>(list)];
    for (size_t option = 0; option < marks.size(); ++option) {
        // With i = 2 and four marks, only the third is shown. An index past the end hides them
        // all.
        if (marks[option]) marks[option]->set_active(static_cast<int>(option) == i);
    }
}

void CharMakeWindow::PUB_Open() {
    m_open = true;
    if (m_Title) m_Title->set_text(Localize::Get(EN_STR_KEY_UI::CHAR_MAKE_WIND));
    if (m_Ok) m_Ok->set_text(Localize::Get(EN_STR_KEY_UI::BTN_OK));
    BTN_TabChange(0);
    SlideIn(engine().tweens());
    // The fade-in waits half a second after the slide is started.
    FadeSkin(1.0f, SKIN_FADE_DELAY);
}

void CharMakeWindow::BTN_TabChange(int i) {
    for (int tab = 0; tab < LIST_NUM; ++tab) {
        const auto index = static_cast<size_t>(tab);
        // Tab 1 shows the face list and hides hair and body; the tab images' colours follow the
        // same test.
        if (m_Lists[index]) m_Lists[index]->set_active(tab == i);
        if (m_TabImgs[index]) m_TabImgs[index]->set_color(tab == i ? TAB_ON_COLOR : TAB_OFF_COLOR);
    }
}

void CharMakeWindow::BTN_Complete() {
    // A second press while the window is sliding out stops here, so the choice is not stored again
    // and no second slide starts.
    if (!m_open) return;
    m_open = false;
    // Without a store the choice is not saved, but the window still closes.
    if (auto* store = Common::Store()) {
        store->set_int(Common::KEY_SKIN_HAIR, m_HairIdx);
        store->set_int(Common::KEY_SKIN_BODY, m_BodyIdx);
        store->set_int(Common::KEY_SKIN_FACE, m_FaceIdx);
    }
    FadeSkin(0.0f, 0.0f);
    // The close is handed to SlideOut as its callback instead of being called here, which would
    // cut the slide short.
    SlideOut(engine().tweens(), [this] {
        if (m_Window) m_Window->close();
    });
}

void CharMakeWindow::FadeSkin(float alpha, float delay) {
    if (!m_SkinCan) return;
    gb::CanvasGroup* skin = m_SkinCan;
    // Drops the tween already on the preview. Otherwise confirming within the opening delay could
    // leave a waiting fade-in to bring the preview back.
    engine().tweens().kill(skin);
    gb::fade(engine().tweens(), *this, *skin, alpha, SKIN_FADE_TIME).delay(delay);
}

}  // namespace gb::game
