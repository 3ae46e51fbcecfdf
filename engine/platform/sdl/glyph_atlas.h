#pragma once
// Glyphs rasterised by FreeType into one texture, by face, glyph id and pixel size, with the
// fonts and the shaper that choose them. When the atlas is full it starts again empty; the
// frame being drawn then re-adds what it needs. The texture is made at the first upload, so
// laying text out needs no GL context.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/sdl/font_set.h"
#include "engine/platform/sdl/gl_api.h"
#include "engine/platform/sdl/text_shaper.h"
#include "engine/scene/math.h"

namespace engine {

struct Glyph {
    vec2 size{0.0f};     // bitmap pixels
    vec2 bearing{0.0f};  // left edge and top edge from the pen on the baseline
    vec2 uvMin{0.0f};
    vec2 uvMax{0.0f};
};

class GlyphAtlas {
public:
    static constexpr int kSize = 2048;

    GlyphAtlas() = default;
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Finds and opens the fonts; false (logged) when there is none: texts then draw nothing.
    bool Init(const std::string& family = FontSet::kUiFamily);
    // The same with the font files already found (FontSet::Find).
    bool Init(const std::string& family, const FontSet::Files& files);
    const Glyph* Find(int face, unsigned glyph, int pixelSize);
    FontMetrics Metrics(int pixelSize, bool bold) { return typesetter_->fonts.Metrics(pixelSize, bold); }
    TextShaper& shaper() { return typesetter_->shaper; }
    const std::shared_ptr<Typesetter>& typesetter() const { return typesetter_; }
    GLuint texture() const { return texture_; }
    // Uploads glyphs added since the last call.
    void Upload();
    // Counts the times the atlas was full and started again (every glyph moved).
    int generation() const { return generation_; }
    const std::string& fontFile() const { return typesetter_->fonts.fontFile(); }

private:
    bool Place(int width, int height, int& x, int& y);
    void Reset();

    std::shared_ptr<Typesetter> typesetter_ = std::make_shared<Typesetter>();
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
