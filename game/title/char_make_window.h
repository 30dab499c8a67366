#pragma once
// The title's appearance window: the player picks the hero's hair, face and body from three
// lists while a preview shows the choice. The choice is stored in three global keys when the
// player confirms.
#include <array>
#include <vector>

#include "engine/core/component.h"
#include "game/title/window_slide.h"

namespace gb {
class Button;
class CanvasGroup;
class Image;
class Object;
class Text;
class WindowControl;
}  // namespace gb

namespace gb::game {

class CharMakeWindow : public gb::Component, public WindowSlide {
public:
    static constexpr int LIST_NUM = 3;
    static constexpr gb::Color TAB_ON_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr gb::Color TAB_OFF_COLOR{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr float SKIN_FADE_TIME = 0.3f;
    static constexpr float SKIN_FADE_DELAY = 0.5f;

    CharMakeWindow();

    void Awake() override;

    void PUB_Open();
    void PUB_Close() {}
    void BTN_TabChange(int i);
    void BTN_SelectHair(int i);
    void BTN_SelectFace(int i);
    void BTN_SelectBody(int i);
    void BTN_Complete();

    // Scene links. The preview is drawn with UI images.
    gb::WindowControl* m_Window = nullptr;
    gb::Text* m_Title = nullptr;
    gb::Text* m_Ok = nullptr;
    gb::Object* m_Char = nullptr;
    gb::Image* m_Hair = nullptr;
    gb::Image* m_Face = nullptr;
    gb::Image* m_Body = nullptr;
    gb::Image* m_RightArm = nullptr;
    gb::Image* m_LeftArm = nullptr;
    gb::Image* m_RightLeg = nullptr;
    gb::Image* m_LeftLeg = nullptr;
    std::vector<gb::Object*> m_BackHairs;  // by EN_BACK_HAIR_TYPE
    std::array<gb::Object*, LIST_NUM> m_Lists{};
    std::array<gb::Image*, LIST_NUM> m_TabImgs{};
    std::vector<gb::Object*> m_LockHairs, m_LockFaces, m_LockBodys;
    std::vector<gb::Button*> m_LockHairBtns, m_LockFaceBtns, m_LockBodyBtns;
    gb::CanvasGroup* m_SkinCan = nullptr;
    // Each list's marks of the chosen option, one per option: only the chosen one shows.
    std::array<std::vector<gb::Object*>, LIST_NUM> m_ChosenMarks;

    // State.
    int m_HairIdx = 0;
    int m_FaceIdx = 0;
    int m_BodyIdx = 0;
    bool m_open = false;

    enum ListIdx { HAIR_LIST = 0, FACE_LIST = 1, BODY_LIST = 2 };

private:
    void FadeSkin(float alpha, float delay);
    void MarkChosen(ListIdx list, int i);
    void DressArms();
};

}  // namespace gb::game
