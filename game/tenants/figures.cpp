/*
 * Reads the "Figures" asset, checks it and turns its clips into ones the animator can play.
 * LoadFigures and CheckFigures share one reading pass that gathers problems in a list; the first
 * throws the list's first entry, the second returns the whole list. Each group of fields is read
 * under its own CollectProblem, so a bad one does not keep the others from being checked. Only
 * clips that pass are stored, so Figures::Clip can look a name up without an error path.
 */
#include "game/tenants/figures.h"

#include <cassert>
#include <string>

#include "engine/content/content_library.h"
#include "engine/content/content_reader.h"

namespace game {

namespace {

using engine::ContentReader;
using Problems = engine::ContentProblems;

// Two numbers, else the message.
engine::Vec2 ReadPair(const ContentReader& r, const char* field, const std::string& message) {
    const std::vector<float> pair = r.FloatArray(field);
    // Fail throws, so the two reads below are reached only with exactly two numbers.
    if (pair.size() != 2) r.Fail(field, message);
    return {pair[0], pair[1]};
}

FigureClip ReadClip(const ContentReader& clip, std::string_view name) {
    const FigureClip c = ReadFigureClip(clip);
    // A looping clip sends no end message, so "pose_bed" must end, while "walk" and "pose_sleep"
    // may loop.
    if (c.loop && EndsAPose(name)) {
        clip.Fail("loop", "must be false: the end of this pose starts the tenant's next one");
    }
    return c;
}

void ReadFigures(const ContentReader& r, Figures& f, Problems& problems) {
    engine::CollectProblem(problems, [&] {
        f.looks = r.Int("looks");
        if (f.looks != kFigureLooks) {
            r.Fail("looks", "is " + std::to_string(f.looks) + " but the tenants have " +
                                std::to_string(kFigureLooks) + " looks");
        }
    });
    engine::CollectProblem(problems, [&] {
        const std::string message = "needs 2 numbers above 0 (width, height in pixels)";
        f.frameSize = ReadPair(r, "frameSize", message);
        if (!(f.frameSize.x > 0 && f.frameSize.y > 0)) r.Fail("frameSize", message);
    });
    engine::CollectProblem(problems, [&] {
        const std::string message = "needs 2 fractions of the frame (x, y up from the bottom)";
        f.pivot = ReadPair(r, "pivot", message);
        if (f.pivot.x < 0 || f.pivot.x > 1 || f.pivot.y < 0 || f.pivot.y > 1)
            r.Fail("pivot", message);
    });
    engine::CollectProblem(problems, [&] {
        // Optional: without the field the default of {0, 0.5} stays.
        if (r.Has("bagHand"))
            f.bagHand = ReadPair(r, "bagHand", "needs 2 numbers (x, y in units from the pivot)");
    });
    engine::CollectProblem(problems, [&] {
        const ContentReader clips = r.Object("clips");
        for (std::string_view name : kFigureClips) {
            // One collector per clip: a bad clip is reported and left out of the map, and the next
            // name is still read.
            engine::CollectProblem(problems, [&] {
                f.clips.emplace(std::string(name), ReadClip(clips.Object(name), name));
            });
        }
    });
}

Figures ReadFigures(const engine::ContentLibrary& content, Problems& problems) {
    Figures f;
    engine::Result<engine::ContentAsset> asset = content.LoadContentAsset("Figures");
    if (!asset) {
        problems.push_back(asset.Error());
        return f;
    }
    engine::CollectProblem(
        problems, [&] { ReadFigures(ContentReader(std::move(asset).Value()), f, problems); });
    return f;
}

}  // namespace

FigureClip ReadFigureClip(const ContentReader& clip) {
    FigureClip c;
    c.drawings = clip.Int("drawings");
    // Checked before the sequence, whose entries are measured against it: with 3 drawings, 0, 1,
    // 2, 1 passes and a 3 fails.
    if (c.drawings < 1)
        clip.Fail("drawings", "must be at least 1, is " + std::to_string(c.drawings));
    c.sequence = clip.IntArray("sequence", 1);
    for (std::size_t i = 0; i < c.sequence.size(); ++i) {
        if (c.sequence[i] < 0 || c.sequence[i] >= c.drawings) {
            clip.Fail("sequence[" + std::to_string(i) + "]",
                      "is " + std::to_string(c.sequence[i]) + " but the clip has drawings 0 to " +
                          std::to_string(c.drawings - 1));
        }
    }
    c.fps = clip.Float("fps");
    if (!(c.fps > 0)) clip.Fail("fps", "must be above 0");
    c.loop = clip.Bool("loop");
    return c;
}

bool EndsAPose(std::string_view clip) {
    return clip.starts_with("pose_") && clip != kSleepClip && clip != kEventClip;
}

engine::AnimationClip Figures::Clip(int look, std::string_view name, std::string endMessage) const {
    const auto it = clips.find(name);
    assert(it != clips.end() && "figure clips are checked at load");
    // Look 3 and "walk" give the prefix "tenant/look3/walk". The name must be in kFigureClips, the
    // names a load without problems has stored.
    return AnimationOf(it->second, "tenant/look" + std::to_string(look) + "/" + std::string(name),
                       std::move(endMessage));
}

engine::AnimationClip AnimationOf(const FigureClip& clip, std::string_view prefix,
                                  std::string endMessage) {
    const std::vector<std::string> drawings = engine::FrameNames(prefix, clip.drawings);
    std::vector<std::string> frames;
    frames.reserve(clip.sequence.size());
    // Drawings may repeat: 3 drawings with the sequence 0, 1, 2, 1 make four frames from three
    // sprite names.
    for (int d : clip.sequence)
        frames.push_back(drawings[static_cast<std::size_t>(d)]);
    return engine::AnimationClip(std::move(frames), clip.fps, clip.loop, std::move(endMessage));
}

engine::AnimationClip FirstDrawing(const engine::AnimationClip& clip) {
    // For a sequence starting with 2 this is drawing 2, not 0. It loops and carries no message, so
    // it never moves a tenant on.
    return engine::AnimationClip({clip.frames.front()}, clip.framesPerSecond, true);
}

Figures LoadFigures(const engine::ContentLibrary& content) {
    Problems problems;
    Figures f = ReadFigures(content, problems);
    if (!problems.empty()) throw problems.front();
    return f;
}

engine::ContentProblems CheckFigures(const engine::ContentLibrary& content) {
    Problems problems;
    ReadFigures(content, problems);
    return problems;
}

}  // namespace game
