/*
 * Reveals a line by turning elapsed time into a count of shown characters on the Text beside it.
 * show_text() restarts the time, Update() works the count out from the total so far, and finish()
 * shows the rest and calls the listeners. Both of the latter first check that the label still
 * holds the same line.
 */
#include "engine/ui/typewriter.h"

#include <limits>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/engine.h"
#include "engine/ui/text.h"

namespace gb {

Typewriter::Typewriter(float characters_per_second)
    : Component("Typewriter"), speed_(characters_per_second) {}

Text* Typewriter::text() const {
    return object().get_component<Text>();
}

void Typewriter::show_text(std::string line) {
    Text* label = text();
    if (!label) {
        log::error("typewriter on " + object().name() + " has no text to type into");
        return;
    }
    line_ = std::move(line);
    label->set_text(line_);
    label->set_max_visible_characters(0);
    elapsed_us_ = 0;
    typing_ = true;
}

Text* Typewriter::typed_text() const {
    Text* label = text();
    return label && label->text() == line_ ? label : nullptr;
}

void Typewriter::finish() {
    if (!typing_) return;
    // Cleared before the listeners run, so that one of them may call show_text() and its new line
    // keeps typing.
    typing_ = false;
    Text* label = typed_text();
    if (!label) return;  // the line was replaced before its end: nothing of it was finished
    label->set_max_visible_characters(-1);
    on_text_shown_.invoke();
}

void Typewriter::Update() {
    if (!typing_) return;
    Text* label = typed_text();
    if (!label) {
        typing_ = false;
        return;
    }
    const Clock& clock = engine().clock();
    elapsed_us_ += unscaled_ ? kFrameMicros : clock.scaled_delta_micros();
    // The small bias keeps whole numbers of characters from falling just short in floating point.
    const double typed = speed_ > 0.0f ? static_cast<double>(elapsed_us_) * 1e-6 * speed_ + 1e-9
                                       : std::numeric_limits<double>::infinity();
    if (typed >= static_cast<double>(label->character_count())) {
        finish();
        return;
    }
    // At 30 characters a second, 50000 microseconds give 1.5, shown as 1; the half is not lost,
    // since the next count starts from the total time. An infinite value has already finished
    // above and never reaches this cast.
    label->set_max_visible_characters(static_cast<int>(typed));
}

}  // namespace gb
