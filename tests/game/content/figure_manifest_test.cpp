// The tenant figures' clip table (content/Figures.json) and the frames it names: the real ones
// agree, and each way of breaking either, on a copy, is one problem naming its field. The
// table's own form is the game's loader's (game::CheckFigures); its agreement with the art is
// CheckFigureFrames', a part of the whole content check.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "tests/game/content/content_copy.h"
#include "tools/content/content_check.h"

namespace content_check {
namespace {

using nlohmann::json;
using testing_support::ContentCopy;
using testing_support::RealContentRoot;

// Each problem starts with its own line break, so the list can follow straight after the text of a
// failure message.
std::string Lines(const Problems& problems) {
    std::string text;
    for (const auto& problem : problems)
        text += "\n  " + problem.Text();
    return text;
}

// Joins the problems of both checks into one list, so a single failure shows what is wrong with
// the table and with the art together.
TEST(FigureManifestTest, RealTableIsWellFormedAndNamesEveryFrameAtItsSizeAndPivot) {
    const engine::ContentLibrary library(RealContentRoot());
    Problems problems = game::CheckFigures(library);
    Append(problems, CheckFigureFrames(library));
    EXPECT_TRUE(problems.empty()) << Lines(problems);
}

// What the game counts on beyond well-formedness: each clip's frames are all there for all
// sixteen looks, and the poses that end are of a length a player can watch.
TEST(FigureManifestTest, RealTableHasEveryClipForEveryLook) {
    const json figures = json::parse(std::ifstream(RealContentRoot() / "Figures.json"));
    ASSERT_EQ(figures.at("looks"), 16);
    for (std::string_view name : game::kFigureClips) {
        SCOPED_TRACE(std::string(name));
        const json& clip = figures.at("clips").at(std::string(name));
        const int drawings = clip.at("drawings");
        for (int look = 0; look < 16; ++look) {
            for (int d = 0; d < drawings; ++d) {
                EXPECT_TRUE(std::filesystem::is_regular_file(RealContentRoot() / "sprites" /
                                                             (FigureFrame(look, name, d) + ".svg")))
                    << FigureFrame(look, name, d);
            }
        }
        // Only a clip that does not loop has a length, so the limits below are for those clips
        // alone.
        if (!clip.at("loop").get<bool>()) {
            // The time comes from the sequence, which may play a drawing more than once, and not
            // from the number of drawings. A sequence of 12 entries at 4 frames a second would
            // last 3 seconds. Reading fps as a double keeps the division from dropping the
            // fraction.
            const double seconds = clip.at("sequence").size() / clip.at("fps").get<double>();
            // This one clip has a narrow range of its own, 2.5 to 2.7 seconds, where the others
            // may take 3 to 6.
            const bool counter = name == "counter_accept";
            EXPECT_GE(seconds, counter ? 2.5 : 3.0);
            EXPECT_LE(seconds, counter ? 2.7 : 6.0);
        }
    }
}

// kTable runs game::CheckFigures alone. kContent runs CheckContent on the whole copy, for the
// cases where the table is well formed by itself and only disagrees with the art.
enum class Check { kTable, kContent };

// One row: a way to break a fresh copy, the check to run, and the problem expected from it. The
// file and field must match in full, the message only in part.
struct BrokenCase {
    const char* what;
    Check check;  // the table's own check, or the whole content check (frames against art)
    // Takes the copy as const because the editing methods change files on disk and not the object.
    std::function<void(const ContentCopy&)> breakIt;
    // Written as problems report it, with "content/" in front, while the paths passed to the
    // copy's methods leave that out.
    const char* file;
    // Empty when the problem is the file as a whole, as with a missing table. Problems with the
    // art stop at the clip, such as clips.walk, and where one frame is missing the message names
    // it.
    const char* field;
    const char* message;  // a part of it
};

void EditFigures(const ContentCopy& copy, std::function<void(json&)> edit) {
    copy.Edit("Figures.json", edit);
}

void EditSprites(const ContentCopy& copy, std::function<void(json&)> edit) {
    copy.Edit("sprites/sprites.json", edit);
}

const BrokenCase kBrokenCases[] = {
    {"no clip table", Check::kTable, [](const ContentCopy& c) { c.Remove("Figures.json"); },
     "content/Figures.json", "", "not found"},
    {"a clip the tenants play left out", Check::kTable,
     [](const ContentCopy& c) { EditFigures(c, [](json& j) { j["clips"].erase("pose_bath"); }); },
     "content/Figures.json", "clips.pose_bath", "missing"},
    {"a clip with no drawings", Check::kTable,
     [](const ContentCopy& c) {
         EditFigures(c, [](json& j) { j["clips"]["pose_deco"]["drawings"] = 0; });
     },
     "content/Figures.json", "clips.pose_deco.drawings", "must be at least 1"},
    {"a sequence that plays a drawing the clip does not have", Check::kTable,
     [](const ContentCopy& c) {
         // Drawings count from 0, so the last of four is 3. The 4 stands at index 3 of the
         // sequence, which gives the field sequence[3].
         EditFigures(c, [](json& j) { j["clips"]["walk"]["sequence"] = {0, 1, 2, 4}; });
     },
     "content/Figures.json", "clips.walk.sequence[3]", "is 4 but the clip has drawings 0 to 3"},
    {"a negative drawing in a sequence", Check::kTable,
     [](const ContentCopy& c) {
         EditFigures(c, [](json& j) { j["clips"]["stand"]["sequence"][0] = -1; });
     },
     "content/Figures.json", "clips.stand.sequence[0]", "is -1"},
    {"an empty sequence", Check::kTable,
     [](const ContentCopy& c) {
         // json::array() is needed to store an empty list, since empty braces would store null and
         // test another mistake.
         EditFigures(c, [](json& j) { j["clips"]["pose_sleep"]["sequence"] = json::array(); });
     },
     "content/Figures.json", "clips.pose_sleep.sequence", "expected at least 1 entries, found 0"},
    {"a clip that never moves on", Check::kTable,
     [](const ContentCopy& c) { EditFigures(c, [](json& j) { j["clips"]["clean"]["fps"] = 0; }); },
     "content/Figures.json", "clips.clean.fps", "must be above 0"},
    {"looping given as text", Check::kTable,
     [](const ContentCopy& c) {
         EditFigures(c, [](json& j) { j["clips"]["checkin"]["loop"] = "yes"; });
     },
     "content/Figures.json", "clips.checkin.loop", "found a string"},
    {"more drawings than were drawn", Check::kContent,
     [](const ContentCopy& c) {
         // A count of 5 asks for drawings 0 to 4, so the missing file is number 4. The new drawing
         // is asked of every look, yet one problem is expected, naming look0.
         EditFigures(c, [](json& j) { j["clips"]["walk_front"]["drawings"] = 5; });
     },
     "content/Figures.json", "clips.walk_front", "no content/sprites/tenant/look0/walk_front4.svg"},
    {"one look's frame gone from the art", Check::kContent,
     [](const ContentCopy& c) {
         // The file and its manifest entry go together, so the clip table is the only place still
         // naming the frame. Using the last look shows that the check does not stop at the first
         // one.
         c.Remove("sprites/tenant/look15/pose_event1.svg");
         EditSprites(c, [](json& j) { j["sprites"].erase("tenant/look15/pose_event1"); });
     },
     "content/Figures.json", "clips.pose_event",
     "no content/sprites/tenant/look15/pose_event1.svg"},
    {"a frame drawn but not in the sprite manifest", Check::kContent,
     [](const ContentCopy& c) {
         // The opposite of the case above: the picture stays on disk and only its manifest entry
         // goes.
         EditSprites(c, [](json& j) { j["sprites"].erase("tenant/look7/pose_kitchen2"); });
     },
     "content/Figures.json", "clips.pose_kitchen", "is not in content/sprites/sprites.json"},
    {"a frame pivoted elsewhere", Check::kContent,
     [](const ContentCopy& c) {
         // The two numbers in braces become a JSON list, so the pivot keeps its form and only its
         // place differs.
         EditSprites(c, [](json& j) { j["sprites"]["tenant/look3/walk2"]["pivot"] = {0.5, 0.5}; });
     },
     "content/Figures.json", "clips.walk", "has another pivot"},
    {"a frame drawn at another size", Check::kContent,
     [](const ContentCopy& c) {
         // The replacement is still an SVG under the same name, so the frame is found and only its
         // 64 by 64 size disagrees.
         c.WriteText("sprites/tenant/look9/pose_table1.svg",
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" "
                     "viewBox=\"0 0 64 64\"></svg>\n");
     },
     "content/Figures.json", "clips.pose_table", "is not of the frame size"},
    {"a look count the game does not have", Check::kTable,
     [](const ContentCopy& c) { EditFigures(c, [](json& j) { j["looks"] = 15; }); },
     "content/Figures.json", "looks", "is 15 but the tenants have 16 looks"},
    {"a frame size with one number", Check::kTable,
     [](const ContentCopy& c) { EditFigures(c, [](json& j) { j["frameSize"] = {96}; }); },
     "content/Figures.json", "frameSize", "needs 2 numbers above 0"},
    {"a pivot outside the frame", Check::kTable,
     [](const ContentCopy& c) { EditFigures(c, [](json& j) {
                                    // Pivots are fractions of the frame, so the 2 lies beyond its
                                    // far edge at 1, while the 0.5 beside it is in range.
                                    j["pivot"] = {0.5, 2};
                                }); },
     "content/Figures.json", "pivot", "needs 2 fractions"},
    {"a pose that loops, which would hold the tenant in it for ever", Check::kTable,
     [](const ContentCopy& c) {
         EditFigures(c, [](json& j) { j["clips"]["pose_bed"]["loop"] = true; });
     },
     "content/Figures.json", "clips.pose_bed.loop", "must be false"},
    {"a bag hand with one number", Check::kTable,
     [](const ContentCopy& c) { EditFigures(c, [](json& j) { j["bagHand"] = {0.2}; }); },
     "content/Figures.json", "bagHand", "needs 2 numbers"},
};

// Breaks, checks and compares one row at a time. Exactly one problem is allowed, so a check that
// reports the same mistake twice fails here as surely as one that misses it.
TEST(FigureManifestTest, EachBrokenThingIsOneProblemNamingItsField) {
    for (const BrokenCase& c : kBrokenCases) {
        SCOPED_TRACE(c.what);
        // Made anew for each row, so that one row's damage cannot add a problem to the next.
        ContentCopy copy;
        c.breakIt(copy);
        const Problems problems = c.check == Check::kTable
                                      ? game::CheckFigures(engine::ContentLibrary(copy.Root()))
                                      : CheckContent(copy.Root());
        // The count is settled before problems[0] is read, since an empty list has no first entry.
        // Moving on with continue, and not with an ASSERT, lets the remaining rows run.
        if (problems.size() != 1) {
            ADD_FAILURE() << "expected one problem, found " << problems.size() << Lines(problems);
            continue;
        }
        EXPECT_EQ(problems[0].File(), c.file) << problems[0].Text();
        EXPECT_EQ(problems[0].Field(), c.field) << problems[0].Text();
        EXPECT_NE(problems[0].Message().find(c.message), std::string::npos) << problems[0].Text();
    }
}

}  // namespace
}  // namespace content_check
