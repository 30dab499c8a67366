/*
 * Turns the text of a sprite sheet into frames and animations in one pass over its lines, then
 * ties the animations to their frames. A SheetReader feeds each line to read_line, which treats it
 * as a pixel row while a frame is open and as a directive otherwise. A frame is built in frame_
 * and joins the sheet only when a blank line or the end of the text closes it. Frame names used by
 * animations wait in animations_ until the last line is read. Errors collect in the result and
 * reading goes on.
 */
#include "engine/render/sprite_sheet_parser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <type_traits>

#include "engine/core/real_from_chars.h"

namespace gb {
namespace {

std::vector<std::string_view> split_words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Drops the '\r' of CRLF line ends and turns a line of blanks into an empty one, which then closes
// a frame. Blanks at the start stay, and read_row reports them.
std::string_view trim_right(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
        line.remove_suffix(1);
    return line;
}

bool is_name(std::string_view word) {
    if (word.empty()) return false;
    return std::all_of(word.begin(), word.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

template <typename T>
std::optional<T> parse_number(std::string_view word) {
    T value{};
    const char* first = word.data();
    // std::from_chars accepts no leading '+', so it is stepped over here: '+8' reads as 8.
    if (!word.empty() && word.front() == '+') ++first;
    auto [end, error] = number_from_chars(first, word.data() + word.size(), value);
    // The whole word must be used up: '8px' stops at 'p' and is refused instead of reading as 8.
    if (error != std::errc{} || end != word.data() + word.size() || first == end) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

std::string quoted(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out.push_back('\'');
    out.append(text);
    out.push_back('\'');
    return out;
}

// Reads one sheet; members hold the state that spans lines.
class SheetReader {
public:
    SheetReader(std::string_view file, std::string_view sheet_name) : file_(file) {
        result_.sheet.name = std::string(sheet_name);
    }

    SheetParseResult read(std::string_view text) && {
        // A UTF-8 byte order mark would otherwise become part of the first line's first word.
        if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
        int line_number = 0;
        for (size_t start = 0; start <= text.size();) {
            const size_t end = text.find('\n', start);
            const size_t length = (end == std::string_view::npos ? text.size() : end) - start;
            read_line(trim_right(text.substr(start, length)), ++line_number);
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
        // The last frame may have no blank line after it. It must be closed before names are
        // resolved, or animations that use it would report it missing.
        finish_frame();
        resolve_animation_frames();
        return std::move(result_);
    }

private:
    // The frame being read, with its header's line number for problems found only at its end. Once
    // broken is set, the remaining rows are still consumed without a message, so they are not
    // mistaken for directives.
    struct PendingFrame {
        SpriteFrame frame;
        int line = 0;
        bool has_pivot = false;
        bool broken = false;
    };
    struct PendingAnimation {
        std::vector<std::string> local_frames;
        int line = 0;
    };

    std::string file_;
    SheetParseResult result_;
    std::optional<PendingFrame> frame_;
    std::vector<PendingAnimation> animations_;  // parallel to result_.sheet.animations
    // True from the start of an anim line until all of it is accepted. Each early return leaves it
    // set, and the events that follow are then skipped.
    bool last_animation_broken_ = false;
    bool has_animation_ = false;

    void error(int line, std::string message) { result_.errors.push_back({file_, line, std::move(message)}); }

    void read_line(std::string_view line, int number) {
        // An open frame takes each non-empty line as a row, even one starting with ';' or 'anim',
        // so comments and directives work again only after a blank line.
        if (frame_) {
            if (!line.empty()) return read_row(line, number);
            finish_frame();
            return;
        }
        if (line.empty() || line.front() == ';') return;
        const std::vector<std::string_view> words = split_words(line);
        if (words[0] == "frame") return read_frame_header(words, number);
        if (words[0] == "anim") return read_animation(words, number);
        if (words[0] == "event") return read_event(words, number);
        error(number, "unknown directive " + quoted(words[0]) + " (expected frame, anim or event)");
    }

    void read_frame_header(const std::vector<std::string_view>& words, int number) {
        // Opened before any check, so that the rows below a bad header still have a frame to
        // swallow them.
        frame_.emplace();
        frame_->line = number;
        if (words.size() < 2 || !is_name(words[1])) {
            error(number, "a frame needs a name of letters, digits, '_' or '-'");
            frame_->broken = true;
            return;
        }
        frame_->frame.name = std::string(words[1]);
        // Only accepted frames are in the sheet, so a name whose earlier frame was broken is not a
        // duplicate. The options are still read, to report a problem there too.
        if (result_.sheet.find_frame(words[1])) {
            error(number, "duplicate frame name " + quoted(words[1]));
            frame_->broken = true;
        }
        for (size_t i = 2; i < words.size();) {
            // 'frame idle pivot 8 20' has 5 words and i is 2, so i + 2 = 4 is the last index. With
            // one number fewer the test fails and the missing-numbers branch below reports it.
            if (words[i] == "pivot" && i + 2 < words.size()) {
                const auto x = parse_number<float>(words[i + 1]);
                const auto y = parse_number<float>(words[i + 2]);
                if (!x || !y) return bad_frame(number, "pivot needs two numbers, as in 'pivot 8 20'");
                frame_->frame.pivot = {*x, *y};
                frame_->has_pivot = true;
                i += 3;
            } else if (words[i] == "slice" && i + 4 < words.size()) {
                std::optional<int> borders[4];
                for (size_t k = 0; k < 4; ++k)
                    borders[k] = parse_number<int>(words[i + 1 + k]);
                for (const auto& border : borders)
                    if (!border || *border < 0)
                        return bad_frame(
                            number, "slice needs four whole numbers of zero or more: left top right bottom");
                frame_->frame.slice = NineSlice{*borders[0], *borders[1], *borders[2], *borders[3]};
                i += 5;
            } else if (words[i] == "pivot" || words[i] == "slice") {
                return bad_frame(number, quoted(words[i]) + " is missing its numbers");
            } else {
                return bad_frame(number,
                                 "unknown frame option " + quoted(words[i]) + " (expected pivot or slice)");
            }
        }
    }

    void bad_frame(int number, std::string message) {
        error(number, std::move(message));
        frame_->broken = true;
    }

    void read_row(std::string_view row, int number) {
        SpriteFrame& frame = frame_->frame;
        if (frame_->broken) return;
        // The first row sets the width while height is still 0, one pixel per character; later
        // rows must match it.
        if (frame.height > 0 && static_cast<int>(row.size()) != frame.width) {
            return bad_frame(number, "ragged rows in frame " + quoted(frame.name) + ": this row is " +
                                         std::to_string(row.size()) + " pixels wide, the first is " +
                                         std::to_string(frame.width));
        }
        frame.width = static_cast<int>(row.size());
        for (size_t column = 0; column < row.size(); ++column) {
            const auto colour = palette_colour(row[column]);
            if (!colour) return bad_frame(number, unknown_colour_message(row[column], column));
            frame.pixels.push_back(*colour);
        }
        // Counted only when the whole row is good. A bad character leaves some pixels behind, but
        // the frame is then broken and finish_frame discards it.
        ++frame.height;
    }

    static std::string unknown_colour_message(char symbol, size_t column) {
        const std::string where = " at column " + std::to_string(column + 1);
        if (symbol == ' ' || symbol == '\t')
            return "space inside a frame's rows" + where + " (a frame ends at a blank line)";
        const auto byte = static_cast<unsigned char>(symbol);
        if (byte < 0x20 || byte >= 0x7F)
            return "unknown colour character (byte " + std::to_string(byte) + ")" + where;
        return "unknown colour character " + quoted(std::string(1, symbol)) + where;
    }

    // Does nothing when no frame is open. frame_ is cleared before the checks, so whichever way
    // this returns, the next line is read as a directive.
    void finish_frame() {
        if (!frame_) return;
        PendingFrame pending = std::move(*frame_);
        frame_.reset();
        if (pending.broken) return;
        SpriteFrame& frame = pending.frame;
        if (frame.height == 0) return error(pending.line, "frame " + quoted(frame.name) + " has no rows");
        // Borders may fill the frame exactly, leaving no middle: 3 + 3 fits a width of 6 but not
        // of 5.
        if (frame.slice && (frame.slice->left + frame.slice->right > frame.width ||
                            frame.slice->top + frame.slice->bottom > frame.height)) {
            return error(pending.line, "slice borders of frame " + quoted(frame.name) +
                                           " are larger than its " + std::to_string(frame.width) + " x " +
                                           std::to_string(frame.height) + " pixels");
        }
        // The default pivot is the centre, known only now that the rows are counted: 15 x 20
        // pixels give (7.5, 10).
        if (!pending.has_pivot)
            frame.pivot = {static_cast<float>(frame.width) * 0.5f, static_cast<float>(frame.height) * 0.5f};
        result_.sheet.frames.push_back(std::move(frame));
    }

    // anim NAME time SECONDS loop|once frames F1 F2 ...
    void read_animation(const std::vector<std::string_view>& words, int number) {
        last_animation_broken_ = true;
        has_animation_ = true;
        if (words.size() < 2 || !is_name(words[1]))
            return error(number, "an animation needs a name of letters, digits, '_' or '-'");
        if (result_.sheet.find_animation(words[1]))
            return error(number, "duplicate animation name " + quoted(words[1]));
        SpriteAnimation animation;
        animation.name = std::string(words[1]);
        std::optional<float> time;
        std::optional<bool> loop;
        PendingAnimation pending{{}, number};
        size_t i = 2;
        // Options may come in either order, and a repeated one replaces the earlier. 'frames' ends
        // them: each word after it is a frame name, even 'loop'.
        for (; i < words.size() && words[i] != "frames"; ++i) {
            if (words[i] == "time" && i + 1 < words.size()) {
                time = parse_number<float>(words[++i]);
                if (!time || *time <= 0.0f) return error(number, "time needs a number of seconds above zero");
            } else if (words[i] == "loop" || words[i] == "once") {
                loop = words[i] == "loop";
            } else {
                return error(number, "unknown animation option " + quoted(words[i]) +
                                         " (expected time, loop, once or frames)");
            }
        }
        if (!time) return error(number, "animation " + quoted(animation.name) + " needs 'time SECONDS'");
        if (!loop) return error(number, "animation " + quoted(animation.name) + " needs 'loop' or 'once'");
        // Steps over 'frames' itself. If that word was absent, i is already at the end, nothing is
        // collected and the empty list is reported below.
        for (++i; i < words.size(); ++i) {
            if (!is_name(words[i])) return error(number, "bad frame name " + quoted(words[i]));
            pending.local_frames.emplace_back(words[i]);
        }
        if (pending.local_frames.empty())
            return error(number, "animation " + quoted(animation.name) +
                                     " needs 'frames' and at least one frame name");
        animation.frame_time = *time;
        animation.loop = *loop;
        // Both lists grow together, so one index serves both in resolve_animation_frames, and
        // back() names the same animation in read_event.
        result_.sheet.animations.push_back(std::move(animation));
        animations_.push_back(std::move(pending));
        last_animation_broken_ = false;
    }

    // event FRAME_INDEX METHOD [INT], for the animation just above
    void read_event(const std::vector<std::string_view>& words, int number) {
        if (!has_animation_) return error(number, "an event must follow the animation it belongs to");
        if (last_animation_broken_) return;  // its animation was already reported
        if (words.size() < 3 || words.size() > 4)
            return error(number, "an event reads 'event FRAME_INDEX METHOD [WHOLE_NUMBER]'");
        SpriteAnimation& animation = result_.sheet.animations.back();
        const auto frame = parse_number<int>(words[1]);
        // Counts the pending names, since animation.frames stays empty until the whole text is
        // read. An accepted animation has at least one, so the range in the message is at least 0
        // to 0.
        const int frame_count = static_cast<int>(animations_.back().local_frames.size());
        if (!frame || *frame < 0 || *frame >= frame_count) {
            return error(number, "event frame " + quoted(words[1]) + " is not an index of animation " +
                                     quoted(animation.name) + " (0 to " + std::to_string(frame_count - 1) +
                                     ")");
        }
        if (!is_name(words[2])) return error(number, "bad event method name " + quoted(words[2]));
        AnimationEvent event{*frame, std::string(words[2]), std::nullopt};
        if (words.size() == 4) {
            event.argument = parse_number<int>(words[3]);
            if (!event.argument)
                return error(number, "event argument " + quoted(words[3]) + " is not a whole number");
        }
        auto& events = animation.events;
        // Lands after events of the same frame, so those keep their file order: a new 2 added to
        // 0, 2, 4 goes between 2 and 4.
        auto at = std::upper_bound(events.begin(), events.end(), event.frame,
                                   [](int value, const AnimationEvent& e) { return value < e.frame; });
        events.insert(at, std::move(event));
    }

    // Frames may be declared after the animations that use them.
    void resolve_animation_frames() {
        for (size_t a = 0; a < animations_.size(); ++a) {
            SpriteAnimation& animation = result_.sheet.animations[a];
            for (const std::string& local : animations_[a].local_frames) {
                // A frame dropped as broken counts as missing here too. The name is stored
                // regardless, but the error already makes ok() false.
                if (!result_.sheet.find_frame(local)) {
                    error(animations_[a].line,
                          "animation " + quoted(animation.name) + " names a missing frame " + quoted(local));
                }
                // Sheet 'hero/hair' and local name 'idle' give 'hero/hair/idle'.
                animation.frames.push_back(result_.sheet.name + "/" + local);
            }
        }
    }
};

}  // namespace

// After errors the returned sheet may still hold the parts that were accepted, so check ok()
// before using it.
SheetParseResult parse_sprite_sheet(std::string_view text, std::string_view file,
                                    std::string_view sheet_name) {
    return SheetReader(file, sheet_name).read(text);
}

}  // namespace gb
