#pragma once
// FontLibrary: the Noto faces opened as SDL_ttf fonts per (face, pixel size, bold), on demand.
//
// Fonts never leave the library: callers measure, read metrics and render through it, so the
// least recently used font can be closed at any time (a CJK font holds about 2 MB). A face
// that is missing is reported once on stderr; its characters fall back to the faces found.

#include <SDL2/SDL_surface.h>
#include <SDL2/SDL_ttf.h>

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/text/face.h"
#include "engine/text/font_discovery.h"

namespace engine {

struct FontKey {
    Face face = Face::Latin;
    int pixelSize = 16;  // output pixels
    bool bold = false;
    friend bool operator==(const FontKey&, const FontKey&) = default;
};

// Vertical metrics in pixels; descent is below the baseline and positive.
struct FontMetrics {
    int ascent = 0;
    int descent = 0;
    int height = 0;    // of a rendered line
    int lineSkip = 0;  // from one baseline to the next
};

class FontLibrary {
public:
    static constexpr int kDefaultCapacity = 16;  // open fonts kept at once

    // Pitfall: needs SDL_ttf started (TextSystem does it) and must be destroyed before it quits.
    explicit FontLibrary(FaceFiles files, int capacity = kDefaultCapacity);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Whether the face was found (its regular file; bold falls back to it).
    bool HasFace(Face face) const;
    // Whether the face has a glyph for c; false for a missing face.
    bool Provides(Face face, char32_t c);

    // Width in pixels of text shaped in a direction; 0 for a missing face.
    int Width(const FontKey& key, Direction direction, std::string_view text);
    // Vertical metrics; all 0 for a missing face.
    FontMetrics Metrics(const FontKey& key);
    // The text shaped and drawn in white, blended (ARGB); null for a missing face or a text of
    // zero width. The caller frees the surface.
    SDL_Surface* RenderWhite(const FontKey& key, Direction direction, std::string_view text);

    // Number of fonts open now, probes included.
    int OpenFonts() const;

private:
    struct Slot {
        FontKey key;
        TTF_Font* font = nullptr;
        std::uint64_t lastUse = 0;
    };

    FaceFile& FileFor(Face face, bool bold);
    TTF_Font* Open(const FontKey& key);
    TTF_Font* Font(const FontKey& key);
    TTF_Font* Shaped(const FontKey& key, Direction direction);
    TTF_Font* Probe(Face face);
    void ReportMissing() const;

    FaceFiles files_;
    int capacity_;
    std::vector<Slot> slots_;
    std::array<TTF_Font*, kFaceCount> probes_{};
    std::uint64_t clock_ = 0;
};

}  // namespace engine
