#pragma once
// The one speech bubble of the game: it grows open beside a speaker in the world, types its
// line, and follows the speaker on screen until it is closed. It also carries the floating
// name label of a person. Story scripts, townspeople, shops and the frog collector all speak
// through it.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace gb {
class LayoutElement;
class Object;
struct RectTransform;
class Text;
class Typewriter;
}  // namespace gb

namespace gb::game {

class MessageManager : public gb::Component {
public:
    static constexpr float UP_L_OrthographicSize = 3.0f;
    static constexpr float UP_OrthographicSize = 8.0f;
    static constexpr float OUT_SS_OrthographicSize = 20.0f;
    static constexpr gb::Vec2 BUBBLE_SIZE{400.0f, 200.0f};
    static constexpr float OPEN_TIME = 0.2f;
    static constexpr float CLOSE_TIME = 0.1f;
    static constexpr float NAME_RAISE = 2.0f;  // world units above the person
    static constexpr float ZOOM_TIME = 0.2f;
    static constexpr float ZOOM_TIME_SLOW = 2.0f;

    MessageManager();

    void Start() override;
    void FixedUpdate() override;

    // Opens the bubble at `tra` with the message-table text of `key` and `addText` after it.
    void PUB_MessageOn(const gb::Object* tra, std::string_view key, bool FlagMiller, bool FlagChangePos,
                       std::string_view addText);
    void PUB_MessageOff();
    // The name label with the string-table text of `name_key`, fixed above where `tra` stands now.
    void PUB_NameOn(const gb::Object* tra, std::string_view name_key);
    void PUB_NameOff();
    // Rescales the bubble for a camera zoom.
    void PUB_ChangeMessageSize(bool flag, float orthographicSize, bool flagUpTimeChange);

    bool PUB_IsOpen() const { return m_MessageOn; }
    // The line being shown (all of it, typed or not).
    const std::string& PUB_Line() const { return line_; }
    // Whether the line is on screen and typed to its end.
    bool PUB_IsTyped() const;

    // Scene links.
    gb::LayoutElement* m_Layout = nullptr;
    gb::Object* m_MesWind = nullptr;
    gb::Text* m_Text = nullptr;
    gb::Typewriter* m_TextAnimatorPlayer = nullptr;  // found at start on the text's object
    gb::Object* m_NameWind = nullptr;
    gb::Text* m_NameText = nullptr;

    // State.
    bool m_FlagMiller = false;
    bool m_FlagChangePos = false;
    const gb::Object* m_Tra = nullptr;
    gb::Vec2 m_size = BUBBLE_SIZE;
    gb::Vec2 m_Originpivot{};
    gb::Vec3 m_OriginScale{1.0f, 1.0f, 1.0f};
    gb::Vec3 m_NamePos{};
    bool m_MessageOn = false;
    bool m_NameOn = false;

private:
    void Follow();
    float SideOf(float speaker_x, bool mirrored) const;
    float Overhang(const gb::RectTransform& rect, float speaker_x, bool mirrored) const;
    void PlaceAt(gb::Object& ui, gb::Vec3 world) const;
    void KillSizeTweens();
    void TweenSize(gb::Vec2 size, float seconds, std::function<void()> done);

    std::string line_;
};

}  // namespace gb::game
