/*
 * Loads the waiter figures' clips, counts and standing places from content and builds the
 * animation for one waiter. LoadWaiters fills everything by shop index, 0 or 1, and Clip later
 * relies on that order and on both clips being present. Bad content therefore has to fail while
 * loading, not during play.
 */
#include "game/building/waiters.h"

#include <cassert>

#include "engine/content/content_library.h"
#include "engine/content/content_reader.h"

namespace game {

namespace {

using engine::ContentReader;

// The reader is handed the smallest acceptable length; the order of the points is kept, since a
// place's index is its waiter's or its position in the line.
std::vector<engine::Vec2> ReadPlaces(const ContentReader& shop, const char* list,
                                     std::size_t least) {
    std::vector<engine::Vec2> points;
    for (const ContentReader& point : shop.Array(list, least))
        points.push_back({point.Float("x"), point.Float("y")});
    return points;
}

}  // namespace

engine::AnimationClip Waiters::Clip(int shop, int k, std::string_view name) const {
    const auto it = clips.find(name);
    // A missing clip or a wrong shop index is a caller's mistake, not a content error, so it is
    // only asserted.
    assert(it != clips.end() && shop >= 0 && shop < 2 && "waiter clips are checked at load");
    // Shop 1, waiter 2 and "trade" give "public/waiter_dining2/trade".
    return AnimationOf(it->second, "public/waiter_" +
                                       std::string(kShops[static_cast<std::size_t>(shop)]) +
                                       std::to_string(k) + "/" + std::string(name));
}

Waiters LoadWaiters(const engine::ContentLibrary& content, const std::array<int, 2>& longestLine) {
    const ContentReader r = engine::LoadAsset(content, "Waiters");
    Waiters w;
    const ContentReader counts = r.Object("waiters");
    const ContentReader clips = r.Object("clips");
    for (const char* clip : {"wait", "trade"})
        w.clips.emplace(clip, ReadFigureClip(clips.Object(clip)));
    const ContentReader places = r.Object("places");
    for (std::size_t s = 0; s < Waiters::kShops.size(); ++s) {
        const std::string_view shop = Waiters::kShops[s];
        w.count[s] = counts.Int(shop);
        // Must come before the cast to size_t below, where a negative count would turn into a huge
        // length.
        if (w.count[s] < 1) counts.Fail(shop, "a shop needs a waiter to hire");
        const ContentReader at = places.Object(shop);
        ShopPlaces& p = w.places[s];
        const auto perWaiter = static_cast<std::size_t>(w.count[s]);
        p.waiter = ReadPlaces(at, "waiter", perWaiter);
        p.serve = ReadPlaces(at, "serve", perWaiter);
        p.queue = ReadPlaces(at, "queue", static_cast<std::size_t>(longestLine[s]));
    }
    return w;
}

}  // namespace game
