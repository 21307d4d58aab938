// Recorded frames: which pixels two frames' lists say changed, how dirty rectangles gather, and
// that a frame replayed in pieces is the frame replayed whole.

#include "engine/render/draw_list.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/dirty_region.h"

namespace engine {
namespace {

// Side of the square output in most of these tests and of the surface that ReplayTest draws into;
// valid pixel coordinates run from 0 to 99.
constexpr int kSize = 100;

// A frame of flat boxes: item id, rectangle and colour, in drawing order.
struct Box {
    std::uint64_t id;
    SDL_FRect rect;
    // A box that names no colour gets the same one in both frames, so a case that adds kBlue to
    // one side differs there by colour alone.
    SDL_Color color{200, 40, 40, 255};
};

// Resets the list first, then opens a separate item for every box, even when two boxes share an
// id. The "drawn twice" case needs that to get two items with id 1.
void Record(DrawList& list, const std::vector<Box>& boxes, int size = kSize) {
    list.Reset(size, size);
    for (const Box& box : boxes) {
        list.BeginItem(box.id);
        list.Fill(box.rect, box.color);
    }
}

// SDL_PointInRect takes the left and top edges as inside and the right and bottom edges as
// outside, so a rectangle at 10 with width 20 covers 10 to 29 and not 30.
bool Covers(const DirtyRegion& region, int x, int y) {
    const SDL_Point p{x, y};
    for (const SDL_Rect& r : region.Rects()) {
        if (SDL_PointInRect(&p, &r)) return true;
    }
    return false;
}

struct ChangeCase {
    const char* name;
    std::vector<Box> before, after;
    std::vector<SDL_Point> dirty;  // pixels that must be repainted
    std::vector<SDL_Point> clean;  // pixels that must not
    bool all = false;              // the whole output
};

class FindChangesTest : public ::testing::TestWithParam<ChangeCase> {};

// Records both frames at the size the region was reset to, so only the items can differ. Coverage
// is sampled at the listed points, not compared pixel by pixel.
TEST_P(FindChangesTest, MarksExactlyWhereTheFramesDiffer) {
    const ChangeCase& c = GetParam();
    DrawList before, after;
    Record(before, c.before);
    Record(after, c.after);
    DirtyRegion region;
    region.Reset(kSize, kSize);
    FindChanges(before, after, region);
    // This also runs for the cases that leave the flag false, so answering a small change by
    // repainting the whole output fails them.
    EXPECT_EQ(region.All(), c.all);
    for (const SDL_Point& p : c.dirty)
        EXPECT_TRUE(Covers(region, p.x, p.y)) << p.x << "," << p.y << " is not repainted";
    for (const SDL_Point& p : c.clean)
        EXPECT_FALSE(Covers(region, p.x, p.y)) << p.x << "," << p.y << " is repainted for nothing";
}

const SDL_FRect kLeft{10, 10, 20, 20};   // pixels 10..29
const SDL_FRect kRight{60, 60, 20, 20};  // pixels 60..79
// Covers pixels 20..39, so it shares 20..29 with kLeft; the cases about moving and swapping rely
// on that overlap.
const SDL_FRect kMiddle{20, 20, 20, 20};
const SDL_Color kBlue{40, 40, 200, 255};

// Each case gives before, after, dirty points and clean points, in that order. In the move, (10,
// 10) lies only in the old rectangle and (39, 39) only in the new one, so both places must be
// marked. In the swap, (25, 25) lies in both boxes, where drawing order decides the colour. When
// item 2 goes, item 3 slides from place 2 to place 1; no point asks whether item 3's own pixels
// are left alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindChangesTest,
    ::testing::Values(ChangeCase{"NothingChanged",
                                 {{1, kLeft}, {2, kRight}},
                                 {{1, kLeft}, {2, kRight}},
                                 {},
                                 {{20, 20}, {70, 70}, {50, 50}}},
                      ChangeCase{"AColourChanged",
                                 {{1, kLeft}, {2, kRight}},
                                 {{1, kLeft}, {2, kRight, kBlue}},
                                 {{60, 60}, {79, 79}},
                                 {{20, 20}, {50, 50}}},
                      ChangeCase{"AnItemMovedFromWhereItWasToWhereItIs",
                                 {{1, kLeft}, {2, kRight}},
                                 {{1, kMiddle}, {2, kRight}},
                                 {{10, 10}, {39, 39}},
                                 {{70, 70}, {50, 10}}},
                      ChangeCase{"AnItemAppeared",
                                 {{1, kLeft}},
                                 {{1, kLeft}, {2, kRight}},
                                 {{60, 60}, {79, 79}},
                                 {{20, 20}}},
                      ChangeCase{"AnItemWentAndTheNextMovedUpTheList",
                                 {{1, kLeft}, {2, kRight}, {3, kMiddle}},
                                 {{1, kLeft}, {3, kMiddle}},
                                 {{70, 70}},
                                 {{5, 5}, {90, 5}}},
                      ChangeCase{"TwoOverlappingItemsSwappedPlaces",
                                 {{1, kLeft}, {2, kMiddle, kBlue}},
                                 {{2, kMiddle, kBlue}, {1, kLeft}},
                                 {{25, 25}},
                                 {{70, 70}}},
                      ChangeCase{"AnItemDrawnTwiceThenOnceRepaintsWhereItsSecondCopyWas",
                                 {{1, kLeft}, {1, kRight}},
                                 {{1, kLeft}},
                                 {{70, 70}},
                                 {{20, 20}}}),
    [](const auto& param) { return std::string(param.param.name); });

// The same box is recorded in both frames, so the change from 100 to 120 is the only thing that
// can make the region cover everything.
TEST(FindChanges, AnotherOutputSizeRepaintsAll) {
    DrawList before, after;
    Record(before, {{1, kLeft}}, 100);
    Record(after, {{1, kLeft}}, 120);
    DirtyRegion region;
    region.Reset(120, 120);
    FindChanges(before, after, region);
    EXPECT_TRUE(region.All());
}

// The item changes both position and colour, but its rectangles end at x -30 and at y -30 and -20,
// so neither touches a pixel of the output and the region must stay empty.
TEST(FindChanges, AnItemOnlyAboveTheOutputIsNeverDirty) {
    DrawList before, after;
    Record(before, {{1, {-50, -50, 20, 20}}});
    Record(after, {{1, {-50, -40, 20, 20}, kBlue}});
    DirtyRegion region;
    region.Reset(kSize, kSize);
    FindChanges(before, after, region);
    EXPECT_TRUE(region.Empty());
}

// Item 1 is followed at once by another item, and item 3 opens and closes a geometry without
// adding a triangle. Only item 2 leaves a command, so it must be the sole entry.
TEST(DrawList, AnItemThatRecordsNothingTakesNoPlace) {
    DrawList list;
    list.Reset(kSize, kSize);
    list.BeginItem(1);
    list.BeginItem(2);
    list.Fill(kLeft, kBlue);
    list.BeginItem(3);
    list.BeginGeometry(nullptr);
    list.EndGeometry();  // no triangle
    // Fatal on purpose: the next line indexes the first item, which must exist.
    ASSERT_EQ(list.Items().size(), 1u);
    EXPECT_EQ(list.Items()[0].id, 2u);
    EXPECT_EQ(list.Commands().size(), 1u);
}

// The box spans 10..29 and the clip 0..14, so the recorded bounds must end at 15 instead of 30.
// After the clip is lifted, the second box must keep its full right edge at 80; the looser
// comparison there lets bounds be wider than the box.
TEST(DrawList, ClipsBoundToTheirClip) {
    DrawList list;
    list.Reset(kSize, kSize);
    list.BeginItem(1);
    const SDL_Rect clip{0, 0, 15, 15};
    list.SetClip(&clip);
    list.Fill(kLeft, kBlue);
    list.SetClip(nullptr);
    list.Fill(kRight, kBlue);
    const auto& commands = list.Commands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].bounds.x + commands[0].bounds.w, 15) << "cut at the clip";
    EXPECT_GE(commands[1].bounds.x + commands[1].bounds.w, 80);
}

// --- Dirty regions ---

TEST(DirtyRegion, OverlapsMergeAndTheRectanglesStayApart) {
    // The first two rectangles share 25..29 on both axes. The fourth spans x 40..209 and y 40..49,
    // so it meets the second at 40..44 but stays far above the third, which starts at y 200.
    DirtyRegion region;
    region.Reset(1000, 1000);
    region.Add({10, 10, 20, 20});
    region.Add({25, 25, 20, 20});  // overlaps the first
    region.Add({200, 200, 10, 10});
    region.Add({40, 40, 170, 10});  // joins the merged pair; the third lies below it
    const auto rects = region.Rects();
    // Compares each pair once, since j starts after i. Disjoint rectangles mean that no pixel is
    // repainted twice.
    for (std::size_t i = 0; i < rects.size(); ++i) {
        for (std::size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_FALSE(SDL_HasIntersection(&rects[i], &rects[j])) << i << " and " << j;
    }
    // These points are spread over all four added rectangles, so merging may enlarge the covered
    // area but must not lose any of them; (150, 45) lies in the fourth alone.
    for (const SDL_Point p :
         {SDL_Point{10, 10}, SDL_Point{44, 44}, SDL_Point{205, 205}, SDL_Point{150, 45}})
        EXPECT_TRUE(Covers(region, p.x, p.y)) << p.x << "," << p.y;
}

TEST(DirtyRegion, PastHalfTheOutputItIsAllOfIt) {
    DirtyRegion region;
    region.Reset(100, 100);
    // 100 x 49 is 4900 of 10000 pixels, just under half. The second rectangle adds 1000 without
    // touching the first, making 5900, and the region then becomes one rectangle of the full 100 x
    // 100.
    region.Add({0, 0, 100, 49});
    EXPECT_FALSE(region.All());
    region.Add({0, 60, 100, 10});
    EXPECT_TRUE(region.All());
    EXPECT_EQ(region.Rects().size(), 1u);
    EXPECT_EQ(region.Area(), 100 * 100);
}

TEST(DirtyRegion, ManyScatteredRectanglesStayFewAndCoverThemAll) {
    DirtyRegion region;
    region.Reset(2000, 2000);
    std::vector<SDL_Point> corners;
    for (int i = 0; i < 60; ++i) {
        // The remainders scatter the corners in a fixed, repeatable way and keep them below 1900,
        // so each 8 x 8 rectangle lies wholly on the 2000 x 2000 output.
        const int x = (i * 317) % 1900, y = (i * 211) % 1900;
        region.Add({x, y, 8, 8});
        corners.push_back({x, y});
    }
    EXPECT_LE(region.Rects().size(), static_cast<std::size_t>(DirtyRegion::kMaxRects));
    // Looks at the last pixel of each rectangle, 7 past its corner. A region that has grown to the
    // whole output is accepted too, since merging distant rectangles can cover much more than was
    // added.
    for (const SDL_Point& p : corners)
        EXPECT_TRUE(Covers(region, p.x + 7, p.y + 7) || region.All()) << p.x << "," << p.y;
}

TEST(DirtyRegion, OnlyThePartOnTheOutputCounts) {
    DirtyRegion region;
    region.Reset(100, 100);
    // Spans -50..9 on both axes, so only 10 x 10 pixels are on the output. The next rectangle
    // starts at x 200, past the right edge, and must add neither a rectangle nor area.
    region.Add({-50, -50, 60, 60});
    region.Add({200, 0, 10, 10});
    ASSERT_EQ(region.Rects().size(), 1u);
    EXPECT_EQ(region.Area(), 100);
}

// --- Replaying ---

class ReplayTest : public ::testing::Test {
protected:
    // The software renderer draws straight into surface_, which lets Pixels() read the result from
    // memory. A failed assertion here keeps the test body from running.
    void SetUp() override {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(sdl_, nullptr) << SDL_GetError();
    }
    // The order matters: the texture belongs to the renderer, and the renderer draws into the
    // surface, so each goes before what it depends on.
    void TearDown() override {
        if (texture_) SDL_DestroyTexture(texture_);
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(surface_);
    }
    // Leaves every pixel at 0xFF000000, the value AnAreaChangesOnlyItsOwnPixels takes to mean
    // untouched.
    void Clear() {
        SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
        SDL_RenderClear(sdl_);
        SDL_RenderFlush(sdl_);
    }
    std::vector<Uint32> Pixels() {
        // SDL may still hold draw calls in a queue; without the flush the surface could lack the
        // latest ones.
        SDL_RenderFlush(sdl_);
        std::vector<Uint32> out(kSize * kSize);
        for (int y = 0; y < kSize; ++y) {
            // Rows are found through the pitch, which may be larger than the row's pixels need,
            // and packed so that pixel (x, y) lands at y * kSize + x. The result is a copy, so it
            // survives the next Clear().
            const auto* row = reinterpret_cast<const Uint32*>(
                static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch);
            std::copy(row, row + kSize, out.begin() + y * kSize);
        }
        return out;
    }
    // A 30 × 30 texture of a diagonal gradient, so any misplaced texel shows.
    SDL_Texture* Gradient() {
        // Red grows by 8 per column and green by 8 per row, up to 29 * 8 = 232, which still fits a
        // byte. Blue stays at 0x40, so no texel is black.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < 30; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < 30; ++x)
                row[x] = 0xFF000000u | (static_cast<Uint32>(x * 8) << 16) |
                         (static_cast<Uint32>(y * 8) << 8) | 0x40;
        }
        // The fixture keeps this one pointer and destroys it in TearDown, so call this once per
        // test. The texture has its own pixels, so the source surface can be freed right away.
        texture_ = SDL_CreateTextureFromSurface(sdl_, s);
        SDL_FreeSurface(s);
        return texture_;
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    SDL_Texture* texture_ = nullptr;
};

TEST_F(ReplayTest, AnAreaChangesOnlyItsOwnPixels) {
    DrawList list;
    // The box fills the whole output in a colour other than black, so any pixel replayed outside
    // the area would show.
    Record(list, {{1, {0, 0, 100, 100}, {10, 200, 10, 255}}});
    Clear();
    const SDL_Rect area{20, 30, 10, 5};
    list.Replay(sdl_, &area);
    const std::vector<Uint32> pixels = Pixels();
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const SDL_Point p{x, y};
            const bool inside = SDL_PointInRect(&p, &area);
            // Checks both directions: pixels outside x 20..29, y 30..34 must still be black, and
            // those inside must not be.
            ASSERT_EQ(pixels[y * kSize + x] == 0xFF000000u, !inside) << x << "," << y;
        }
    }
}

// A texture drawn 2.5 times its size, replayed in four pieces, is it replayed whole, give or
// take a pixel of sampling: the cropped copies cover every pixel and sample the same texels.
TEST_F(ReplayTest, AScaledCopyReplayedInPiecesIsTheCopyReplayedWhole) {
    // SDL reads this hint when a texture is created, so it has to come before Gradient(); "1" asks
    // for linear filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    DrawList list;
    list.Reset(kSize, kSize);
    list.BeginItem(1);
    list.Copy(Gradient(), nullptr, {10, 10, 75, 75}, {255, 255, 255, 255}, SDL_BLENDMODE_NONE);
    Clear();
    list.Replay(sdl_, nullptr);
    const std::vector<Uint32> whole = Pixels();
    Clear();
    // The pieces tile the output and meet at x 47 and y 52, inside the copy. There the cut falls
    // at texel (47 - 10) / 2.5 = 14.8 across and 16.8 down, so a crop rounded to whole texels
    // would have to make up for the fraction.
    for (const SDL_Rect piece : {SDL_Rect{0, 0, 47, 52}, SDL_Rect{47, 0, 53, 52},
                                 SDL_Rect{0, 52, 47, 48}, SDL_Rect{47, 52, 53, 48}})
        list.Replay(sdl_, &piece);
    const std::vector<Uint32> pieces = Pixels();
    int worst = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // Compares blue, green and red in turn and skips alpha.
        for (int shift = 0; shift < 24; shift += 8) {
            const int a = static_cast<int>((whole[i] >> shift) & 0xFF);
            const int b = static_cast<int>((pieces[i] >> shift) & 0xFF);
            // A pixel that no piece painted stays black and differs by 64 in blue alone, far over
            // the limit of 8.
            worst = std::max(worst, std::abs(a - b));
        }
    }
    // Neighbouring texels differ by 8: a piece may sample up to a pixel off, but no more, and
    // never leave a pixel out.
    EXPECT_LE(worst, 8) << "pieces sample other texels than the whole copy";
}

TEST_F(ReplayTest, ANewTextureNeverTakesAnOldOnesSerial) {
    std::vector<std::uint64_t> seen;
    for (int i = 0; i < 8; ++i) {
        SDL_Texture* t =
            SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 4, 4);
        // Read while the texture is alive, and twice, to show that asking again does not hand out
        // a new number. The list keeps serials, not pointers, because an address may come back
        // after the texture is destroyed.
        const std::uint64_t serial = TextureSerial(t);
        EXPECT_EQ(TextureSerial(t), serial) << "a texture keeps its serial";
        EXPECT_EQ(std::count(seen.begin(), seen.end(), serial), 0) << "texture " << i;
        seen.push_back(serial);
        SDL_DestroyTexture(t);  // the next one may well get this address
    }
}

}  // namespace
}  // namespace engine
