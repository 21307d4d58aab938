#include <gtest/gtest.h>

#include "engine/content/content_error.h"
#include "engine/time/world.h"
#include "game/scenes/main_scene.h"
#include "tests/game/content/content_copy.h"
#include "tests/harness/harness.h"

namespace game {
namespace {

// Panels and tenant records find rooms by name, so the start refuses two rooms sharing one
// instead of opening on a tower where one of them cannot be reached.
TEST(StartChecksTest, TwoRoomsSharingANameStopTheMainSceneNamingTheTemplate) {
    testing_support::ContentCopy copy;
    copy.Edit("RoomData/Room2.json", [](nlohmann::json& j) { j["roomName"] = "1#101"; });
    engine::ContentLibrary library = copy.Library();
    testing_support::Harness harness;
    harness.World().GetServices().content = &library;
    try {
        harness.LoadScene(kMainSceneIndex);
        ADD_FAILURE() << "the main scene loaded with two rooms named 1#101";
    } catch (const engine::ContentError& error) {
        EXPECT_NE(error.File().find("Room2"), std::string::npos) << error.Text();
        EXPECT_EQ(error.Field(), "roomName") << error.Text();
    }
}

}  // namespace
}  // namespace game
