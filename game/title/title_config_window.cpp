/*
 * Drives the settings window as a list and a set of panels that slide in its place, with one
 * handler per button bound by name. Image quality and language are held as indexes; each step
 * wraps the index, moves the carousel and writes the store at once, while the flush to disk comes
 * with the complete button. A language step also switches the text lookup and relabels the window
 * and the title. Start and opening both load the language, since the contact buttons and carousel
 * depend on it.
 */
#include "game/title/title_config_window.h"

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "engine/ui/window_control.h"
#include "game/foundation/common.h"
#include "game/foundation/localize.h"
#include "game/foundation/optional_views.h"
#include "game/title/new_game_save.h"
#include "game/title/title_manager.h"

namespace gb::game {
namespace {

constexpr int IMAGE_QUALITY_NUM = static_cast<int>(TitleConfigWindow::EN_IMAGE_QUALTY::NUM);
constexpr int LANG_NUM = static_cast<int>(EN_LANG::NUM);

// The remainder of a negative number is negative in C++, hence the added count: stepping left from
// 0 of 3 gives -1, then -1 + 3 = 2.
int Wrap(int value, int count) {
    return ((value % count) + count) % count;
}

// Carousel slot of option `index` while `chosen` is shown in the centre: one slot of 500 per step.
gb::Vec2 SlotOf(int index, int chosen) {
    // Unlike in SettingsCarousel, labels do not share a side slot: with 2 chosen, option 0 is at
    // -1000 and option 1 at -500.
    return {static_cast<float>(index - chosen) * TitleConfigWindow::RIGHT_POS.x, 0.0f};
}

}  // namespace

TitleConfigWindow::TitleConfigWindow() : Component("TitleConfigWindow") {
    const std::pair<const char*, void (TitleConfigWindow::*)()> handlers[] = {
        {"PUB_Open", &TitleConfigWindow::PUB_Open},
        {"PUB_Close", &TitleConfigWindow::PUB_Close},
        {"BTN_Complete", &TitleConfigWindow::BTN_Complete},
        {"BTN_ImageSetting", &TitleConfigWindow::BTN_ImageSetting},
        {"BTN_SoundSetting", &TitleConfigWindow::BTN_SoundSetting},
        {"BTN_LangSetting", &TitleConfigWindow::BTN_LangSetting},
        {"BTN_Contact", &TitleConfigWindow::BTN_Contact},
        {"BTN_Cledit", &TitleConfigWindow::BTN_Cledit},
        {"BTN_Delete", &TitleConfigWindow::BTN_Delete},
        {"BTN_Back", &TitleConfigWindow::BTN_Back},
        {"BTN_IMG_Left", &TitleConfigWindow::BTN_IMG_Left},
        {"BTN_IMG_Right", &TitleConfigWindow::BTN_IMG_Right},
        {"BTN_LNG_Left", &TitleConfigWindow::BTN_LNG_Left},
        {"BTN_LNG_Right", &TitleConfigWindow::BTN_LNG_Right},
        {"BTN_CNT_Mail", &TitleConfigWindow::BTN_CNT_Mail},
        {"BTN_CNT_Twitter", &TitleConfigWindow::BTN_CNT_Twitter},
        {"BTN_CNT_Discord", &TitleConfigWindow::BTN_CNT_Discord},
        {"BTN_Delete1", &TitleConfigWindow::BTN_Delete1},
        {"BTN_Delete2", &TitleConfigWindow::BTN_Delete2},
        {"BTN_DeleteCancel1", &TitleConfigWindow::BTN_DeleteCancel1},
        {"BTN_DeleteCancel2", &TitleConfigWindow::BTN_DeleteCancel2},
    };
    // The member pointer is copied into each closure, because the table is gone once the
    // constructor returns.
    for (const auto& handler : handlers)
        bind_method(handler.first, [this, method = handler.second] { (this->*method)(); });
    BindVolumeButtons(*this);
}

void TitleConfigWindow::Start() {
    RememberAndHide(m_Window);
    HoldTapsWhilePanelsSlide();
    // The title's contact button mails before the window was ever opened.
    m_Lang = Common::Get_GlobalIndex(Common::KEY_LANG, 0, LANG_NUM);
    m_ImgQua = StoredImageQuality();
    ApplyImageQuality();
    PlaceImageCarousel(false);
    LoadVolumes();
}

// Opening and closing.

void TitleConfigWindow::PUB_Open() {
    // Lets BTN_Complete run once for this opening.
    m_open = true;
    m_Lang = Common::Get_GlobalIndex(Common::KEY_LANG, 0, LANG_NUM);
    // Built anew on each opening. Missing texts stay in the list as null, so that a label's
    // position still equals its language index.
    m_LangRect.clear();
    for (gb::Text* text : m_LangText)
        m_LangRect.push_back(text ? &text->object() : nullptr);
    // Placed at once, since the window itself is about to slide in.
    SettingsCarousel::Place(engine().tweens(), m_LangRect, m_Lang, false);
    SlideIn(engine().tweens());
    Relabel();
}

void TitleConfigWindow::PUB_Close() {
    BackToList();
}

void TitleConfigWindow::BTN_Complete() {
    // A second tap during the slide out is ignored. The window closes only when the slide has
    // ended.
    if (!m_open) return;
    m_open = false;
    SlideOut(engine().tweens(), [this] {
        if (m_Window) m_Window->close();
    });
    if (auto* store = Common::Store()) store->flush();
}

void TitleConfigWindow::Relabel() {
    for (const ST_LABEL& label : m_Labels)
        SetText(label.m_Text, Localize::Get(label.m_Key));
    if (m_TitleMng) m_TitleMng->PUB_Locarize(m_Lang);
}

// Panels.

void TitleConfigWindow::SlideX(gb::Object* part, float x) {
    if (!part) return;
    // Drops a slide still under way, so that two moves do not pull the part to different places.
    engine().tweens().kill(part);
    engine().tweens().anchor_move_x(*part, x, PANEL_TIME);
}

// The list and every panel slide too: a second list button tapped before the first panel is
// in is not taken.
void TitleConfigWindow::HoldTapsWhilePanelsSlide() {
    if (!m_Window) return;
    for (gb::Object* part : {m_ConfigPanel, m_ImagePanel, m_SoundPanel, m_LangPanel, m_ContactPanel, m_CleditPanel,
                             m_DeletePanel1, m_DeletePanel2, m_DeletePanel3}) {
        if (part) m_Window->add_sliding_part(*part);
    }
}

// The list leaves to LIST_OUT_X while the panel comes to the centre; BackToList undoes both.
void TitleConfigWindow::ShowPanel(gb::Object* panel) {
    SlideX(m_ConfigPanel, LIST_OUT_X);
    SlideX(panel, 0.0f);
}

// Safe to call from any panel: a part already in its place just slides to where it is.
void TitleConfigWindow::BackToList() {
    SlideX(m_ConfigPanel, 0.0f);
    for (gb::Object* panel :
         {m_ImagePanel, m_SoundPanel, m_LangPanel, m_ContactPanel, m_CleditPanel, m_DeletePanel3}) {
        SlideX(panel, PANEL_OUT_X);
    }
    // The first two delete panels may stand at LIST_OUT_X after a confirmation, so they are put
    // back without a visible slide to PANEL_OUT_X.
    ParkX(m_DeletePanel1);
    ParkX(m_DeletePanel2);
}

void TitleConfigWindow::ParkX(gb::Object* part) {
    if (!part || !part->rect()) return;
    // A running slide would otherwise overwrite the position set below.
    engine().tweens().kill(part);
    part->rect()->anchored_position.x = PANEL_OUT_X;
}

void TitleConfigWindow::BTN_ImageSetting() {
    ShowPanel(m_ImagePanel);
}
void TitleConfigWindow::BTN_SoundSetting() {
    ShowPanel(m_SoundPanel);
}
void TitleConfigWindow::BTN_LangSetting() {
    ShowPanel(m_LangPanel);
}
void TitleConfigWindow::BTN_Contact() {
    ShowPanel(m_ContactPanel);
}
void TitleConfigWindow::BTN_Cledit() {
    ShowPanel(m_CleditPanel);
}
void TitleConfigWindow::BTN_Delete() {
    ShowPanel(m_DeletePanel1);
}

void TitleConfigWindow::BTN_Back() {
    BackToList();
    ApplyImageQuality();
}

// Image quality: the new factor takes effect when the player leaves its panel.

void TitleConfigWindow::ApplyImageQuality() {
    game::ApplyImageQuality(engine(), m_ImgQua);
}

void TitleConfigWindow::PlaceImageCarousel(bool animate) {
    // The order must match EN_IMAGE_QUALTY, because the loop index is compared with the stored
    // quality.
    const gb::Text* options[] = {m_ImageLowText, m_ImageMdlText, m_ImageHiText};
    for (int i = 0; i < IMAGE_QUALITY_NUM; ++i) {
        const gb::Text* text = options[i];
        if (!text || !text->object().rect()) continue;
        gb::Object& slot = text->object();
        engine().tweens().kill(&slot);
        if (animate) {
            engine().tweens().anchor_move(slot, SlotOf(i, m_ImgQua), CAROUSEL_TIME);
        } else {
            slot.rect()->anchored_position = SlotOf(i, m_ImgQua);
        }
    }
}

void TitleConfigWindow::StepImageQuality(int delta) {
    // A step right from high (2) gives 3, which wraps to low (0); the labels then move to 0, 500
    // and 1000.
    m_ImgQua = Wrap(m_ImgQua + delta, IMAGE_QUALITY_NUM);
    PlaceImageCarousel(true);
    if (auto* store = Common::Store()) store->set_int(Common::KEY_IMGQ, m_ImgQua);
}

void TitleConfigWindow::BTN_IMG_Left() {
    StepImageQuality(-1);
}
void TitleConfigWindow::BTN_IMG_Right() {
    StepImageQuality(1);
}

// Language.

void TitleConfigWindow::StepLang(int delta) {
    m_Lang = Wrap(m_Lang + delta, LANG_NUM);
    SettingsCarousel::Place(engine().tweens(), m_LangRect, m_Lang, true);
    if (auto* store = Common::Store()) store->set_int(Common::KEY_LANG, m_Lang);
    // Must come before Relabel, which looks its texts up in the current language.
    Localize::SetLocalizeKey(m_Lang);
    Relabel();
}

void TitleConfigWindow::BTN_LNG_Left() {
    StepLang(-1);
}
void TitleConfigWindow::BTN_LNG_Right() {
    StepLang(1);
}

// Contact.

void TitleConfigWindow::OpenLink(const std::string& url, std::string_view what) {
    if (url.empty()) {
        log::warning("settings: no " + std::string(what) + " is configured");
        return;
    }
    engine().device().open_url(url);
}

void TitleConfigWindow::BTN_CNT_Mail() {
    // Checked here because a mail link built from an empty address would not itself be empty, and
    // OpenLink would then open it.
    if (m_Links.support_mail.empty()) {
        OpenLink({}, "support mail address");
        return;
    }
    // Any language but English gets the Japanese subject, whereas the chat invite below falls back
    // to English.
    const bool english = m_Lang == static_cast<int>(EN_LANG::EN);
    const std::string_view subject = english ? MAIL_SUBJECT_EN : MAIL_SUBJECT_JP;
    OpenLink(MailLink(m_Links.support_mail, subject, "Ver:" + engine().device().app_version()),
             "support mail");
}

void TitleConfigWindow::BTN_CNT_Twitter() {
    OpenLink(m_Links.social_page, "social page");
}

void TitleConfigWindow::BTN_CNT_Discord() {
    const bool japanese = m_Lang == static_cast<int>(EN_LANG::JP);
    OpenLink(japanese ? m_Links.chat_invite_ja : m_Links.chat_invite_en, "chat invite");
}

// Deleting all game data: two confirmations, then the done panel.

void TitleConfigWindow::BTN_Delete1() {
    // The panel leaves on the list's side and the next comes in, so each confirmation looks like a
    // step forward.
    SlideX(m_DeletePanel1, LIST_OUT_X);
    SlideX(m_DeletePanel2, 0.0f);
}

void TitleConfigWindow::BTN_Delete2() {
    SlideX(m_DeletePanel2, LIST_OUT_X);
    SlideX(m_DeletePanel3, 0.0f);
    gb::SaveStore* store = Common::Store();
    if (!store) return;
    // Wiping comes first, as it would also remove the values written after it.
    store->delete_all();
    store->set_bool(Common::KEY_ADSMODE, true);
    WriteNewGameSave();
    // The wipe took the stored language too; putting back the current one keeps the next start in
    // the language now on screen.
    store->set_int(Common::KEY_LANG, m_Lang);
}

void TitleConfigWindow::BTN_DeleteCancel1() {
    SlideX(m_ConfigPanel, 0.0f);
    SlideX(m_DeletePanel1, PANEL_OUT_X);
}

void TitleConfigWindow::BTN_DeleteCancel2() {
    SlideX(m_ConfigPanel, 0.0f);
    SlideX(m_DeletePanel2, PANEL_OUT_X);
    // BTN_Delete1 left this panel at LIST_OUT_X. Parking it at PANEL_OUT_X makes the next
    // BTN_Delete bring it in from the usual place.
    ParkX(m_DeletePanel1);
}

}  // namespace gb::game
