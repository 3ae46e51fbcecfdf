/*
 * Checks the buffer size, creates the parent folder and lets stb_image_write encode the pixels, so
 * callers see a plain bool.
 */
#include "engine/platform/png_writer.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include "engine/core/log.h"

namespace engine {

bool WritePng(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgba) {
    // A 2 x 3 picture needs 2 * 3 * 4 = 24 bytes; extra bytes are ignored. The casts keep the
    // product out of int arithmetic.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) return false;
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (stbi_write_png(file.string().c_str(), width, height, 4, rgba.data(), width * 4) == 0) {
        Log::Error("screenshot could not be written to " + file.string());
        return false;
    }
    return true;
}

}  // namespace engine
