/*
 * Locates font files, opens each with FreeType and HarfBuzz, and chooses a face for each code
 * point. Find produces the file list, Init opens it, and afterwards Pick returns a face index that
 * Face and Font turn into sized handles. An index is a position in faces_; slots_ maps family and
 * weight to it, with -1 for none. The pixel size is state of the shared face, so asking for
 * another size changes the handle an earlier caller still holds.
 */
#include "engine/platform/sdl/font_set.h"

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/log.h"

namespace engine {
namespace {

// The order must follow the Family enum after kUi, because the web version of Find reads
// kScripts[family - 1].
constexpr std::array<std::pair<FontSet::Family, std::string_view>, 2> kScripts{
    {{FontSet::kCjk, "Noto Sans CJK SC"}, {FontSet::kArabic, "Noto Sans Arabic"}}};

#ifndef __EMSCRIPTEN__
FontSet::FontFile FindFontFile(FcConfig* config, const std::string& pattern) {
    FontSet::FontFile file;
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    // Both substitutions must come before FcFontMatch: they apply the configuration's rules and
    // fill in the defaults that matching relies on.
    FcConfigSubstitute(config, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, wanted, &result)) {
        FcChar8* path = nullptr;
        FcChar8* family = nullptr;
        // The returned strings belong to the match pattern, so they are copied into file before
        // the pattern is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path) file.path = reinterpret_cast<char*>(path);
        if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch && family) {
            file.family = reinterpret_cast<char*>(family);
        }
        // Selects the face inside a font collection; it stays 0 when the pattern has no index.
        FcPatternGetInteger(match, FC_INDEX, 0, &file.index);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(wanted);
    return file;
}
#endif

bool IsArabic(char32_t code) {
    return (code >= 0x0600 && code <= 0x06FF) || (code >= 0x0750 && code <= 0x077F) ||
           (code >= 0x08A0 && code <= 0x08FF) || (code >= 0xFB50 && code <= 0xFDFF) || (code >= 0xFE70 && code <= 0xFEFF);
}

// Letters that belong to no script of their own: they join the run around them.
bool IsCommon(char32_t code) {
    // In ASCII everything but the letters is common, digits included.
    if (code < 0x80) return !((code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z'));
    // The General Punctuation block and the no-break space.
    return (code >= 0x2000 && code <= 0x206F) || code == 0x00A0;
}

}  // namespace

// Released from the inside out: the HarfBuzz font holds a reference to its FreeType face, and the
// faces belong to the library.
FontSet::~FontSet() {
    for (Opened& opened : faces_) {
        if (opened.font) hb_font_destroy(opened.font);
        if (opened.face) FT_Done_Face(opened.face);
    }
    if (library_) FT_Done_FreeType(library_);
}

#ifdef __EMSCRIPTEN__
// The page is built with the desktop's fonts, cut to the letters the game writes, at
// /fonts/<family>-<weight> (scripts/web).
FontSet::Files FontSet::Find(const std::string& uiFamily) {
    Files files;
    const char* stems[kFamilies] = {"ui", "cjk", "arabic"};
    for (int family = 0; family < kFamilies; ++family) {
        const std::string name = family == kUi ? uiFamily : std::string(kScripts[family - 1].second);
        const std::string stem = std::string("/fonts/") + stems[family];
        // The requested name is handed back as the family so that the name check in Open passes.
        // Files are not looked for here; a missing one fails when Open loads it.
        files[family] = {{{stem + "-regular", 0, name}, {stem + "-bold", 0, name}}};
    }
    return files;
}
#else
FontSet::Files FontSet::Find(const std::string& uiFamily) {
    Files files;
    // One configuration for every face: loading it reads the whole font cache.
    FcConfig* config = FcInitLoadConfigAndFonts();
    // All paths stay empty, so Init later fails for want of the UI face.
    if (!config) return files;
    // DejaVu Sans calls its regular weight Book, unlike the script families below.
    files[kUi][0] = FindFontFile(config, uiFamily + ":style=Book");
    files[kUi][1] = FindFontFile(config, uiFamily + ":style=Bold");
    for (const auto& [family, name] : kScripts) {
        files[family][0] = FindFontFile(config, std::string(name) + ":style=Regular");
        files[family][1] = FindFontFile(config, std::string(name) + ":style=Bold");
    }
    FcConfigDestroy(config);
    return files;
}
#endif

bool FontSet::Open(Family family, bool bold, const FontFile& file, std::string_view wanted) {
    // fontconfig answers with its nearest font; a script family is only useful when it is the one asked for.
    if (family != kUi && file.family.rfind(wanted, 0) != 0) return false;
    Opened opened;
    opened.file = file.path;
    if (file.path.empty() || FT_New_Face(library_, file.path.c_str(), file.index, &opened.face) != 0) return false;
    opened.font = hb_ft_font_create_referenced(opened.face);
    // The size before push_back is the index the new face will have. The slot is written only
    // after opening succeeded, so a failure leaves it at -1.
    slots_[family][bold ? 1 : 0] = static_cast<int>(faces_.size());
    faces_.push_back(opened);
    return true;
}

bool FontSet::Init(const std::string& uiFamily) { return Init(uiFamily, Find(uiFamily)); }

bool FontSet::Init(const std::string& uiFamily, const Files& files) {
    if (FT_Init_FreeType(&library_) != 0) {
        Log::Error("FreeType does not start: texts will not be drawn");
        return false;
    }
    Open(kUi, false, files[kUi][0], uiFamily);
    Open(kUi, true, files[kUi][1], uiFamily);
    // Only the regular UI face is required; the result of opening the bold one is not needed.
    if (Slot(kUi, false) < 0) {
        Log::Error("no font found for \"" + uiFamily + "\" (install fonts-dejavu-core): texts will not be drawn");
        return false;
    }
    for (const auto& [family, name] : kScripts) {
        if (!Open(family, false, files[family][0], name)) {
            Log::Info("no font \"" + std::string(name) + "\" (install fonts-noto-cjk and fonts-noto-core): its letters stay blank");
        }
        Open(family, true, files[family][1], name);
    }
    // A family without its bold face draws bold texts regular.
    for (auto& slot : slots_) {
        // Slots {3, -1} become {3, 3}. A family with neither face keeps -1 twice, which Covers
        // rejects.
        if (slot[1] < 0) slot[1] = slot[0];
    }
    return true;
}

bool FontSet::Covers(int face, char32_t code) const {
    // FreeType returns glyph 0 when the face has no glyph for the code point.
    return face >= 0 && FT_Get_Char_Index(faces_[static_cast<size_t>(face)].face, code) != 0;
}

int FontSet::Pick(char32_t code, bool bold, int previous) const {
    // A comma after a Chinese letter stays in the CJK face if that face has one, which avoids
    // splitting the run. At the start of a paragraph previous is -1, so Covers fails and the
    // normal order applies.
    if (IsCommon(code) && Covers(previous, code)) return previous;
    const std::array<Family, 3> order =
        IsArabic(code) ? std::array<Family, 3>{kArabic, kUi, kCjk} : std::array<Family, 3>{kUi, kCjk, kArabic};
    for (Family family : order) {
        if (Covers(Slot(family, bold), code)) return Slot(family, bold);
    }
    // No face has the code point; after a successful Init the UI slot is still a valid index.
    return Slot(kUi, bold);
}

FT_Face FontSet::Face(int face, int pixelSize) {
    if (face < 0 || face >= static_cast<int>(faces_.size())) return nullptr;
    Opened& opened = faces_[static_cast<size_t>(face)];
    // A size of 0 becomes 1 and 900 becomes 512.
    const int size = std::clamp(pixelSize, 1, 512);
    if (opened.pixelSize != size) {
        if (FT_Set_Pixel_Sizes(opened.face, 0, static_cast<FT_UInt>(size)) != 0) return nullptr;
        // HarfBuzz keeps its own scale taken from the face, so without this call it would shape
        // with the old size.
        hb_ft_font_changed(opened.font);
        opened.pixelSize = size;
    }
    return opened.face;
}

hb_font_t* FontSet::Font(int face, int pixelSize) {
    // Calling Face first checks the index and sets the size, so the font returned matches
    // pixelSize.
    return Face(face, pixelSize) ? faces_[static_cast<size_t>(face)].font : nullptr;
}

FontMetrics FontSet::Metrics(int pixelSize, bool bold) {
    FT_Face face = Face(Slot(kUi, bold), pixelSize);
    if (!face) return {};
    // FreeType gives these in 1/64 pixel: an ascender of 928 is 14.5 pixels. The descender is
    // normally negative, as it lies below the baseline.
    const FT_Size_Metrics& m = face->size->metrics;
    return {static_cast<float>(m.ascender) / 64.0f, static_cast<float>(m.descender) / 64.0f,
            static_cast<float>(m.height) / 64.0f};
}

const std::string& FontSet::fontFile() const {
    // Static, so that the returned reference stays valid when there is no UI face.
    static const std::string kNone;
    const int ui = Slot(kUi, false);
    return ui >= 0 ? faces_[static_cast<size_t>(ui)].file : kNone;
}

}  // namespace engine
