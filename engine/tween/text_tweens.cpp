// The text tweens: counting numbers and typing text, written through a text setter.
#include "engine/tween/text_tweens.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/tween/tween_system.h"

namespace gb {
namespace {

// Counts from one integer to another; the text is written only when the number changes.
class CounterDriver final : public TweenDriver {
public:
    CounterDriver(int64_t from, int64_t to, TextSetter set) : from_(from), to_(to), set_(std::move(set)) {}

    void begin() override {}

    void apply(float p) override {
        const int64_t value = p >= 1.0f ? to_ : between(p);
        if (shown_ && value == last_) return;
        shown_ = true;
        last_ = value;
        format_thousands(value, text_);
        set_(text_);
    }

private:
    // Interpolated in double and kept between the ends, so no integer can overflow.
    int64_t between(float p) const {
        const double a = static_cast<double>(from_);
        const double b = static_cast<double>(to_);
        const double v = std::clamp(a + (b - a) * static_cast<double>(p), std::min(a, b), std::max(a, b));
        return std::clamp<int64_t>(std::llround(v), std::min(from_, to_), std::max(from_, to_));
    }

    int64_t from_;
    int64_t to_;
    TextSetter set_;
    std::string text_;
    int64_t last_ = 0;
    bool shown_ = false;
};

// Bytes of the UTF-8 sequence starting with lead; 1 for a byte no sequence starts with.
size_t sequence_length(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0 && lead < 0xF0) return 3;
    if (lead >= 0xC0 && lead < 0xE0) return 2;
    return 1;
}

// The byte offset after each code point. A malformed sequence ends at its first
// stray byte, so a damaged text still types out whole instead of failing.
std::vector<size_t> code_point_ends(const std::string& text) {
    std::vector<size_t> ends;
    size_t at = 0;
    while (at < text.size()) {
        const size_t want = sequence_length(static_cast<unsigned char>(text[at]));
        size_t next = at + 1;
        while (next < text.size() && next - at < want &&
               (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) {
            ++next;
        }
        ends.push_back(next);
        at = next;
    }
    return ends;
}

// Reveals the text code point by code point; code point k shows once progress reaches k / count.
class TypingDriver final : public TweenDriver {
public:
    TypingDriver(std::string text, TextSetter set)
        : text_(std::move(text)), ends_(code_point_ends(text_)), set_(std::move(set)) {}

    void begin() override {}

    void apply(float p) override {
        const size_t total = ends_.size();
        const size_t count =
            p >= 1.0f
                ? total
                : std::min(total, static_cast<size_t>(static_cast<double>(p) * static_cast<double>(total)));
        if (shown_ && count == last_) return;
        shown_ = true;
        last_ = count;
        shown_text_.assign(text_, 0, count == 0 ? 0 : ends_[count - 1]);
        set_(shown_text_);
    }

private:
    std::string text_;
    std::vector<size_t> ends_;
    TextSetter set_;
    std::string shown_text_;
    size_t last_ = 0;
    bool shown_ = false;
};

}  // namespace

void format_thousands(int64_t value, std::string& out) {
    // The magnitude is taken unsigned so that the most negative value formats too.
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    char digits[32];
    size_t n = 0;
    int in_group = 0;
    do {
        if (in_group == 3) {
            digits[n++] = ',';
            in_group = 0;
        }
        digits[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
        ++in_group;
    } while (magnitude > 0);
    out.clear();
    if (value < 0) out.push_back('-');
    while (n > 0)
        out.push_back(digits[--n]);
}

std::string format_thousands(int64_t value) {
    std::string out;
    format_thousands(value, out);
    return out;
}

TweenHandle TweenSystem::count(TweenOwner owner, const void* target, int64_t from, int64_t to,
                               TextSetter set_text, float duration) {
    if (!set_text) {
        log::warning("counting tween without a text setter ignored");
        return {};
    }
    return add(std::move(owner), target, std::make_unique<CounterDriver>(from, to, std::move(set_text)),
               duration);
}

TweenHandle TweenSystem::type_text(TweenOwner owner, const void* target, std::string text,
                                   TextSetter set_text, float duration) {
    if (!set_text) {
        log::warning("typing tween without a text setter ignored");
        return {};
    }
    return add(std::move(owner), target, std::make_unique<TypingDriver>(std::move(text), std::move(set_text)),
               duration);
}

}  // namespace gb
