#include "engine/ui/ui_tweens.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "tests/engine/tween/tween_fixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class TypeTextTest : public TweenTest {
protected:
    // Every text the label shows while time runs, each once, in order.
    std::vector<std::string> Typed(Text& label, float seconds) {
        std::vector<std::string> shown{label.GetText()};
        for (float t = 0; t < seconds; t += 0.05f) {
            world.Step(0.05f);
            if (label.GetText() != shown.back()) shown.push_back(label.GetText());
        }
        return shown;
    }
};

TEST_F(TypeTextTest, RevealsACharacterTogetherWithItsMarks) {
    Text& label = AddNode("Label").AddComponent<Text>();
    // Three characters a reader sees, five code points: an accented e, a marked Arabic letter.
    TypeText(label, "e\u0301مَر", 0.3f).SetEase(Ease::Linear);
    EXPECT_THAT(Typed(label, 0.5f), ElementsAre("", "e\u0301", "e\u0301مَ", "e\u0301مَر"));
}

}  // namespace
}  // namespace engine
