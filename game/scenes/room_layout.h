#pragma once
// Where rooms stand in the tower and where their furniture stands in a room: shared by the
// rooms and by the tenants who use the furniture.

#include <array>

#include "engine/scene/math.h"
#include "game/core/types.h"

namespace game::layout {

inline constexpr float kRoomWidth = 8;
inline constexpr float kRoomHeight = 5;
inline constexpr float kFirstFloor = 6;      // the lobby's roof
inline constexpr float kRoomFloor = -1.94f;  // a room's floor, room-local
inline constexpr float kLoftFloor = -0.41f;  // the sleeping loft, room-local

// Each piece of furniture's bottom centre, room-local, in FurnitureTypes order.
inline constexpr std::array<engine::Vec3, kFurnitureKinds> kFurnitureSlots = {{
    {2.35f, kLoftFloor},   // bed, on the sleeping loft
    {-0.25f, kRoomFloor},  // table
    {3.5f, kRoomFloor},    // toilet
    {1.95f, kRoomFloor},   // bath
    {-2.75f, kRoomFloor},  // kitchen
    {-0.75f, kLoftFloor},  // deco, on the loft
}};

// Rooms stand two to a floor, even ones on the left.
inline engine::Vec3 RoomPosition(int room) {
    const float x = room % 2 == 0 ? -4.5f : 4.5f;
    return {x, kFirstFloor + kRoomHeight * static_cast<float>(room / 2) + kRoomHeight / 2};
}

}  // namespace game::layout
