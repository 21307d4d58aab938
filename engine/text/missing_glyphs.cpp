/*
 * Lists the characters of a tagged text that would draw as missing: it strips the tags, assigns
 * faces with the fallback check on, and keeps what the assigned face still lacks.
 */
#include "engine/text/missing_glyphs.h"

#include <algorithm>

#include "engine/text/font_library.h"
#include "engine/text/rich_text.h"
#include "engine/text/script.h"
#include "engine/text/utf8.h"

namespace engine {

std::vector<char32_t> MissingGlyphs(FontLibrary& fonts, std::string_view text,
                                    std::string_view languageKey) {
    const std::u32string visible = DecodeUtf8(PlainText(text));
    const auto provides = [&fonts](Face face, char32_t c) { return fonts.Provides(face, c); };
    const std::vector<Face> faces = AssignFaces(visible, languageKey, provides);
    std::vector<char32_t> missing;
    for (std::size_t i = 0; i < visible.size(); ++i) {
        const char32_t c = visible[i];
        // AssignFaces leaves a character on its first face when no fallback has it, so one check
        // settles it.
        if (IsSpace(c) || IsControl(c) || fonts.Provides(faces[i], c)) continue;
        if (std::find(missing.begin(), missing.end(), c) == missing.end()) missing.push_back(c);
    }
    return missing;
}

}  // namespace engine
