#pragma once
// TextSystem: SDL_ttf started for as long as it lives, the font library and the layout cache.
// One per program, used from the main thread only; its renderers (TextRenderer) must not
// outlive it.

#include <memory>

#include "engine/text/font_discovery.h"
#include "engine/text/font_library.h"
#include "engine/text/text_layout_cache.h"

namespace engine {

class TextSystem {
public:
    // Starts SDL_ttf and finds the Noto faces through fontconfig. Throws std::runtime_error
    // when SDL_ttf cannot start; missing faces are only reported (stderr).
    TextSystem();
    // Uses the given face files instead of asking fontconfig.
    explicit TextSystem(FaceFiles faces);
    ~TextSystem();
    TextSystem(const TextSystem&) = delete;
    TextSystem& operator=(const TextSystem&) = delete;

    FontLibrary& Fonts() { return fonts_; }  // for TextRenderer and MissingGlyphs
    // The layout of a request, cached by every field of it.
    std::shared_ptr<const TextLayout> Layout(const LayoutRequest& request) {
        return layouts_.Get(request);
    }
    TextLayoutCache& Layouts() { return layouts_; }  // its counters and Clear()

private:
    // Starts SDL_ttf before the fonts open and stops it after they close.
    struct TtfSession {
        TtfSession();
        ~TtfSession();
        TtfSession(const TtfSession&) = delete;
        TtfSession& operator=(const TtfSession&) = delete;
    };

    TtfSession session_;
    FontLibrary fonts_;
    TextLayoutCache layouts_;
};

}  // namespace engine
