#pragma once
// Glyphs rasterised by FreeType into one texture, by face, pixel size and code point.
// The face is found through fontconfig ("DejaVu Sans", regular and bold). When the atlas
// is full it starts again empty; the frame being drawn then re-adds what it needs.
#include <epoxy/gl.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/math.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

struct Glyph {
    vec2 size{0.0f};     // bitmap pixels
    vec2 bearing{0.0f};  // left edge and top edge from the pen on the baseline
    float advance = 0.0f;
    vec2 uvMin{0.0f};
    vec2 uvMax{0.0f};
};

struct FontMetrics {
    float ascender = 0.0f;
    float descender = 0.0f;  // negative, below the baseline
    float lineHeight = 0.0f;
};

class GlyphAtlas {
public:
    static constexpr int kSize = 2048;

    GlyphAtlas() = default;
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Finds and opens the fonts; false (logged) when there is none: texts then draw nothing.
    bool Init(const std::string& family = "DejaVu Sans");
    const Glyph* Find(char32_t codePoint, int pixelSize, bool bold);
    FontMetrics Metrics(int pixelSize, bool bold);
    GLuint texture() const { return texture_; }
    // Uploads glyphs added since the last call.
    void Upload();
    // Counts the times the atlas was full and started again (every glyph moved).
    int generation() const { return generation_; }
    const std::string& fontFile() const { return files_[0]; }

private:
    FT_FaceRec_* Face(bool bold) const { return faces_[bold && faces_[1] ? 1 : 0]; }
    bool SetSize(FT_FaceRec_* face, int pixelSize);
    bool Place(int width, int height, int& x, int& y);
    void Reset();

    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* faces_[2] = {nullptr, nullptr};
    std::string files_[2];
    GLuint texture_ = 0;
    std::vector<std::uint8_t> pixels_;
    // Rows written since the last upload: only those go to the texture again.
    int dirtyTop_ = 0;
    int dirtyBottom_ = 0;
    int generation_ = 0;
    void MarkRows(int top, int bottom);
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
};

}  // namespace engine
