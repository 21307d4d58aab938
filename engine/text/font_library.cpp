/*
 * Opens fonts on demand and keeps them in two places: a bounded set of slots for measuring and
 * drawing, and one small probe per face for asking which characters it covers. Measuring and
 * rendering go through Shaped, which gets the font from Font and sets its direction and script;
 * Font reuses, resizes or opens a slot. A file that fails to open is erased from files_, so later
 * calls treat it like one never found. Most calls therefore change shared state, even those that
 * only ask a question.
 */
#include "engine/text/font_library.h"

#include <algorithm>
#include <cassert>
#include <iostream>
#include <string>
#include <utility>

namespace engine {

namespace {

constexpr int kProbeSize = 16;  // glyph coverage does not depend on the size

std::string_view PackageOf(Face face) {
    return face == Face::Latin || face == Face::Arabic ? "fonts-noto-core" : "fonts-noto-cjk";
}

}  // namespace

FontLibrary::FontLibrary(FaceFiles files, int capacity)
    : files_(std::move(files)), capacity_(capacity) {
    assert(capacity_ > 0);
    assert(TTF_WasInit() > 0 && "start SDL_ttf before the FontLibrary");
    ReportMissing();
}

FontLibrary::~FontLibrary() {
    // Slots need no null check, because Font stores only fonts that opened.
    for (Slot& slot : slots_)
        TTF_CloseFont(slot.font);
    for (TTF_Font* probe : probes_) {
        if (probe) TTF_CloseFont(probe);
    }
}

void FontLibrary::ReportMissing() const {
    for (int i = 0; i < kFaceCount; ++i) {
        const Face face = static_cast<Face>(i);
        const std::string_view family = FaceFamily(face);
        if (files_.regular[i].path.empty()) {
            // When the regular file is missing, the bold one is not mentioned: HasFace is then
            // false and the bold file is not used either.
            std::cerr << "text: font face \"" << family
                      << "\" not found through fontconfig (install " << PackageOf(face)
                      << "); its characters fall back to other faces\n";
        } else if (files_.bold[i].path.empty()) {
            std::cerr << "text: bold of font face \"" << family
                      << "\" not found through fontconfig; bold text uses the regular face\n";
        }
    }
}

bool FontLibrary::HasFace(Face face) const {
    return !files_.regular[static_cast<int>(face)].path.empty();
}

// Returns a reference into files_ so that Open can erase the entry that failed.
FaceFile& FontLibrary::FileFor(Face face, bool bold) {
    const int i = static_cast<int>(face);
    return bold && !files_.bold[i].path.empty() ? files_.bold[i] : files_.regular[i];
}

TTF_Font* FontLibrary::Open(const FontKey& key) {
    if (!HasFace(key.face)) return nullptr;
    FaceFile& file = FileFor(key.face, key.bold);
    TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), key.pixelSize, file.index);
    if (font) {
        // The Noto faces carry no hints, so full hinting runs FreeType's autohinter on every
        // advance HarfBuzz asks for: Arabic measured five times slower than with light hinting.
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        return font;
    }
    std::cerr << "text: cannot open font face \"" << FaceFamily(key.face) << "\" from " << file.path
              << ": " << TTF_GetError() << "; "
              << (key.bold ? "bold text tries the regular face\n"
                           : "its characters fall back to other faces\n");
    // Forgetting the file makes the failure a missing face (or a missing bold) from now on.
    file = {};
    // With key.bold still true, the second call finds the bold entry empty and takes the regular
    // file. If that fails as well, its entry is erased and a third call stops at HasFace, so the
    // recursion ends.
    return key.bold ? Open(key) : nullptr;
}

// Finds the font for a key, evicting the least recently used slot when full. With capacity 2,
// using A, B, A and then C gives A the stamp 3 and B the stamp 2, so B makes room for C. The
// returned pointer holds only until another call resizes or closes that font, so callers use it at
// once and do not store it.
TTF_Font* FontLibrary::Font(const FontKey& key) {
    assert(key.pixelSize > 0);
    ++clock_;
    const auto found = std::find_if(slots_.begin(), slots_.end(),
                                    [&](const Slot& slot) { return slot.key == key; });
    if (found != slots_.end()) {
        found->lastUse = clock_;
        return found->font;
    }
    if (static_cast<int>(slots_.size()) >= capacity_) {
        auto oldest =
            std::min_element(slots_.begin(), slots_.end(),
                             [](const Slot& a, const Slot& b) { return a.lastUse < b.lastUse; });
        // Resizing an open font of the same file is several times cheaper than opening one.
        const bool sameFile = oldest->key.face == key.face && oldest->key.bold == key.bold;
        // The slot takes over the new key along with the resized font, and the old size has to be
        // requested again. If resizing fails, the font is closed and a new one opened as usual.
        if (sameFile && TTF_SetFontSize(oldest->font, key.pixelSize) == 0) {
            *oldest = {key, oldest->font, clock_};
            return oldest->font;
        }
        // Closing comes before opening, so the slots never hold more than capacity_ fonts.
        TTF_CloseFont(oldest->font);
        slots_.erase(oldest);
    }
    TTF_Font* font = Open(key);
    // A bold key may hold the regular font after a fallback; it still gets its own slot, so the
    // next lookup finds it directly.
    if (font) slots_.push_back({key, font, clock_});
    return font;
}

TTF_Font* FontLibrary::Shaped(const FontKey& key, Direction direction) {
    TTF_Font* font = Font(key);
    if (font == nullptr) return nullptr;
    // The font is shared by every run of its face, so direction and script are set per use.
    TTF_SetFontDirection(
        font, direction == Direction::RightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, FaceScript(key.face));
    return font;
}

// Probes stand apart from the slots: they do not count towards capacity_ and stay open until the
// library is destroyed, so coverage checks evict nothing. After a failed open the entry stays
// null, and the next try ends early at HasFace.
TTF_Font* FontLibrary::Probe(Face face) {
    TTF_Font*& probe = probes_[static_cast<int>(face)];
    if (probe == nullptr) probe = Open({face, kProbeSize, false});
    return probe;
}

bool FontLibrary::Provides(Face face, char32_t c) {
    TTF_Font* probe = Probe(face);
    return probe != nullptr && TTF_GlyphIsProvided32(probe, c) != 0;
}

int FontLibrary::Width(const FontKey& key, Direction direction, std::string_view text) {
    TTF_Font* font = Shaped(key, direction);
    if (font == nullptr || text.empty()) return 0;
    int width = 0;
    // A string_view need not end in a zero byte, which SDL_ttf relies on to find the end of the
    // text.
    const std::string terminated(text);
    if (TTF_SizeUTF8(font, terminated.c_str(), &width, nullptr) != 0) return 0;
    return width;
}

FontMetrics FontLibrary::Metrics(const FontKey& key) {
    TTF_Font* font = Font(key);
    if (font == nullptr) return {};
    // SDL_ttf gives the descent as a negative offset from the baseline, so -4 becomes 4.
    return {TTF_FontAscent(font), -TTF_FontDescent(font), TTF_FontHeight(font),
            TTF_FontLineSkip(font)};
}

SDL_Surface* FontLibrary::RenderWhite(const FontKey& key, Direction direction,
                                      std::string_view text) {
    TTF_Font* font = Shaped(key, direction);
    if (font == nullptr || text.empty()) return nullptr;
    const std::string terminated(text);
    // Drawing in white lets a later colour multiplication produce any text colour.
    return TTF_RenderUTF8_Blended(font, terminated.c_str(), SDL_Color{255, 255, 255, 255});
}

int FontLibrary::OpenFonts() const {
    const auto probes = std::count_if(probes_.begin(), probes_.end(),
                                      [](TTF_Font* probe) { return probe != nullptr; });
    return static_cast<int>(slots_.size() + probes);
}

}  // namespace engine
