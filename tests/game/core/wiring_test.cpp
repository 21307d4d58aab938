// A wiring mistake stops the scene's build with a message naming the node and the field, in
// every build, instead of a button that silently does nothing.
#include "game/core/wiring.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/content/content_library.h"
#include "engine/scene/scene.h"
#include "engine/time/world.h"
#include "game/building/furniture_information.h"
#include "game/building/room_state.h"
#include "game/core/game_manager.h"
#include "game/ui/canvas_controll.h"
#include "tests/game/ui/main_scene_fixture.h"

namespace game {
namespace {

// Gives back the text of the WiringError, or an empty string when CheckWiring returns normally, so
// one helper serves both passing and failing scenes. Any other exception escapes and fails the
// test.
std::string WiringMessage(const engine::Node& root) {
    try {
        CheckWiring(root);
    } catch (const WiringError& e) {
        return e.what();
    }
    return "";
}

TEST(WiringTest, TheMainSceneIsWiredWhole) {
    testing_support::Harness harness;
    engine::Scene& scene = testing_ui::LoadMain(harness);
    EXPECT_EQ(WiringMessage(scene.Root()), "");
}

TEST(WiringTest, AReferenceLeftEmptyIsNamedWithItsNode) {
    testing_support::Harness harness;
    engine::Scene& scene = testing_ui::LoadMain(harness);
    // Two references in different components are cleared before a single check, so the message
    // must carry both and the check cannot stop at the first. The panel is cleared by its enum
    // index but reported by name, as Water.
    GameManager::Instance(scene)->furnitureUi->upBtn = nullptr;
    CanvasControll::Instance(scene)->namedPanels[static_cast<int>(NamedPanel::Water)] = nullptr;
    const std::string message = WiringMessage(scene.Root());
    EXPECT_NE(message.find("Canvas/RoomPanel: FurnitureInformation.upBtn is not wired"),
              std::string::npos)
        << message;
    EXPECT_NE(message.find("CanvasControll.namedPanels.Water"), std::string::npos) << message;
}

TEST(WiringTest, EveryEmptyReferenceOfAComponentIsListed) {
    testing_support::Harness harness;
    engine::Scene& scene = harness.World().CreateScene("Bare");
    // Nothing is assigned after the component is added, so its references are still empty.
    scene.Root().AddChild("Room").AddComponent<RoomState>();
    const std::string message = WiringMessage(scene.Root());
    // A sample of array elements and a single field; elements are reported with their index, after
    // the node's name.
    for (const char* field : {"RoomState.buildState[0]", "RoomState.buildState[4]",
                              "RoomState.countdown", "RoomState.allFurniture[5]"}) {
        EXPECT_NE(message.find(std::string("Room: ") + field), std::string::npos) << field;
    }
}

TEST(WiringTest, ASoundWithoutAClipStopsTheBuild) {
    const engine::ContentLibrary empty(std::filesystem::temp_directory_path() / "no-such-content");
    try {
        CheckSounds(empty);
        // FAIL returns from the test at once, so the real content below is checked only after the
        // empty library has been refused.
        FAIL() << "no clip is there";
    } catch (const WiringError& e) {
        // The clip's name is expected inside quotation marks.
        EXPECT_NE(std::string(e.what()).find("\"point\""), std::string::npos) << e.what();
    }
    EXPECT_NO_THROW(
        CheckSounds(engine::ContentLibrary(std::filesystem::path(TOWER_SOURCE_DIR) / "content")));
}

}  // namespace
}  // namespace game
