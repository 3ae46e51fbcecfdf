#include "engine/platform/sdl/glyph_atlas.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"

namespace engine {
namespace {

std::string FindFontFile(const std::string& pattern) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return {};
    std::string file;
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    FcConfigSubstitute(config, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, wanted, &result)) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path) file = reinterpret_cast<char*>(path);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(wanted);
    FcConfigDestroy(config);
    return file;
}

std::uint64_t Key(char32_t codePoint, int pixelSize, bool bold) {
    return (static_cast<std::uint64_t>(codePoint) << 24) | (static_cast<std::uint64_t>(pixelSize & 0x7FFFFF) << 1) |
           (bold ? 1u : 0u);
}

}  // namespace

GlyphAtlas::~GlyphAtlas() {
    for (FT_Face face : faces_) {
        if (face) FT_Done_Face(face);
    }
    if (library_) FT_Done_FreeType(library_);
    if (texture_) glDeleteTextures(1, &texture_);
}

bool GlyphAtlas::Init(const std::string& family) {
    if (FT_Init_FreeType(&library_) != 0) {
        Log::Error("FreeType does not start: texts will not be drawn");
        return false;
    }
    const std::string styles[2] = {family + ":style=Book", family + ":style=Bold"};
    for (int i = 0; i < 2; ++i) {
        files_[i] = FindFontFile(styles[i]);
        if (files_[i].empty() || FT_New_Face(library_, files_[i].c_str(), 0, &faces_[i]) != 0) faces_[i] = nullptr;
    }
    if (!faces_[0]) {
        Log::Error("no font found for \"" + family + "\" (install fonts-dejavu-core): texts will not be drawn");
        return false;
    }
    pixels_.assign(static_cast<size_t>(kSize * kSize), 0);
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, pixels_.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return true;
}

bool GlyphAtlas::SetSize(FT_Face face, int pixelSize) {
    return face && FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::clamp(pixelSize, 1, 512))) == 0;
}

FontMetrics GlyphAtlas::Metrics(int pixelSize, bool bold) {
    FT_Face face = Face(bold);
    if (!SetSize(face, pixelSize)) return {};
    const FT_Size_Metrics& m = face->size->metrics;
    return {static_cast<float>(m.ascender) / 64.0f, static_cast<float>(m.descender) / 64.0f,
            static_cast<float>(m.height) / 64.0f};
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
    const bool clean = dirtyBottom_ <= dirtyTop_;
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
    shelfX_ += width + 1;
    shelfHeight_ = std::max(shelfHeight_, height + 1);
    return true;
}

const Glyph* GlyphAtlas::Find(char32_t codePoint, int pixelSize, bool bold) {
    const std::uint64_t key = Key(codePoint, pixelSize, bold);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
    FT_Face face = Face(bold);
    if (!SetSize(face, pixelSize) || FT_Load_Char(face, codePoint, FT_LOAD_RENDER) != 0) return nullptr;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    int x = 0;
    int y = 0;
    if (!Place(width, height, x, y)) {
        Reset();
        if (!Place(width, height, x, y)) return nullptr;
    }
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* source = bitmap.buffer + row * bitmap.pitch;
        std::memcpy(&pixels_[static_cast<size_t>((y + row) * kSize + x)], source, static_cast<size_t>(width));
    }
    if (width > 0) MarkRows(y, y + height);
    Glyph glyph;
    glyph.size = vec2(static_cast<float>(width), static_cast<float>(height));
    glyph.bearing = vec2(static_cast<float>(slot->bitmap_left), static_cast<float>(slot->bitmap_top));
    glyph.advance = static_cast<float>(slot->advance.x) / 64.0f;
    glyph.uvMin = vec2(static_cast<float>(x), static_cast<float>(y)) / static_cast<float>(kSize);
    glyph.uvMax = vec2(static_cast<float>(x + width), static_cast<float>(y + height)) / static_cast<float>(kSize);
    return &glyphs_.emplace(key, glyph).first->second;
}

void GlyphAtlas::Upload() {
    if (dirtyBottom_ <= dirtyTop_ || !texture_) return;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, dirtyTop_, kSize, dirtyBottom_ - dirtyTop_, GL_RED, GL_UNSIGNED_BYTE,
                    &pixels_[static_cast<size_t>(dirtyTop_) * kSize]);
    dirtyTop_ = dirtyBottom_ = 0;
}

}  // namespace engine
