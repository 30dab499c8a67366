/*
 * Fills the sprite library and then the font from the content folder, carrying on past failures.
 * Only a sprite problem reaches the caller as a return value; font trouble goes to the log alone.
 */
#include "platform/sdl/render_assets.h"

#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace gb::sdl {

std::optional<std::string> load_render_assets(const std::filesystem::path& content_dir, RenderAssets& assets) {
    const SpriteLoadReport report = assets.sprites.load_folder(content_dir / "sprites");
    std::optional<std::string> problem;
    if (!report.ok()) {
        log::warning("some sprite sheets were left out; see the lines above");
        // Only the first error is returned, as one line.
        problem = report.errors.front().to_string();
    }
    const std::filesystem::path font_file = content_dir / "fonts" / "glyphs.hex";
    std::ifstream in(font_file, std::ios::binary);
    if (!in) {
        log::error("cannot read the font " + font_file.string() + "; texts show boxes");
        // An unreadable font does not replace or add to the sprite problem, which is still passed
        // on.
        return problem;
    }
    std::ostringstream text;
    text << in.rdbuf();
    assets.font.load_hex(text.str());
    if (assets.font.malformed_lines() > 0)
        log::warning(font_file.string() + ": " + std::to_string(assets.font.malformed_lines()) +
                     " malformed lines skipped");
    return problem;
}

}  // namespace gb::sdl
