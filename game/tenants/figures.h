#pragma once
// Figures: the content asset "Figures", how the tenants are drawn. There are 16 looks (the look
// number of a tenant), all drawn at one frame size and pivot, and a set of clips every look
// plays: walking, checking in, cleaning, at the counter and the poses in the room. A clip is a
// few drawings shown in a sequence; drawing d of clip c of look n is the sprite
// "tenant/look{n}/{c}{d}". Read-only after loading.

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/content_error.h"
#include "engine/render/animator.h"
#include "engine/scene/math.h"

namespace engine {
class ContentLibrary;
class ContentReader;
}  // namespace engine

namespace game {

struct FigureClip {
    int drawings = 1;           // sprites drawn for the clip
    std::vector<int> sequence;  // the drawings in the order shown, each in [0, drawings)
    float fps = 8;
    bool loop = true;
};

struct Figures {
    int looks = 0;
    engine::Vec2 frameSize;         // pixels of every drawing
    engine::Vec2 pivot;             // of every drawing, as a fraction of its size
    engine::Vec2 bagHand{0, 0.5f};  // where walk_front's hand holds the bag, units from the pivot
    std::map<std::string, FigureClip, std::less<>> clips;

    // Clip `name` of look `look` as the animator plays it; a non-looping clip sends
    // `endMessage` to its node when it ends. Asserts that the clip exists (it was checked).
    engine::AnimationClip Clip(int look, std::string_view name, std::string endMessage = {}) const;
};

// A clip as the animator plays it: drawing d of the clip is sprite prefix + d; a non-looping
// clip sends `endMessage` to its node when it ends.
engine::AnimationClip AnimationOf(const FigureClip& clip, std::string_view prefix,
                                  std::string endMessage = {});
// The clip's first drawing, held: what a figure shows before its clip is asked for.
engine::AnimationClip FirstDrawing(const engine::AnimationClip& clip);

inline constexpr int kFigureLooks = 16;

// Every clip the game plays. The sleeping pose and the event pose loop until the schedule
// moves the tenant on; every other pose ends and so starts the next one.
inline constexpr std::array<std::string_view, 20> kFigureClips = {
    "stand",        "walk",           "walk_front",  "checkin",     "clean",
    "counter_wait", "counter_accept", "pose_stand0", "pose_stand1", "pose_stand2",
    "pose_toilet",  "pose_toilet2",   "pose_bed",    "pose_table",  "pose_sit2",
    "pose_bath",    "pose_kitchen",   "pose_deco",   "pose_sleep",  "pose_event"};
inline constexpr std::string_view kSleepClip = "pose_sleep";
inline constexpr std::string_view kEventClip = "pose_event";

// Reads one clip: drawings, a sequence inside them, a speed above 0 and whether it loops.
// Throws a ContentError naming the field. Waiters' clips are read the same way.
FigureClip ReadFigureClip(const engine::ContentReader& clip);

// Whether a clip is a pose whose end moves the tenant on to its next pose; such a clip must
// not loop, or the tenant would hold it for ever.
bool EndsAPose(std::string_view clip);

// Loads and checks "Figures": 16 looks, a positive frame size, a pivot inside the frame, the
// bag's hand when given, every clip above with drawings, a sequence inside them and a positive
// speed. Throws the first engine::ContentError, naming the file and the field.
Figures LoadFigures(const engine::ContentLibrary& content);
// Every problem LoadFigures would stop at, for the content checker.
engine::ContentProblems CheckFigures(const engine::ContentLibrary& content);

}  // namespace game
