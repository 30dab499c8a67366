// Renders sprites to PNG for review, at a whole-number scale.
//   gb_render_sheet SHEET.sprites OUT.png [--frame NAME] [options]
//       every frame of the sheet in a grid with its name, or only the named frame
//   gb_render_sheet --compose OUT.png --sprites DIR --size W H [options] SPRITE@X,Y ...
//       sprites from the library at DIR, each with its pivot at X,Y, drawn in order (back to front)
// Options: --scale N (1 to 64), --bg checker|none|RRGGBB, --font GLYPHS.hex
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/bitmap_font.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_sheet_parser.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

using gb::Rgba;

constexpr int kMaxScale = 64;
// render_sheet() uses this as an area rather than a side limit: its pixel budget is a quarter of
// the square, 16384 * 16384 / 4 = 67,108,864.
constexpr int kMaxImageSide = 16384;
constexpr int kMargin = 6;
constexpr int kRowWidth = 960;
constexpr Rgba kPage{0x30, 0x30, 0x30, 255};
constexpr Rgba kLabel{0xff, 0xff, 0xff, 255};

// Pixels lie row by row from the top left with no padding, so pixel (x, y) sits at y * width + x.
// write_png() hands the buffer over as it is and depends on this layout.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;
    Image(int w, int h, Rgba fill)
        : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h), fill) {}
    void set(int x, int y, Rgba colour) {
        // Writes outside the image are dropped, which lets a composition place a sprite partly or
        // wholly past an edge without draw_frame() having to clip.
        if (x >= 0 && y >= 0 && x < width && y < height) pixels[static_cast<size_t>(y * width + x)] = colour;
    }
};

struct Background {
    enum class Kind { Checker, None, Solid } kind = Kind::Checker;
    Rgba solid;
    // The coordinates count from the corner of the filled area, in output pixels. The checker
    // squares therefore stay 8 pixels wide at every --scale: (7, 0) is light, and (8, 0) gives 1 +
    // 0, which is odd, so dark.
    Rgba at(int x, int y) const {
        if (kind == Kind::None) return {};
        if (kind == Kind::Solid) return solid;
        const bool light = ((x / 8) + (y / 8)) % 2 == 0;  // review-only greys, clearly not art
        return light ? Rgba{0x9a, 0x9a, 0x9a, 255} : Rgba{0x80, 0x80, 0x80, 255};
    }
};

struct Options {
    int scale = 1;
    Background background;
    std::string font = GB_DEFAULT_FONT;
    // Unset means the whole sheet goes into a grid; set means one picture of that frame without a
    // label.
    std::optional<std::string> frame;
    std::string sprites_dir;
    // Zero means --size was not given, since parse_options() refuses anything below 1.
    // render_composition() relies on this and tests only the width, because both are set together.
    int width = 0;
    int height = 0;
    std::vector<std::string> placements;
    // The meaning depends on the mode: SHEET then OUT for a sheet, OUT followed by the SPRITE@X,Y
    // placements with --compose.
    std::vector<std::string> positional;
    bool compose = false;
};

int fail(const std::string& message) {
    std::cerr << "gb_render_sheet: " << message << "\n";
    return 2;
}

// The whole text must be a decimal number. "-4" gives -4, while "4x", "+4", an empty text or a
// value too large for int gives nullopt, because from_chars must report no error and stop exactly
// at the end.
std::optional<int> parse_int(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<Background> parse_background(std::string_view text) {
    if (text == "checker") return Background{};
    if (text == "none") return Background{Background::Kind::None, {}};
    unsigned rgb = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rgb, 16);
    // The length test is needed besides the parse, as from_chars would also accept shorter hex
    // such as "fff".
    if (text.size() != 6 || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    // Each cast keeps the low byte only. For "ff8000" the shifts give 0xff, 0xff80 and 0xff8000,
    // which become 0xff, 0x80 and 0x00.
    return Background{
        Background::Kind::Solid,
        {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), 255}};
}

// Reads the options; a message when they are wrong.
std::optional<std::string> parse_options(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument and moves i past it, so the loop doesn't see it again as an
        // option or a positional. Whatever follows is taken, even text starting with "--"; nullopt
        // means the arguments ran out.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        if (arg == "--compose") {
            options.compose = true;
        } else if (arg == "--scale") {
            const auto text = value();
            const auto scale = text ? parse_int(*text) : std::nullopt;
            if (!scale || *scale < 1 || *scale > kMaxScale)
                return "--scale needs a whole number from 1 to 64";
            options.scale = *scale;
        } else if (arg == "--bg") {
            const auto text = value();
            const auto background = text ? parse_background(*text) : std::nullopt;
            if (!background) return "--bg needs checker, none or a colour as RRGGBB";
            options.background = *background;
        } else if (arg == "--font" || arg == "--frame" || arg == "--sprites") {
            // The three text options share one branch: the conditional below picks the string to
            // assign to. frame is an optional, so emplace() first makes an empty string in it, and
            // only when --frame was the option given.
            const auto text = value();
            if (!text) return arg + " needs a value";
            (arg == "--font"      ? options.font
             : arg == "--sprites" ? options.sprites_dir
                                  : options.frame.emplace()) = *text;
        } else if (arg == "--size") {
            // Two separate statements fix the order, so the first argument after --size is the
            // width and the second the height.
            const auto w = value();
            const auto h = value();
            const auto width = w ? parse_int(*w) : std::nullopt;
            const auto height = h ? parse_int(*h) : std::nullopt;
            if (!width || !height || *width < 1 || *height < 1 || *width > 4096 || *height > 4096)
                return "--size needs a width and a height from 1 to 4096";
            options.width = *width;
            options.height = *height;
        } else if (arg.size() > 2 && arg.rfind("--", 0) == 0) {
            return "unknown option " + arg;
        } else {
            options.positional.push_back(arg);
        }
    }
    return std::nullopt;
}

// Enlarges by repeating pixels: each output pixel is divided back to its source, so at scale 3
// columns 0 to 2 show source column 0 and columns 3 to 5 show column 1. left and top are output
// pixels, already scaled.
void draw_frame(Image& image, const gb::SpriteFrame& frame, int left, int top, int scale) {
    for (int y = 0; y < frame.height * scale; ++y)
        for (int x = 0; x < frame.width * scale; ++x) {
            const Rgba colour = frame.pixel(x / scale, y / scale);
            // Fully transparent pixels are skipped so that what was drawn before shows through.
            // Any other alpha replaces the pixel outright, with no blending.
            if (colour.a != 0) image.set(left + x, top + y, colour);
        }
}

void fill_background(Image& image, const Background& background, int left, int top, int width, int height) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.set(left + x, top + y, background.at(x, y));
}

// Adds up the same glyph widths by which draw_text() advances, so the cell width reserved in
// render_grid() matches the name as drawn.
int text_width(const gb::BitmapFont& font, std::string_view text) {
    int width = 0;
    for (char32_t c : gb::decode_utf8(text))
        width += font.glyph(c).width;
    return width;
}

void draw_text(Image& image, const gb::BitmapFont& font, std::string_view text, int left, int top) {
    for (char32_t c : gb::decode_utf8(text)) {
        const gb::Glyph& glyph = font.glyph(c);
        for (int y = 0; y < gb::BitmapFont::kHeight; ++y)
            for (int x = 0; x < glyph.width; ++x)
                if (glyph.pixel(x, y)) image.set(left + x, top + y, kLabel);
        left += glyph.width;
    }
}

bool write_png(const Image& image, const std::string& path) {
    // The 4 is the channel count and width * 4 the bytes per row, so Rgba has to be four packed
    // bytes in red, green, blue, alpha order. stb returns 0 on failure.
    return stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4) !=
           0;
}

// nullopt means the file could not be opened; an empty file gives an empty string instead. Binary
// mode keeps line endings as they are.
std::optional<std::string> read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// One frame's place on the page, with its size covering both the scaled sprite and the label. The
// frame is borrowed from the parsed sheet, which must outlive the cell.
struct Cell {
    const gb::SpriteFrame* frame;
    int x = 0, y = 0, width = 0, height = 0;
};

// Frames flow left to right in rows, each above its name.
Image render_grid(const std::vector<const gb::SpriteFrame*>& frames, const Options& options,
                  const gb::BitmapFont* font) {
    // The extra 2 is the gap between sprite and name; it must match the + 2 where the name is
    // drawn below. A null font drops both the names and their space.
    const int label_height = font ? gb::BitmapFont::kHeight + 2 : 0;
    std::vector<Cell> cells;
    // Layout runs first and painting second, because the page size is known only once every cell
    // has its place.
    int x = kMargin, y = kMargin, row_height = 0, page_width = 0;
    for (const gb::SpriteFrame* frame : frames) {
        const int label = font ? text_width(*font, frame->name) : 0;
        Cell cell{frame, 0, 0, std::max(frame->width * options.scale, label),
                  frame->height * options.scale + label_height};
        // The first cell of a row never wraps, so a frame wider than kRowWidth gets a row of its
        // own and widens the page. With two cells 500 wide, the first leaves x at 6 + 500 + 6 =
        // 512, and 512 + 500 exceeds 960, so the second starts a new row.
        if (x > kMargin && x + cell.width > kRowWidth) {
            x = kMargin;
            y += row_height + kMargin;
            row_height = 0;
        }
        cell.x = x;
        cell.y = y;
        x += cell.width + kMargin;
        row_height = std::max(row_height, cell.height);
        // x already includes the margin after the cell, so the widest row brings its right margin
        // with it.
        page_width = std::max(page_width, x);
        cells.push_back(cell);
    }
    // y is still the top of the last row, whose height has not been added yet.
    Image image(page_width, y + row_height + kMargin, kPage);
    for (const Cell& cell : cells) {
        const int sprite_width = cell.frame->width * options.scale,
                  sprite_height = cell.frame->height * options.scale;
        // Only the sprite's own area gets the chosen background; the name below stands on the page
        // colour.
        fill_background(image, options.background, cell.x, cell.y, sprite_width, sprite_height);
        draw_frame(image, *cell.frame, cell.x, cell.y, options.scale);
        if (font) draw_text(image, *font, cell.frame->name, cell.x, cell.y + sprite_height + 2);
    }
    return image;
}

int render_sheet(const Options& options) {
    if (options.positional.size() != 2)
        return fail("usage: gb_render_sheet SHEET.sprites OUT.png [--frame NAME] [--scale N]");
    const std::string& source = options.positional[0];
    const auto text = read_file(source);
    if (!text) return fail("cannot read " + source);
    const auto parsed = gb::parse_sprite_sheet(*text, source, std::filesystem::path(source).stem().string());
    for (const gb::SheetError& error : parsed.errors)
        std::cerr << error.to_string() << "\n";
    // Errors in the sheet's content end with 1, whereas fail() returns 2.
    if (!parsed.ok()) return 1;
    // These point into parsed.sheet.frames, so parsed must stay alive and unchanged until the
    // picture is drawn.
    std::vector<const gb::SpriteFrame*> frames;
    for (const gb::SpriteFrame& frame : parsed.sheet.frames)
        if (!options.frame || frame.name == *options.frame) frames.push_back(&frame);
    if (frames.empty())
        return fail(options.frame ? "no frame named " + *options.frame : source + " has no frames");
    long long estimated = 0;
    for (const auto* frame : frames)
        estimated += static_cast<long long>(frame->width) * frame->height;
    // Checked before any image is allocated, in long long so that the products don't overflow int.
    // A 64 by 64 frame at scale 64 counts 4096 * 4096 = 16,777,216 pixels: four of them just meet
    // the limit, a fifth exceeds it. Margins and names are not counted.
    if (estimated * options.scale * options.scale > static_cast<long long>(kMaxImageSide) * kMaxImageSide / 4)
        return fail("the picture would be too large; lower --scale or pick one --frame");
    gb::BitmapFont font;
    // A single frame is drawn without its name, so the font is loaded only for the grid. An
    // unreadable font is no failure: the grid is drawn without names.
    if (const auto glyphs = read_file(options.font); glyphs && !options.frame) {
        font.load_hex(*glyphs);
    } else if (!options.frame) {
        std::cerr << "gb_render_sheet: cannot read the font " << options.font << "; drawing no names\n";
    }
    const bool labels = font.glyph_count() > 0;
    // The lambda is called on the spot to build the single picture, sized exactly to the scaled
    // frame. If several frames share the name, the first one is used.
    const Image image = options.frame ? [&] {
        Image single(frames[0]->width * options.scale, frames[0]->height * options.scale, {});
        fill_background(single, options.background, 0, 0, single.width, single.height);
        draw_frame(single, *frames[0], 0, 0, options.scale);
        return single;
    }()
                                      : render_grid(frames, options, labels ? &font : nullptr);
    if (!write_png(image, options.positional[1])) return fail("cannot write " + options.positional[1]);
    return 0;
}

int render_composition(const Options& options) {
    if (options.positional.size() < 2 || options.sprites_dir.empty() || options.width == 0)
        return fail("usage: gb_render_sheet --compose OUT.png --sprites DIR --size W H SPRITE@X,Y ...");
    gb::SpriteLibrary library;
    if (!library.load_folder(options.sprites_dir).ok()) return 1;
    // --size counts sprite pixels, so 160 by 90 at scale 4 gives a 640 by 360 picture.
    Image image(options.width * options.scale, options.height * options.scale, {});
    fill_background(image, options.background, 0, 0, image.width, image.height);
    // Index 0 is the output path. Later placements overwrite earlier ones, which makes the
    // argument order the depth order.
    for (size_t i = 1; i < options.positional.size(); ++i) {
        const std::string& placement = options.positional[i];
        const size_t at = placement.find('@');
        // The search starts at the '@', so a comma earlier in the name does no harm. For
        // "hero@10,-4", at is 4 and comma is 7, giving "10" and "-4".
        const size_t comma = placement.find(',', at);
        const auto x = at == std::string::npos || comma == std::string::npos
                           ? std::nullopt
                           : parse_int(std::string_view(placement).substr(at + 1, comma - at - 1));
        // y is read only once x is valid, which also proves that a comma was found; otherwise
        // comma + 1 would wrap to 0 and the whole placement would be parsed as a number.
        const auto y = x ? parse_int(std::string_view(placement).substr(comma + 1)) : std::nullopt;
        if (!x || !y) return fail("a placement reads SPRITE@X,Y, not " + placement);
        const gb::SpriteFrame* frame = library.sprite(placement.substr(0, at));
        if (!frame) return fail("no sprite named " + placement.substr(0, at));
        // The pivot is rounded down to a whole sprite pixel before scaling, so all sprites share
        // one pixel grid. With X 20 and pivot 7.5, left is 20 - 7 = 13, drawn at 52 for scale 4.
        const int left = *x - static_cast<int>(std::floor(frame->pivot.x));
        const int top = *y - static_cast<int>(std::floor(frame->pivot.y));
        draw_frame(image, *frame, left * options.scale, top * options.scale, options.scale);
    }
    if (!write_png(image, options.positional[0])) return fail("cannot write " + options.positional[0]);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (const auto problem = parse_options(argc, argv, options)) return fail(*problem);
    return options.compose ? render_composition(options) : render_sheet(options);
}
