#include "game/tenants/satisfy_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "game/clock/time_controll.h"
#include "game/core/const_manager.h"
#include "game/core/game_manager.h"
#include "game/core/save_keys.h"
#include "game/scenes/main_scene.h"
#include "game/ui/canvas_controll.h"
#include "tests/game/clock/stored_tower.h"
#include "tests/harness/harness.h"

namespace game {
namespace {

using testing_support::Harness;

constexpr const char* kBoard = "SatisfyPage/Bg/Board";

std::string InPage(std::string_view child) {
    return std::string(kBoard) + "/" + std::string(child);
}

class SatisfactionTest : public ::testing::Test {
protected:
    SatisfactionTest() { StoreReturningPlayer(harness); }

    void StoreOpinions(int good, int all) {
        harness.Prefs().SetInt(keys::kGoodCommon.name, good);
        harness.Prefs().SetInt(keys::kAllCommon.name, all);
    }
    void Start(int gameTime = 36000) {
        harness.Prefs().SetInt(keys::kGameTime.name, gameTime);
        harness.LoadScene(kMainSceneIndex);
        harness.StepFrames(2);
    }
    engine::Scene& Scene() { return *harness.World().ActiveScene(); }
    TimeControll& Clock() { return *TimeControll::Instance(Scene()); }
    CanvasControll& Canvas() { return *CanvasControll::Instance(Scene()); }
    SatisfyPanel& Panel() { return *harness.Find(kBoard).GetComponent<SatisfyPanel>(); }
    ConstManager& Resources() { return *GameManager::Instance(Scene())->variable; }
    void OpenPage() {
        Canvas().SatisfyPanel(true);
        harness.StepRealSeconds(0.6);
    }
    void StepToHour(int hour) {
        for (int i = 0; i < 60 * 60 * 12 && !(Clock().hours == hour && Clock().minute == 0); ++i)
            harness.StepFrames(1);
        ASSERT_EQ(Clock().hours, hour);
    }

    Harness harness;
};

// The rating is the share of good opinions, rounded to two decimals half to even; above 50 %
// it pays its fraction of the rent, and the bonus label shows that fraction.
TEST_F(SatisfactionTest, TheRatingFromTheTwoCounters) {
    struct Case {
        int good, all;
        const char* rating;
        const char* bonus;
        float fraction;
        bool pays;
    };
    const Case cases[] = {
        {0, 0, "0%", "0%", 0, false},          // no opinions yet
        {0, 5, "0%", "0%", 0, false},          // no division needed
        {2, 3, "67%", "67%", 0.67f, true},     //
        {1, 8, "12%", "0%", 0.12f, false},     // 0.125 rounds to the even 0.12
        {50, 100, "50%", "0%", 0.5f, false},   // exactly half pays nothing
        {51, 100, "51%", "51%", 0.51f, true},  //
        {9, 5, "100%", "100%", 1, true},       // a damaged store: no more good than all
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.good) + " of " + std::to_string(c.all));
        StoreOpinions(c.good, c.all);
        OpenPage();  // showing the page recomputes
        EXPECT_EQ(harness.Label(InPage("Rating")), c.rating);
        EXPECT_EQ(harness.Label(InPage("Bonus/Amount")), c.bonus);
        EXPECT_EQ(harness.Label(InPage("Good/Amount")), std::to_string(std::min(c.good, c.all)));
        EXPECT_EQ(harness.Label(InPage("ListGood/Amount")),
                  std::to_string(std::min(c.good, c.all)));
        EXPECT_FLOAT_EQ(Panel().satisfyPercent->FillAmount(), c.fraction);
        EXPECT_FLOAT_EQ(Panel().satisfyNum, c.fraction);
        EXPECT_EQ(Clock().satisfyCount, c.pays);
        EXPECT_FLOAT_EQ(Clock().satisfyNum, c.pays ? c.fraction : 0.f);
        Canvas().SatisfyPanel(false);
        harness.StepRealSeconds(0.6);
    }
}

// The clock asks for the rating when it starts, and every hour pays the rent plus the
// rating's fraction of it while the rating is above one half.
TEST_F(SatisfactionTest, TheRatingMovesTheHourlyRent) {
    StoreTower(harness, 40);
    StoreOpinions(51, 100);
    Start(10 * 3600 + 58 * 60);
    EXPECT_TRUE(Clock().satisfyCount) << "rated at the clock's start, the page never shown";
    StepToHour(11);
    EXPECT_NEAR(Resources().coin, 40 + 40 * 0.51f, 1e-4);  // 60.4
    // An opinion recorded now (the recorder stores the counters and asks again) brings the
    // rating down to exactly half: the next hour pays the rent alone.
    StoreOpinions(51, 102);
    GameManager::Instance(Scene())->satisfy.Get()->CalculateSatisfy();
    const float before = Resources().coin;
    StepToHour(12);
    EXPECT_FLOAT_EQ(Resources().coin, before + 40);
}

TEST_F(SatisfactionTest, ClosingThePageClearsTheOpinionHint) {
    Start();
    engine::Node& hint = *Canvas().Hints[1];
    hint.SetActive(true);  // a new opinion was recorded
    OpenPage();
    EXPECT_TRUE(hint.ActiveSelf()) << "still up while the page is";
    Canvas().SatisfyPanel(false);
    harness.StepRealSeconds(0.6);
    EXPECT_FALSE(hint.ActiveSelf());
}

// The list stacks its entries from the top, sizes its content to them so the bar spans them
// all, and scrolls to the newest (the bottom) when the page opens.
TEST_F(SatisfactionTest, TheOpinionListScrollsOverEveryEntry) {
    Start();
    engine::Node& content = *Canvas().content;
    OpenPage();
    EXPECT_TRUE(harness.Find(InPage("List/Empty")).ActiveSelf()) << "no opinions yet";
    Canvas().SatisfyPanel(false);
    harness.StepRealSeconds(0.6);
    constexpr int kEntries = 12;
    constexpr float kHeight = 170;
    for (int i = 0; i < kEntries; ++i) {
        engine::Node& entry = content.AddChild("opnion");
        entry.SetRect(engine::RectTransform::At({0.5f, 1}, {}, {940, kHeight}, {0.5f, 1}));
    }
    OpenPage();
    EXPECT_FALSE(harness.Find(InPage("List/Empty")).ActiveSelf());
    for (int i = 1; i < kEntries; ++i) {
        EXPECT_LT(content.Child(i)->AnchoredPosition().y,
                  content.Child(i - 1)->AnchoredPosition().y)
            << "entry " << i << " under the one before";
        EXPECT_LE(content.Child(i)->AnchoredPosition().y,
                  content.Child(i - 1)->AnchoredPosition().y - kHeight)
            << "entries do not overlap";
    }
    const float listHeight = content.RectSize().y;
    EXPECT_GE(listHeight, kEntries * kHeight);
    engine::Node& viewport = harness.Find(InPage("List"));
    ASSERT_GT(listHeight, viewport.RectSize().y) << "the list is longer than its view";
    engine::Scrollbar& bar = *Canvas().opnionScrollBar;
    EXPECT_LT(bar.Size(), 1.f);
    EXPECT_NEAR(bar.Value(), 0, 1e-3) << "opened at the newest";
    auto& scroll = *viewport.GetComponent<engine::ScrollRect>();
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0, 1e-3);
    bar.SetValue(1);  // dragging the bar to the top shows the oldest
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1, 1e-3);
    EXPECT_NEAR(content.AnchoredPosition().y, 0, 1e-2);
}

}  // namespace
}  // namespace game
