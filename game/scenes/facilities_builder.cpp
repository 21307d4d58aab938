// The water and electricity facilities: their rooms in the basement, each with four units and
// a wall over its front, and their panels.

#include <string>

#include "engine/render/particle_emitter.h"
#include "engine/scene/node.h"
#include "game/building/electric_manager.h"
#include "game/building/water_manager.h"
#include "game/scenes/effects.h"
#include "game/scenes/main_scene.h"
#include "game/scenes/pages_builder.h"
#include "game/scenes/ui_builder.h"
#include "game/scenes/world_builder.h"
#include "game/ui/canvas_controll.h"

namespace game {

namespace {

using namespace ui;

// Both the room's tap area and the reach of its sprite are measured with this, so a room picture
// of another size needs a new value here.
constexpr engine::Vec2 kFacilitySize{8, 5};  // as the sprites are drawn, in units
// The panel is as wide as the bottom bar and covers it whole.
constexpr engine::Vec2 kBoardSize{1060, 900};
// Where each unit stands (its bottom centre), room-local units: the main unit, then the extras.
constexpr engine::Vec3 kUnitSlots[kFacilityUnits] = {
    {-2.4f, -2.19f}, {-0.05f, -2.19f}, {1.55f, -2.19f}, {3.15f, -2.19f}};
// Names the unit's node in the room and, with "Slot" put before it, the unit's slot in the panel:
// unit 2 is "Box2" in the one and "SlotBox2" in the other.
constexpr const char* kUnitNames[kFacilityUnits] = {"Machine", "Box1", "Box2", "Box3"};

// What tells the two facilities apart in the scene.
struct FacilityLook {
    const char* node;   // "Water"
    const char* theme;  // sprite names: "facility/<theme>_machine_2"
    // The rooms' centres, -4.5 and 4.5, lie 9 units apart. That is one more than the room width of
    // 8, so the two rooms and their tap areas do not overlap.
    float x;            // the room's place in the basement
    // Handed to the room's tap area, so it decides what a tap on the room's sprite means.
    RoomStates tapKind;
    const char* panel;     // the named panel
    const char* titleKey;  // its title
    const char* resourceIcon;
};

constexpr FacilityLook kWaterLook{"Water",      "water",       -4.5f,          RoomStates::Water,
                                  "WaterPanel", "panel.water", "ui/icon_water"};
constexpr FacilityLook kElectricLook{"Electric",           "electric",      4.5f,
                                     RoomStates::Electric, "ElectricPanel", "panel.electric",
                                     "ui/icon_electric"};

// "facility/<prefix><theme>_<part>_<level>": the world's units, or with "panel_" the panel's.
std::string Sprite(const FacilityLook& look, const char* part, int level, const char* prefix = "") {
    // With kWaterLook, "box", 2 and "panel_" this gives "facility/panel_water_box_2"; without the
    // prefix it gives "facility/water_box_2".
    return std::string("facility/") + prefix + look.theme + "_" + part + "_" +
           std::to_string(level);
}

// Builds one room under its own node and returns plain pointers into it. The nodes own the
// renderers and emitters, so the pointers hold only as long as the room stays in the scene.
FacilityRoomParts BuildRoom(MainSceneContext& ctx, engine::Node& facilities,
                            const FacilityLook& look) {
    engine::Node& room = facilities.AddChild(look.node);
    room.SetLocalPosition({look.x, -3});
    world::TapArea(world::Sprite(room, "Room", std::string("facility/") + look.theme + "_room", {},
                                 world::kRoomLook, ctx.tint)
                       .GetNode(),
                   kFacilitySize, look.tapKind);
    FacilityRoomParts parts;
    for (int unit = 0; unit < kFacilityUnits; ++unit) {
        // The comparison unit == 0 also serves as the level: the main unit starts with its level 1
        // sprite ("facility/water_machine_1") and the three extras with level 0
        // ("facility/water_box_0").
        auto& renderer = world::Sprite(room, kUnitNames[unit],
                                       Sprite(look, unit == 0 ? "machine" : "box", unit == 0),
                                       kUnitSlots[unit], world::kFurniture, ctx.tint);
        // A child of the unit's own node, so the sparkles stay 1.4 units above the unit's bottom
        // centre wherever its slot is.
        engine::Node& fx = renderer.GetNode().AddChild("Effect");
        fx.SetLocalPosition({0, 1.4f});
        auto& emitter = fx.AddComponent<engine::ParticleEmitter>(effects::Sparkles(0.8f));
        emitter.SetSortingOrder(world::kLantern);
        // Units and effects share one index, 0 being the main unit. FillTables copies them to the
        // manager under the same index.
        parts.units[unit] = &renderer;
        parts.effects[unit] = &emitter;
    }
    // The wall sits in front of the units: the room shows only while its panel is open.
    parts.cover =
        &world::Sprite(room, "Cover", "facility/cover", {}, world::kConstruction, ctx.tint)
             .GetNode();
    return parts;
}

// Gives the manager its sprite names and its links to the room. The tables are filled with
// push_back, so a second call for the same manager would double them and break the rule that the
// index is the level.
void FillTables(FacilityManager& manager, const FacilityLook& look, const FacilityRoomParts& room) {
    // Runs up to and including kFacilityTopLevel, because level 0 has a sprite as well: each table
    // ends with kFacilityTopLevel + 1 entries.
    for (int level = 0; level <= kFacilityTopLevel; ++level) {
        manager.machineSprite.push_back(Sprite(look, "machine", level));
        manager.boxSprite.push_back(Sprite(look, "box", level));
        manager.machineSpriteUi.push_back(Sprite(look, "machine", level, "panel_"));
        manager.boxSpriteUi.push_back(Sprite(look, "box", level, "panel_"));
    }
    // Entry 0 is the locked box's icon and entry 1 the unlocked one's. BuildSlots starts the extra
    // units with the same "off" name.
    manager.unlockBox = {std::string("facility/icon_") + look.theme + "_box_off",
                         std::string("facility/icon_") + look.theme + "_box_on"};
    for (int unit = 0; unit < kFacilityUnits; ++unit) {
        manager.roomPos[unit] = room.units[unit];
        manager.roomEff[unit] = room.effects[unit];
    }
    manager.wall = room.cover;
}

// The selected unit: its picture, name, level and volume, and the facility's completion.
void BuildDetail(FacilityManager& manager, engine::Node& board, const FacilityLook& look) {
    engine::Node& card =
        Picture(board, "Detail", At({0.5f, 1}, {0, -110}, {960, 370}, {0.5f, 1}), "ui/card", true)
            .GetNode();
    // Starts on the main unit at level 1, the state in which BuildRoom draws it.
    manager.imageSingle = &Picture(card, "Picture", At({0, 0.5f}, {180, -6}, {240, 272}),
                                   Sprite(look, "machine", 1, "panel_"));
    manager.unitName = &Label(card, "Name", At({0, 1}, {340, -36}, {400, 70}, {0, 1}), "", 46, kInk,
                              engine::TextAnchor::kMiddleLeft);
    manager.levelText = &Label(card, "Level", At({0, 1}, {340, -110}, {400, 56}, {0, 1}), "Lv.0",
                               38, kPrice, engine::TextAnchor::kMiddleLeft);
    Localized(card, "VolumeCaption", At({0, 1}, {340, -190}, {400, 50}, {0, 1}), "facility.volume",
              34, kInk, engine::TextAnchor::kMiddleLeft);
    engine::Node& amount = Group(card, "Volume", At({0, 1}, {340, -250}, {300, 80}, {0, 1}));
    Picture(amount, "Icon", At({0, 0.5f}, {0, 0}, {64, 64}, {0, 0.5f}), look.resourceIcon);
    // Filled from 76 on the left because the resource icon before it is 64 wide, which leaves a
    // gap of 12.
    manager.volumeText = &Label(amount, "Amount", Fill(76, 0, 0, 0), "0", 52, kPrice,
                                engine::TextAnchor::kMiddleLeft);
    engine::Image& badge = Picture(card, "Completion", At({1, 1}, {-40, -40}, {170, 170}, {1, 1}),
                                   "ui/badge_complete");
    // The label is a child of the badge, so it is placed from the badge's middle and moves with
    // it.
    manager.completeText =
        &Label(badge.GetNode(), "Percent", At({0.5f, 0.5f}, {0, 14}, {110, 60}), "0%", 40, kInk);
    Localized(card, "CompletionCaption", At({1, 1}, {-20, -220}, {210, 44}, {1, 1}),
              "room.completion", 30);
}

// The four units' icons, each with its highlight (child 0) and its level under it.
template <class Manager>
void BuildSlots(Manager& manager, engine::Node& board, const FacilityLook& look,
                void (Manager::*select)(int)) {
    constexpr float kSlot = 170;
    constexpr float kGap = 50;
    // Centres the row on the board: (1060 - 4 * 170 - 3 * 50) / 2 = 115. The slots then start at
    // 115, 335, 555 and 775, and the last one ends at 945, again 115 short of the edge.
    const float left = (kBoardSize.x - kFacilityUnits * kSlot - (kFacilityUnits - 1) * kGap) / 2;
    for (int unit = 0; unit < kFacilityUnits; ++unit) {
        engine::Image& slot =
            Picture(board, std::string("Slot") + kUnitNames[unit],
                    At({0, 1}, {left + (kSlot + kGap) * unit, -500}, {kSlot, kSlot}, {0, 1}),
                    "ui/slot", true);
        const std::string icon = unit == 0
                                     ? std::string("facility/icon_") + look.theme + "_machine"
                                     : std::string("facility/icon_") + look.theme + "_box_off";
        engine::Image& picture = Picture(slot.GetNode(), "Icon", Fill(), icon);
        // The icon fills the slot, so it must not take the tap meant for the slot's button.
        picture.SetRaycastTarget(false);
        Picture(picture.GetNode(), "Selected", Fill(), "ui/slot_selected", true)
            .GetNode()
            .SetActive(false);
        // The manager gets the icon and not the slot around it, so the highlight has to remain the
        // icon's first child to be found as child 0.
        manager.imageAll[unit] = &picture;
        manager.levelTexts[unit] =
            &Label(slot.GetNode(), "Level", At({0.5f, 0}, {0, -34}, {kSlot, 44}), "Lv.0", 34);
        // The unit number is copied into the listener, while the manager is held by reference.
        // That holds because the manager is a component of the board this slot belongs to.
        slot.GetNode().AddComponent<engine::Button>().AddListener(
            [&manager, select, unit] { (manager.*select)(unit); });
    }
}

// Builds one facility's panel for either manager class. The classes name their select and upgrade
// methods differently, so these come in as member pointers, as does the controller's method that
// closes the panel.
template <class Manager>
void BuildPanel(MainSceneContext& ctx, const FacilityLook& look, const FacilityRoomParts& room,
                NamedPanel which, void (CanvasControll::*toggle)(bool),
                void (Manager::*select)(int), void (Manager::*upgrade)()) {
    CanvasControll* c = ctx.canvas;
    // NamedBoard returns the board hidden and at zero scale, so everything below is added to a
    // closed panel.
    engine::Image& board =
        NamedBoard(*ctx.canvasNode, look.panel, At({0.5f, 0}, {0, 10}, kBoardSize, {0.5f, 0}),
                   look.titleKey, [c, toggle] { (c->*toggle)(false); });
    // The controller finds its named panels by the enum's value, so this entry must match the
    // toggle method passed beside it.
    c->namedPanels[static_cast<int>(which)] = &board.GetNode();
    // The manager sits on the board itself, which lets the buttons under the board keep a
    // reference to it.
    auto& manager = board.GetNode().AddComponent<Manager>();
    FillTables(manager, look, room);
    BuildDetail(manager, board.GetNode(), look);
    BuildSlots(manager, board.GetNode(), look, select);
    engine::Button& button =
        ButtonNode(board.GetNode(), "Upgrade", At({0.5f, 0}, {0, 40}, {400, 120}, {0.5f, 0}),
                   "ui/button_green", "", [&manager, upgrade] { (manager.*upgrade)(); });
    Picture(button.GetNode(), "Icon", At({0, 0.5f}, {34, 6}, {64, 64}, {0, 0.5f}), "ui/icon_coin");
    manager.upPriceText = &Label(button.GetNode(), "Price", Fill(110, 14, 24, 10), "0", 46, kWhite);
    manager.upBtn = &button;
    // Takes the same place at the foot of the board as the upgrade button, so only one of the two
    // may show. The button is the one visible at the start.
    engine::Text& top =
        Localized(board.GetNode(), "TopLevel", At({0.5f, 0}, {0, 40}, {600, 120}, {0.5f, 0}),
                  "room.maxLevel", 46, kPrice);
    top.GetNode().SetActive(false);
    manager.topLevel = &top.GetNode();
    // Built open: the wall goes up as the closed panel is put away.
    if (room.cover) room.cover->SetActive(true);
}

}  // namespace

// Must run before BuildFacilityPanels, which reads the two room records stored here, and after
// ctx.tint is set, because the sprites are built with it.
void BuildFacilityRooms(MainSceneContext& ctx, engine::Node& tower) {
    engine::Node& facilities = tower.AddChild("Facilities");
    ctx.waterRoom = BuildRoom(ctx, facilities, kWaterLook);
    ctx.electricRoom = BuildRoom(ctx, facilities, kElectricLook);
}

// Needs the canvas, its controller and both rooms in ctx. Of a room's pointers only the cover is
// tested for null, so the units and effects must have been built by then.
void BuildFacilityPanels(MainSceneContext& ctx) {
    BuildPanel<WaterManager>(ctx, kWaterLook, ctx.waterRoom, NamedPanel::Water,
                             &CanvasControll::WaterPanel, &WaterManager::SelectWater,
                             &WaterManager::UpgradeWater);
    BuildPanel<ElectricManager>(ctx, kElectricLook, ctx.electricRoom, NamedPanel::Electric,
                                &CanvasControll::ElectricPanel, &ElectricManager::SelectElectric,
                                &ElectricManager::UpgradeElectric);
}

}  // namespace game
