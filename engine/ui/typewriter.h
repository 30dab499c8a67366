#pragma once
// Types a line into the text on its object, one character (code point) at a time, and tells
// its listeners once when the line is complete. A new line cuts off the one being typed,
// which then never reports; so does a line that someone else replaced in the text, since
// the end belongs to the line on screen. By default it types in real time, so a line
// still completes while the game's time scale is 0.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/ui/ui_event.h"

namespace gb {

class Text;

class Typewriter : public Component {
public:
    explicit Typewriter(float characters_per_second = 30.0f);

    float characters_per_second() const { return speed_; }
    // Zero or less types a line at once (it still reports on the next update).
    void set_characters_per_second(float speed) { speed_ = speed; }
    bool uses_unscaled_time() const { return unscaled_; }
    void set_uses_unscaled_time(bool on) { unscaled_ = on; }

    // Puts the line into the text, nothing of it shown yet, and starts typing.
    void show_text(std::string line);
    bool is_typing() const { return typing_; }
    // Shows the rest of the line now and reports its end.
    void finish();

    UiEvent& on_text_shown() { return on_text_shown_; }

    void Update() override;

private:
    Text* text() const;
    // The text on the object, while it still shows the line being typed.
    Text* typed_text() const;

    float speed_;
    bool unscaled_ = true;
    bool typing_ = false;
    std::string line_;
    int64_t elapsed_us_ = 0;
    UiEvent on_text_shown_;
};

}  // namespace gb
