/*
 * Runs the covers as chains of fades and delayed calls, with no per-frame update. A move cover is
 * two fades queued together. A black message is a loop of delayed calls: each step types one
 * character, a finished page leads to the second page or to the closing fade, and the end gives
 * the joystick back and may advance the story. The message strings, the flag and the typed
 * position are shared by those steps, so they describe one message at a time.
 */
#include "game/title/load_manager.h"

#include "engine/core/utf8.h"
#include "engine/engine.h"
#include "engine/tween/fade.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "game/foundation/load_time.h"

namespace gb::game {
namespace {

constexpr float kSceneStartHold = 3.0f;
constexpr float kCoverFade = 0.5f;
constexpr float kBlackFade = 1.0f;
constexpr float kBlackTypingDelay = 1.0f;
constexpr float kBlackCloseDelay = 1.0f;
constexpr float kNextPageDelay = 1.5f;
constexpr float kNextPageTypingDelay = 2.0f;
constexpr float kFlashStep = 0.3f;
constexpr int kFlashFades = 5;  // opaque, clear, opaque, clear, opaque
constexpr float kFlashHold = 2.0f;
constexpr float kFlashFadeOut = 1.5f;
constexpr float kBackTitleDelay = 1.0f;

void Show(gb::CanvasGroup* cover, bool on) {
    if (cover) cover->object().set_active(on);
}

}  // namespace

LoadManager::LoadManager() : Component("LoadManager") {
    bind_method("Invoke_DispBLACKMessage", [this] { Invoke_DispBLACKMessage(); });
    bind_method("nextText", [this] { nextText(); });
    bind_method("MoveTitle", [this] { MoveTitle(); });
}

// The first seconds of the scene, while everything settles, are under the loading image.
void LoadManager::Awake() {
    Show(m_DispMoveImage, true);
    if (m_DispMoveImage) m_DispMoveImage->set_alpha(1.0f);
    // The delay comes before the fade, so the image is gone 3.0 + 0.5 = 3.5 s after waking.
    Fade(m_DispMoveImage, 0.0f, kCoverFade).delay(kSceneStartHold).on_complete([this] {
        Show(m_DispMoveImage, false);
    });
}

void LoadManager::Start() {
    if (m_Text_DispBlackImage) m_Text_DispBlackImage->set_text({});
    if (!m_FloatingJoystick) {
        if (gb::Object* found = engine().find("Floating Joystick"))
            m_FloatingJoystick = found->get_component_in_children<gb::Joystick>(true);
    }
    if (!m_FloatingJoystick)
        gb::log::warning("LoadManager found no \"Floating Joystick\" to hide under covers");
}

void LoadManager::PUB_DispMoveImage(float LoadTime, bool FlagLoad) {
    HideJoystick();
    // The hold is counted from the call and includes the fade in. With 2 s the cover is opaque at
    // 0.5 s, starts to clear at 2 s and is gone at 2.5 s.
    const float hold = FlagLoad ? GetLoadTime(Common::EN_KIND_LOADTIME::KIND_LOADTIME) : LoadTime;
    gb::CanvasGroup* cover = FlagLoad ? m_DispMoveImage : m_DispBlackImage;
    Show(cover, true);
    Fade(cover, 1.0f, kCoverFade);
    Fade(cover, 0.0f, kCoverFade).delay(hold).on_complete([this, cover] {
        Show(cover, false);
        ShowJoystick();
    });
}

void LoadManager::PUB_DispMoveImage(float LoadTime) {
    PUB_DispMoveImage(LoadTime, true);
}

void LoadManager::PUB_DispBLACKMessage(const std::string& StrMes1, bool FlagStoryMove,
                                       const std::string& StrMes2) {
    HideJoystick();
    DispBLACKMessage_STR = StrMes1;
    DispBLACKMessage_FlagStoryMove = FlagStoryMove;
    // The second page waits here until nextText takes it over.
    if (!StrMes2.empty()) DispBLACKMessage_STR2 = StrMes2;
    m_TypedBytes = 0;
    Show(m_DispBlackImage, true);
    Fade(m_DispBlackImage, 1.0f, kBlackFade).on_complete([this] {
        Invoke("Invoke_DispBLACKMessage", kBlackTypingDelay);
    });
}

// One typing step: the next character, or what follows a complete page.
void LoadManager::Invoke_DispBLACKMessage() {
    if (m_TypedBytes < DispBLACKMessage_STR.size()) {
        // Moves m_TypedBytes past one whole character, for example from 0 to 3 for a kana, so the
        // cut in ShowTyped never splits a UTF-8 sequence.
        gb::next_code_point(DispBLACKMessage_STR, m_TypedBytes);
        ShowTyped();
        Invoke("Invoke_DispBLACKMessage", WAITTIME_BLACKMESSAGE);
        return;
    }
    if (!DispBLACKMessage_STR2.empty()) {
        Invoke("nextText", kNextPageDelay);
        return;
    }
    Fade(m_DispBlackImage, 0.0f, kBlackFade).delay(kBlackCloseDelay).on_complete([this] {
        EndBLACKMessage();
    });
}

// Clearing the second page is what ends the loop: when this page is complete, the typing step
// finds nothing more to show and fades the cover out.
void LoadManager::nextText() {
    DispBLACKMessage_STR = DispBLACKMessage_STR2;
    DispBLACKMessage_STR2.clear();
    m_TypedBytes = 0;
    ShowTyped();
    Invoke("Invoke_DispBLACKMessage", kNextPageTypingDelay);
}

void LoadManager::EndBLACKMessage() {
    Show(m_DispBlackImage, false);
    ShowJoystick();
    // Blanks the text, because PUB_DispMoveImage shows the same black cover without a message.
    m_TypedBytes = 0;
    ShowTyped();
    if (!DispBLACKMessage_FlagStoryMove) return;
    // Cleared before the story advances, so that a black message started from within that call
    // keeps the flag it sets.
    DispBLACKMessage_FlagStoryMove = false;
    if (!m_StoryManager) {
        gb::log::warning("LoadManager has no story engine to advance after the black message");
        return;
    }
    m_StoryManager->call_required("PUB_StorySeq");
}

void LoadManager::ShowTyped() {
    if (m_Text_DispBlackImage) m_Text_DispBlackImage->set_text(DispBLACKMessage_STR.substr(0, m_TypedBytes));
}

void LoadManager::PUB_DispWHITEFlash() {
    HideJoystick();
    Show(m_DispWhiteImage, true);
    // The fades start at 0, 0.3, 0.6, 0.9 and 1.2 s, each as the one before it ends, and leave the
    // screen white at 1.5 s.
    for (int i = 0; i < kFlashFades; ++i) {
        const float alpha = i % 2 == 0 ? 1.0f : 0.0f;
        Fade(m_DispWhiteImage, alpha, kFlashStep).delay(static_cast<float>(i) * kFlashStep);
    }
    // Starts at 5 * 0.3 + 2 = 3.5 s and ends at 5 s, when the cover is switched off.
    Fade(m_DispWhiteImage, 0.0f, kFlashFadeOut)
        .delay(static_cast<float>(kFlashFades) * kFlashStep + kFlashHold)
        .on_complete([this] { Show(m_DispWhiteImage, false); });
}

void LoadManager::PUB_BackTitle() {
    HideJoystick();
    Show(m_DispMoveImage, true);
    Fade(m_DispMoveImage, 1.0f, kCoverFade);
    engine().save().flush();
    // The delay is longer than the 0.5 s fade, so the cover is opaque before the scene starts to
    // change.
    Invoke("MoveTitle", kBackTitleDelay);
}

void LoadManager::MoveTitle() {
    engine().load_scene_async("Title");
}

void LoadManager::HideJoystick() {
    if (!m_FloatingJoystick) return;
    m_FloatingJoystick->object().set_active(false);
    m_FloatingJoystick->reset();
}

void LoadManager::ShowJoystick() {
    if (m_FloatingJoystick) m_FloatingJoystick->object().set_active(true);
}

// A cover the scene lacks still keeps its time, so what waits on it still happens.
gb::TweenHandle LoadManager::Fade(gb::CanvasGroup* cover, float alpha, float seconds) {
    gb::TweenSystem& tweens = engine().tweens();
    // The wait gives back the same kind of handle, so callers chain delay and on_complete without
    // checking the cover.
    if (!cover) return tweens.wait(*this, seconds);
    return gb::fade(tweens, *this, *cover, alpha, seconds);
}

}  // namespace gb::game
