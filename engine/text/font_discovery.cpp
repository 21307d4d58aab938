/*
 * Turns each face's family name into a font file path and index by querying fontconfig twice, once
 * for regular and once for bold. Match builds the query and takes the best answer, then FileOf
 * accepts it only if family and weight are really those asked for. Results are copied into plain
 * strings, so nothing refers to fontconfig's memory once the configuration is destroyed.
 */
#include "engine/text/font_discovery.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <string_view>

namespace engine {

namespace {

const FcChar8* FcText(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

// A font can list several family names, for instance one per language, so each is compared until
// fontconfig has no more.
bool HasFamily(FcPattern* match, const std::string& family) {
    FcChar8* value = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &value) == FcResultMatch; ++i) {
        if (FcStrCmpIgnoreCase(value, FcText(family)) == 0) return true;
    }
    return false;
}

bool HasWeight(FcPattern* match, bool bold) {
    int weight = FC_WEIGHT_REGULAR;
    // A font that states no weight counts as regular.
    if (FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) != FcResultMatch) return !bold;
    return (weight >= FC_WEIGHT_DEMIBOLD) == bold;
}

FaceFile FileOf(FcPattern* match, const std::string& family, bool bold) {
    FcChar8* file = nullptr;
    int index = 0;
    // Compares with the name first asked for, since substitution may have added other families to
    // the pattern.
    if (!HasFamily(match, family) || !HasWeight(match, bold)) return {};
    if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch) return {};
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    // The high bits of an index name an instance of a variable font; the face is the low bits.
    return {reinterpret_cast<const char*>(file), index & 0xFFFF};
}

FaceFile Match(FcConfig* config, std::string_view familyName, bool bold) {
    const std::string family(familyName);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, FcText(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    // Both substitutions must run before FcFontMatch, which expects a completed pattern.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) return {};
    FaceFile found = FileOf(match, family, bold);
    FcPatternDestroy(match);
    return found;
}

}  // namespace

FaceFiles FindNotoFaces() {
    // A configuration of our own, destroyed after: the process-wide one is never freed.
    const std::unique_ptr<FcConfig, void (*)(FcConfig*)> config(FcInitLoadConfigAndFonts(),
                                                                FcConfigDestroy);
    FaceFiles files;
    if (config == nullptr) return files;
    for (int i = 0; i < kFaceCount; ++i) {
        // The loop index is the Face value itself, so the enumerators must run from 0 to
        // kFaceCount - 1 without gaps.
        const std::string_view family = FaceFamily(static_cast<Face>(i));
        files.regular[i] = Match(config.get(), family, false);
        files.bold[i] = Match(config.get(), family, true);
    }
    return files;
}

}  // namespace engine
