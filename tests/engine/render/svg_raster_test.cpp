// The raster worker: rasters come back under their tickets, in the screen's pixel order, and
// what was dropped never comes back.

#include "engine/render/svg_raster.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Upper limit for Wait, so a raster that never arrives fails the test instead of hanging it.
constexpr std::chrono::seconds kForever{60};

const std::string kSquare =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
    "<rect width=\"10\" height=\"10\" fill=\"#ff0000\"/></svg>";
// A radius of 2 in a 10 by 10 box leaves the corners clear, which makes this raster not opaque.
const std::string kDot =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
    "<circle cx=\"5\" cy=\"5\" r=\"2\" fill=\"#ff0000\"/></svg>";

// Both drawings are 10 by 10 but are asked for at 20 by 20, so the surface must follow the
// requested size. The caller owns the surface and has to free it.
TEST(SvgRasterTest, RastersAreInTheScreensOrderAndKnowTheirOpacity) {
    for (const auto& [svg, opaque] : {std::pair{kSquare, true}, std::pair{kDot, false}}) {
        SvgRaster raster = RasteriseSvg(svg, 20, 20);
        ASSERT_NE(raster.surface, nullptr) << raster.error;
        EXPECT_EQ(raster.surface->format->format, SDL_PIXELFORMAT_ARGB8888);
        EXPECT_EQ(raster.surface->w, 20);
        EXPECT_EQ(raster.surface->h, 20);
        EXPECT_EQ(raster.opaque, opaque) << svg;
        SDL_FreeSurface(raster.surface);
    }
}

// Take returns finished rasters in request order, and the differing widths, 4 and 8, prove that
// each ticket carries its own picture. Take also empties the worker's list and leaves the surfaces
// to the caller to free.
TEST(RasterWorkerTest, EachRasterComesBackUnderItsTicket) {
    RasterWorker worker;
    const std::uint64_t small = worker.Request(kSquare, 4, 4);
    const std::uint64_t large = worker.Request(kSquare, 8, 8);
    ASSERT_TRUE(worker.Wait(large, kForever));
    ASSERT_TRUE(worker.Wait(small, kForever)) << "done before the later one";
    std::vector<RasterWorker::Done> done = worker.Take();
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(done[0].ticket, small);
    EXPECT_EQ(done[0].raster.surface->w, 4);
    EXPECT_EQ(done[1].ticket, large);
    EXPECT_EQ(done[1].raster.surface->w, 8);
    for (auto& d : done)
        SDL_FreeSurface(d.raster.surface);
    EXPECT_TRUE(worker.Take().empty()) << "taken once";
}

// Drop may find the first request queued, in progress or finished, and in each case it must not
// reach Take. Waiting for a request made after the drop gives a stray raster the chance to show up
// as a second entry.
TEST(RasterWorkerTest, DroppedRastersNeverComeBack) {
    RasterWorker worker;
    const std::uint64_t dropped = worker.Request(kSquare, 64, 64);
    worker.Drop();
    const std::uint64_t kept = worker.Request(kSquare, 4, 4);
    ASSERT_TRUE(worker.Wait(kept, kForever));
    std::vector<RasterWorker::Done> done = worker.Take();
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].ticket, kept);
    // Drop does not make ticket numbers start over, so a caller still holding the old one cannot
    // mistake the new raster for it.
    EXPECT_NE(done[0].ticket, dropped);
    SDL_FreeSurface(done[0].raster.surface);
}

}  // namespace
}  // namespace engine
