#pragma once
// Finding the Noto faces on this machine through fontconfig.

#include <array>
#include <string>

#include "engine/text/face.h"

namespace engine {

// A face inside a font file; CJK faces share one collection file and differ by index.
struct FaceFile {
    std::string path;  // empty: not found
    int index = 0;
};

struct FaceFiles {
    std::array<FaceFile, kFaceCount> regular;  // by Face
    std::array<FaceFile, kFaceCount> bold;
};

// Asks fontconfig for every face by its family name and weight. Pitfall: fontconfig always
// answers with something, so a match of another family (DejaVu for a missing Noto face) or of
// the wrong weight counts as not found.
FaceFiles FindNotoFaces();

}  // namespace engine
