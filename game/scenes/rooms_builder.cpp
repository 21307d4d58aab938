/*
 * Builds the tower's rooms, each with five looks for its states, a countdown, furniture with
 * effects, a sleep shadow and a finishing burst. BuildRooms checks the room templates, creates the
 * RoomManager, publishes it in the context and then calls BuildRoom by index. Each room's own
 * parts go into its RoomState, while shadows and bursts are appended to lists in the manager, so
 * rooms must be built in index order for list positions to match room numbers. Run it before the
 * room panel is built, which copies the manager.
 */
#include <array>
#include <string>

#include "engine/content/content_reader.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "engine/time/world.h"
#include "engine/ui/canvas.h"
#include "game/building/building_time.h"
#include "game/building/room_manager.h"
#include "game/building/room_state.h"
#include "game/core/data_manager.h"
#include "game/scenes/effects.h"
#include "game/scenes/main_scene.h"
#include "game/scenes/room_layout.h"
#include "game/scenes/ui_builder.h"
#include "game/scenes/world_builder.h"

namespace game {

namespace {

using layout::kFurnitureSlots;
using layout::kRoomHeight;
using layout::kRoomWidth;
using layout::RoomPosition;
using world::Sprite;

// Node names by furniture kind, in the same order as kFurnitureSlots, which BuildFurniture reads
// with the same index.
constexpr const char* kFurnitureNames[kFurnitureKinds] = {"Bed",  "Table",   "Toilet",
                                                          "Bath", "Kitchen", "Deco"};

// Loads the room's whole template just for its name.
std::string RoomName(const engine::ContentLibrary& content, int room) {
    return LoadRoomTemplate(content, room).roomName;  // checked, so bad content stops the start
}

// A look of the room that also takes the taps meant for rooms in that state.
engine::Node& Look(MainSceneContext& ctx, engine::Node& room, const char* name, const char* sprite,
                   int order, RoomStates kind) {
    // Drawn at the room's origin, which is its centre, so the tap area of 8 by 5 covers the whole
    // room.
    engine::Node& look = Sprite(room, name, sprite, {}, order, ctx.tint).GetNode();
    world::TapArea(look, {kRoomWidth, kRoomHeight}, kind);
    return look;
}

// The countdown plate, which opens the room's finish-now page when tapped.
BuildingTime& BuildCountdown(engine::Node& construction) {
    // The plate sits 1.35 above the room's centre; the ceiling is at 2.5, so its middle is 1.15
    // below it.
    const world::CountdownPlate plate = world::BuildCountdownPlate(construction, {0, 1.35f, 0});
    auto& time = plate.plate.AddComponent<BuildingTime>();
    time.timeProgress = &plate.progress;
    time.buildingTimeText = &plate.timeLeft;
    // The button shares the plate's node with the component it calls, so the captured reference
    // lives as long as the button.
    plate.plate.AddComponent<engine::Button>().AddListener([&time] { time.OpenBuildDetail(); });
    return time;
}

// Places one sprite per kind at its slot and stores it, with its effects, in the room's state
// under the kind's index.
void BuildFurniture(MainSceneContext& ctx, engine::Node& room, RoomState& state) {
    engine::Node& content = room.AddChild("Furniture");
    for (int kind = 0; kind < kFurnitureKinds; ++kind) {
        auto& piece = Sprite(content, kFurnitureNames[kind], "", kFurnitureSlots[kind],
                             world::kFurniture, ctx.tint);
        state.allFurniture[kind] = &piece;
        // The deco has an effect per level range; every other piece one.
        const int effects = kind == static_cast<int>(FurnitureTypes::Deco) ? 3 : 1;
        // The effects grow with e: the deco gets sizes 0.6, 0.8 and 1.0, the other pieces only
        // 0.6. Their position in the list is e.
        for (int e = 0; e < effects; ++e) {
            engine::Node& fx = piece.GetNode().AddChild("Effect" + std::to_string(e));
            // Slots mark the bottom centre of a piece, so this lifts the effect 0.8 above its
            // foot.
            fx.SetLocalPosition({0, 0.8f});
            auto& emitter =
                fx.AddComponent<engine::ParticleEmitter>(effects::Sparkles(0.6f + 0.2f * e));
            emitter.SetSortingOrder(world::kLantern);
            state.furnitureEffects[kind].emplace_back(&emitter);
        }
    }
}

// Room 3, for example, is odd and on the second floor of rooms: x = 4.5 and y = 6 + 5 * 1 + 2.5 =
// 13.5, its centre.
void BuildRoom(MainSceneContext& ctx, engine::Node& rooms, RoomManager& manager, int index) {
    engine::Node& room =
        rooms.AddChild(RoomName(*ctx.scene.GetWorld().GetServices().content, index));
    room.SetLocalPosition(RoomPosition(index));
    auto& state = room.AddComponent<RoomState>();
    // The index is the room's state: 0 locked, 1 unbuilt, 2 under construction, 3 empty, 4
    // occupied. Each look's tap kind must agree with its index.
    state.buildState[0] =
        &Look(ctx, room, "Locked", "room/locked", world::kRoomLook, RoomStates::Lock);
    state.buildState[1] =
        &Look(ctx, room, "Unbuilt", "room/unbuilt", world::kRoomLook, RoomStates::Unbuild);
    engine::Node& construction = Look(ctx, room, "Construction", "room/construction",
                                      world::kConstruction, RoomStates::Building);
    state.countdown = &BuildCountdown(construction);
    engine::Node& dust = construction.AddChild("Dust");
    state.constructionEffect = &dust;
    // Looping and starting on enable tie the dust to the construction look: showing the look is
    // enough to start it.
    engine::ParticleSettings dustSettings = effects::Sparkles(0.5f);
    dustSettings.loop = true;
    dustSettings.playOnEnable = true;
    dustSettings.sprite = "fx/dust";
    dust.AddComponent<engine::ParticleEmitter>(dustSettings).SetSortingOrder(world::kConstruction);
    state.buildState[2] = &construction;
    state.buildState[3] =
        &Look(ctx, room, "Empty", "room/empty", world::kRoomLook, RoomStates::Nobody);
    state.buildState[4] =
        &Look(ctx, room, "Occupied", "room/occupied", world::kRoomLook, RoomStates::Full);
    // Every entry must be filled by now, since each is dereferenced. All looks end up hidden, so
    // none shows until a state is applied.
    for (auto& look : state.buildState)
        look->SetActive(false);
    BuildFurniture(ctx, room, state);
    auto& shadow =
        Sprite(room, "SleepShadow", "room/sleep_shadow", {}, world::kSleepShadow, nullptr);
    shadow.GetNode().SetActive(false);
    // Appended once per room, so entry i belongs to room i.
    manager.sleepShadow.emplace_back(&shadow.GetNode());
    // Hangs on the room and not on the construction look, so the burst can still play once that
    // look is hidden.
    engine::Node& done = room.AddChild("DoneEffect");
    manager.allRoomBuildDoneEff.emplace_back(
        &done.AddComponent<engine::ParticleEmitter>(effects::Sparkles(1.4f)));
    done.GetComponent<engine::ParticleEmitter>()->SetSortingOrder(world::kLanternGlow);
}

}  // namespace

void BuildRooms(MainSceneContext& ctx, engine::Node& tower) {
    // Room names are how panels and records find rooms: two rooms sharing one stop the start.
    const auto problems = CheckRoomTemplates(*ctx.scene.GetWorld().GetServices().content);
    // Thrown before any node is made; only the first problem is reported, even if there are
    // several.
    if (!problems.empty()) throw problems.front();
    engine::Node& rooms = tower.AddChild("Rooms");
    auto& manager = rooms.AddComponent<RoomManager>();
    // Set before the rooms are made, and read later by the builders that need the manager.
    ctx.roomManager = &manager;
    // Ascending order keeps the manager's appended lists in step with the room numbers.
    for (int i = 0; i < kRoomCount; ++i)
        BuildRoom(ctx, rooms, manager, i);
}

}  // namespace game
