/*
 * Rejects a picture without area, then lets stb_image_write encode and write the file, turning its
 * result into a bool and a message.
 */
#include "platform/sdl/png_file.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace gb::sdl {

bool write_png(const std::filesystem::path& file, int width, int height, const uint8_t* pixels, int stride,
               std::string& problem) {
    if (width <= 0 || height <= 0) {
        problem = "there is nothing to capture (the picture has no area)";
        return false;
    }
    // The 4 is the number of channels per pixel; a result of 0 means failure.
    if (stbi_write_png(file.string().c_str(), width, height, 4, pixels, stride) == 0) {
        problem = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace gb::sdl
