#pragma once
// Waiters: the content asset "Waiters": the waiter figures of the cafe and the dining hall,
// their clips ("wait" while a customer is served, "trade" at the hand-over) and where waiters,
// their customers and the line stand, in building units (origin at the public building's
// centre, y up). Drawing d of clip c of waiter k of a shop is "public/waiter_{shop}{k}/{c}{d}".

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/animator.h"
#include "engine/scene/math.h"
#include "game/tenants/figures.h"

namespace engine {
class ContentLibrary;
}

namespace game {

struct ShopPlaces {
    std::vector<engine::Vec2> waiter;  // feet of waiter k, behind the counter
    std::vector<engine::Vec2> serve;   // feet of waiter k's customer, on the sidewalk
    std::vector<engine::Vec2> queue;   // the line, from the counter toward the tower
};

struct Waiters {
    static constexpr std::array<std::string_view, 2> kShops = {"cafe", "dining"};

    std::array<int, 2> count{};  // waiters each shop can hire
    std::map<std::string, FigureClip, std::less<>> clips;
    std::array<ShopPlaces, 2> places;  // [0] cafe, [1] dining hall

    // Clip `name` of waiter k of shop `shop` (0 cafe, 1 dining hall) as the animator plays it.
    engine::AnimationClip Clip(int shop, int k, std::string_view name) const;
};

// Loads and checks "Waiters": both shops' waiter counts, the "wait" and "trade" clips, a
// waiter and a serving place per waiter and a line of at least `longestLine[shop]` places.
// Throws the first engine::ContentError, naming the file and the field.
Waiters LoadWaiters(const engine::ContentLibrary& content, const std::array<int, 2>& longestLine);

}  // namespace game
