#pragma once
// The faces texts are drawn with: the UI family, then a CJK and an Arabic family for the scripts
// the UI family lacks, each regular and bold, found through fontconfig and opened for both
// FreeType (rasterising) and HarfBuzz (shaping). A code point goes to the first face that has
// it, Arabic letters to the Arabic face first; spaces and punctuation stay with the face
// before them so a run of one script is shaped as one piece.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text_lines.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace engine {

class FontSet {
public:
    enum Family { kUi, kCjk, kArabic, kFamilies };
    // What fontconfig answered for one face (an empty path when nothing did).
    struct FontFile {
        std::string path;
        int index = 0;
        std::string family;
    };
    // Every face asked for, by family and weight (regular, bold).
    using Files = std::array<std::array<FontFile, 2>, kFamilies>;
    static constexpr const char* kUiFamily = "DejaVu Sans";

    FontSet() = default;
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // False (logged) when the UI family is missing: texts then draw nothing. Missing script
    // families only leave their letters blank (logged once).
    bool Init(const std::string& uiFamily = kUiFamily);
    // The same with the files already found (see Find).
    bool Init(const std::string& uiFamily, const Files& files);
    // Asks fontconfig for every face. It reads its whole cache for this and logs nothing, so
    // it may run on any thread.
    static Files Find(const std::string& uiFamily);
    // The face (an index) that draws a code point; `previous` is the face of the letter before
    // it in the same paragraph, or -1.
    int Pick(char32_t code, bool bold, int previous) const;
    // The face at a pixel size, ready for shaping or rasterising; null for a bad index.
    FT_FaceRec_* Face(int face, int pixelSize);
    hb_font_t* Font(int face, int pixelSize);
    // Line metrics of the UI face.
    FontMetrics Metrics(int pixelSize, bool bold);
    const std::string& fontFile() const;

private:
    struct Opened {
        std::string file;
        FT_FaceRec_* face = nullptr;
        hb_font_t* font = nullptr;
        int pixelSize = 0;
    };
    int Slot(Family family, bool bold) const { return slots_[family][bold ? 1 : 0]; }
    bool Covers(int face, char32_t code) const;
    bool Open(Family family, bool bold, const FontFile& file, std::string_view wanted);

    FT_LibraryRec_* library_ = nullptr;
    std::vector<Opened> faces_;
    int slots_[kFamilies][2] = {{-1, -1}, {-1, -1}, {-1, -1}};
};

}  // namespace engine
