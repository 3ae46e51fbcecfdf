/*
 * Rasterises glyphs on demand into one CPU-side image and copies its changed rows to a GL texture.
 * Find returns a cached glyph, or renders it through FreeType, has Place reserve a spot, copies
 * the pixels and marks the rows; Upload later sends them. Find makes no GL calls, so Upload has to
 * follow it before the new glyphs can be drawn. When the image is full, Reset empties it and
 * raises generation_, and glyph pointers and coordinates obtained earlier no longer hold.
 */
#include "engine/platform/sdl/glyph_atlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"

namespace engine {
namespace {

std::uint64_t Key(int face, unsigned glyph, int pixelSize) {
    // Size takes the low 16 bits, the glyph the next 32 and the face the top 8: face 1, glyph 5,
    // size 16 gives 0x0100000000050010.
    return (static_cast<std::uint64_t>(face & 0xFF) << 56) | (static_cast<std::uint64_t>(glyph) << 16) |
           static_cast<std::uint64_t>(pixelSize & 0xFFFF);
}

}  // namespace

GlyphAtlas::~GlyphAtlas() {
    if (texture_) glDeleteTextures(1, &texture_);
}

bool GlyphAtlas::Init(const std::string& family) { return Init(family, FontSet::Find(family)); }

bool GlyphAtlas::Init(const std::string& family, const FontSet::Files& files) {
    if (!typesetter_->fonts.Init(family, files)) return false;
    pixels_.assign(static_cast<size_t>(kSize * kSize), 0);
    // With every row marked, the first Upload has work to do and creates the texture.
    MarkRows(0, kSize);
    return true;
}

void GlyphAtlas::Reset() {
    Log::Info("glyph atlas full: starting it again");
    glyphs_.clear();
    std::fill(pixels_.begin(), pixels_.end(), 0);
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    ++generation_;
    MarkRows(0, kSize);
}

void GlyphAtlas::MarkRows(int top, int bottom) {
    if (bottom <= top) return;
    // An empty range has to be replaced, not merged, or its zero top would stretch the new one up
    // to row 0.
    const bool clean = dirtyBottom_ <= dirtyTop_;
    // One range covers everything: rows 0 to 10 and 40 to 50 become 0 to 50.
    dirtyTop_ = clean ? top : std::min(dirtyTop_, top);
    dirtyBottom_ = clean ? bottom : std::max(dirtyBottom_, bottom);
}

bool GlyphAtlas::Place(int width, int height, int& x, int& y) {
    // Shelves: left to right, a new shelf below when a row is full. One pixel of gap.
    if (width + 1 > kSize || height + 1 > kSize) return false;
    if (shelfX_ + width + 1 > kSize) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + height + 1 > kSize) return false;
    x = shelfX_;
    y = shelfY_;
    // The gap keeps linear filtering from blending in a neighbour: a glyph 10 wide moves the next
    // one by 11.
    shelfX_ += width + 1;
    shelfHeight_ = std::max(shelfHeight_, height + 1);
    return true;
}

const Glyph* GlyphAtlas::Find(int face, unsigned glyph, int pixelSize) {
    const std::uint64_t key = Key(face, glyph, pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
    FT_Face ftFace = typesetter_->fonts.Face(face, pixelSize);
    // The image is empty until Init succeeds. The rendered bitmap lives in the face's slot, which
    // the next load overwrites, so it is copied out below.
    if (!ftFace || pixels_.empty() || FT_Load_Glyph(ftFace, glyph, FT_LOAD_RENDER) != 0) return nullptr;
    const FT_GlyphSlot slot = ftFace->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    int x = 0;
    int y = 0;
    if (!Place(width, height, x, y)) {
        Reset();
        // On an emptied atlas this fails only for a glyph too large to fit at all.
        if (!Place(width, height, x, y)) return nullptr;
    }
    for (int row = 0; row < height; ++row) {
        // Rows in the bitmap are pitch bytes apart, which can exceed the width.
        const std::uint8_t* source = bitmap.buffer + row * bitmap.pitch;
        std::memcpy(&pixels_[static_cast<size_t>((y + row) * kSize + x)], source, static_cast<size_t>(width));
    }
    // A blank glyph such as a space changes no pixels but is still cached.
    if (width > 0) MarkRows(y, y + height);
    Glyph placed;
    placed.size = vec2(static_cast<float>(width), static_cast<float>(height));
    placed.bearing = vec2(static_cast<float>(slot->bitmap_left), static_cast<float>(slot->bitmap_top));
    placed.uvMin = vec2(static_cast<float>(x), static_cast<float>(y)) / static_cast<float>(kSize);
    placed.uvMax = vec2(static_cast<float>(x + width), static_cast<float>(y + height)) / static_cast<float>(kSize);
    return &glyphs_.emplace(key, placed).first->second;
}

void GlyphAtlas::Upload() {
    if (dirtyBottom_ <= dirtyTop_ || pixels_.empty()) return;
    // Rows are single bytes packed without padding, where GL assumes 4-byte alignment by default.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (!texture_) {
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, pixels_.data());
        // GL's default minifying filter needs mipmaps, and this texture has one level.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
        // Only the rows written since the last upload go to the texture again.
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, dirtyTop_, kSize, dirtyBottom_ - dirtyTop_, GL_RED, GL_UNSIGNED_BYTE,
                        &pixels_[static_cast<size_t>(dirtyTop_) * kSize]);
    }
    // Equal bounds mean nothing is pending, so the next Upload returns at once.
    dirtyTop_ = dirtyBottom_ = 0;
}

}  // namespace engine
