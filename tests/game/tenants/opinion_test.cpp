// Opinions: which line a tenant says about its furniture and whether it is a good one, what
// is recorded in the opinion list and counted, and how an entry reads after a language switch.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "engine/i18n/localization.h"
#include "engine/platform/random.h"
#include "engine/scene/services.h"
#include "engine/time/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/data_manager.h"
#include "game/scenes/ui_builder.h"
#include "game/tenants/human_opnion.h"
#include "game/tenants/opnion_ui.h"
#include "game/ui/canvas_controll.h"
#include "tests/game/tenants/tenant_scene.h"

namespace game {
namespace {

using testing_support::Harness;
using testing_tenants::Hours;
using testing_tenants::StoreTower;
using testing_tenants::TenantScene;

// Line choice is tested first through static HumanOpnion calls with loaded data and a seeded
// random source, then end to end with one tenant in a running scene. There a remark goes from
// AddOpnion into the bubble, and from the bubble into a list entry and the stored counters. The
// scene tests therefore let time pass, or cut the remark short, before they read the list. The
// fixture silences the tenant's own talk, so counts come from the remarks a test causes.
struct BandCase {
    const char* type;
    int level;
    int first, last;  // the entries it draws from
    int good;         // 1 good, 0 bad, -1 by the entry (odd good)
};

// Bed at level 4 draws entries 15 to 20 with the mark set by the entry: 16 is bad, 17 is good.
// Toilet 4, BathRoom 5 and Deco 6 expect entry 0, marked bad, although a lower level of the same
// type draws from a higher band.
const BandCase kBands[] = {
    {"Bed", 0, 0, 0, 0},      {"Bed", 1, 0, 2, 0},      {"Bed", 4, 15, 20, -1},
    {"Bed", 5, 21, 23, 1},    {"Table", 0, 0, 2, 0},    {"Table", 2, 9, 14, -1},
    {"Table", 5, 27, 29, 1},  {"Toilet", 0, 0, 0, 0},   {"Toilet", 3, 9, 11, 1},
    {"Toilet", 4, 0, 0, 0},   {"BathRoom", 0, 0, 2, 0}, {"BathRoom", 3, 15, 17, 1},
    {"BathRoom", 5, 0, 0, 0}, {"Kitchen", 1, 3, 6, -1}, {"Kitchen", 5, 20, 22, 1},
    {"Deco", 4, 21, 24, -1},  {"Deco", 5, 25, 26, 1},   {"Deco", 6, 0, 0, 0},
    {"Stand", 999, 0, 9, -1},
};

TEST(OpinionBandsTest, EachLevelDrawsFromItsBandWithItsMark) {
    Harness harness;
    const DataManager data = LoadDataManager(*harness.World().GetServices().content);
    engine::Random random(7);
    for (const BandCase& c : kBands) {
        SCOPED_TRACE(std::string(c.type) + " at level " + std::to_string(c.level));
        std::set<int> drawn;
        // The widest band has ten entries, so 200 draws leave practically no chance of missing
        // one, and the fixed seed makes each run repeat the same draws.
        for (int i = 0; i < 200; ++i) {
            const HumanOpnion::RoomComment comment =
                HumanOpnion::ChooseRoomComment(data, 0, c.type, c.level, random);
            ASSERT_NE(comment.family, nullptr);
            drawn.insert(comment.index);
            EXPECT_EQ(comment.isGood, c.good >= 0 ? c.good : comment.index % 2) << comment.index;
        }
        EXPECT_EQ(*drawn.begin(), c.first);
        EXPECT_EQ(*drawn.rbegin(), c.last);
        // With both ends already checked, the number of distinct entries rules out gaps: Stand
        // needs 9 - 0 + 1 = 10.
        EXPECT_EQ(static_cast<int>(drawn.size()), c.last - c.first + 1);
    }
}

TEST(OpinionBandsTest, AnUnknownTypeHasNoFamilyAndFamiliesBeyondJapaneseReadGerman) {
    Harness harness;
    const DataManager data = LoadDataManager(*harness.World().GetServices().content);
    engine::Random random(1);
    const HumanOpnion::RoomComment unknown =
        HumanOpnion::ChooseRoomComment(data, 0, "Sofa", 3, random);
    EXPECT_EQ(unknown.family, nullptr);
    EXPECT_EQ(unknown.index, 0);
    EXPECT_EQ(unknown.isGood, 0);
    // Comparing addresses proves which family was picked, even if two families held equal texts.
    // Language 12 is past the last family and falls back to index 9, as -1 does below.
    EXPECT_EQ(HumanOpnion::ChooseRoomComment(data, 12, "Bed", 0, random).family, &data.bedTexts[9]);
    EXPECT_EQ(HumanOpnion::FamilyLanguage(8), 8);
    EXPECT_EQ(HumanOpnion::FamilyLanguage(9), 9);
    EXPECT_EQ(HumanOpnion::FamilyLanguage(-1), 9);
}

TEST(OpinionBandsTest, FoodAboveSevenPleasesAndFiveToSevenIsTheMiddleTalk) {
    // The pairs sit on both sides of each boundary: 4 and 5, then 7 and 8.
    const std::pair<int, int> talks[] = {{1, 0}, {4, 0}, {5, 1}, {7, 1}, {8, 2}, {10, 2}};
    for (auto [food, talk] : talks)
        EXPECT_EQ(HumanOpnion::FoodTalk(food), talk) << "food level " << food;
}

class OpinionListTest : public ::testing::Test {
protected:
    // The tower is stored before the scene is built, because the scene restores its tenants from
    // the store. The list must be the canvas content before a test makes the tenant speak.
    void SetUp() override {
        StoreTower(harness, {{4, HumanJob::Model, 1}}, Hours(19, 5));
        scene = std::make_unique<TenantScene>(harness);
        scene->Hub().isEvent = true;
        CanvasControll& canvas = *CanvasControll::Instance(scene->Scene());
        list = &ui::Group(canvas.GetNode(), "OpinionList", ui::Centre({}, {940, 1200}));
        canvas.content = list;
        scene->StepSeconds(0.5);
        // Up but out of its pose routine, so it says nothing of its own accord.
        HumanMove& tenant = scene->Slot(4);
        tenant.humanState = HumanState::Shop;
        tenant.StopRoutine("SetTargetAnima");
        opinion = tenant.human->GetComponent<HumanOpnion>();
    }
    int Stored(const PrefKey<int>& key) { return Read(harness.Prefs(), key); }
    // There is no null check, so entry i must already exist.
    OpnionUi& Entry(int i) { return *list->Child(i)->GetComponent<OpnionUi>(); }

    // Declared before the scene, which is built on it: members are destroyed in reverse order, so
    // the harness outlives the scene.
    Harness harness;
    std::unique_ptr<TenantScene> scene;
    engine::Node* list = nullptr;
    HumanOpnion* opinion = nullptr;
};

TEST_F(OpinionListTest, ARoomCommentShowsThenIsListedAndCounted) {
    const DataManager& data = scene->Hub().dataManager;
    // Level 0 of Bed has entry 0 as its single line, so the expected text is known despite the
    // random draw.
    opinion->AddOpnion("Bed", 0, 4);
    EXPECT_EQ(opinion->opnionText->GetText(), data.bedTexts[0][0]);
    scene->StepSeconds(1);
    EXPECT_GT(opinion->opnionPop->LocalScale().x, 0.9f);
    // This makes 3.6 seconds since the remark, by which time the bubble has closed by itself.
    scene->StepSeconds(2.6);
    EXPECT_LT(opinion->opnionPop->LocalScale().x, 0.01f);
    ASSERT_EQ(list->ChildCount(), 1);
    EXPECT_EQ(Stored(keys::kAllCommon), 1);
    EXPECT_EQ(Stored(keys::kGoodCommon), 0);
    OpnionUi& entry = Entry(0);
    EXPECT_EQ(entry.commonType, "Bed");
    EXPECT_EQ(entry.mark->Sprite(), "ui/mark_bad");
    // Index 1 is the variant that SetUp stored for this tenant.
    EXPECT_EQ(entry.head->Sprite(), data.modelHead[1]);
    EXPECT_EQ(entry.roomNum->GetText(), scene->Roster().Record(4).roomName);
    EXPECT_EQ(entry.opnionText->GetText(), data.bedTexts[0][0]);
    EXPECT_TRUE(CanvasControll::Instance(scene->Scene())->Hints[1]->ActiveSelf());
}

// The tenant goes out of sight while its bubble shows (asleep, or setting off): the bubble
// closes at once and the remark the player saw is recorded then, once.
TEST_F(OpinionListTest, ARemarkCutShortClosesItsBubbleAndIsRecordedOnce) {
    const std::function<void()> goOutOfSight[] = {
        [&] { scene->Hub().SleepObserver(HumanJob::Model); },
        [&] { scene->Slot(4).ToShopping(false); },
    };
    for (std::size_t i = 0; i < std::size(goOutOfSight); ++i) {
        SCOPED_TRACE(i == 0 ? "asleep" : "setting off");
        opinion->AddOpnion("Bed", 2, 4);
        const std::string said = opinion->opnionText->GetText();
        scene->StepSeconds(1);
        ASSERT_GT(opinion->opnionPop->LocalScale().x, 0.9f);
        goOutOfSight[i]();
        EXPECT_EQ(opinion->opnionPop->LocalScale().x, 0);
        // No time is stepped after the call, so the recording must happen inside it. The counter
        // runs on through both passes: 1, then 2.
        EXPECT_EQ(Stored(keys::kAllCommon), static_cast<int>(i) + 1);
        ASSERT_EQ(list->ChildCount(), static_cast<int>(i) + 1);
        EXPECT_EQ(Entry(static_cast<int>(i)).opnionText->GetText(), said);
        EXPECT_EQ(Entry(static_cast<int>(i)).commonType, "Bed");
        scene->Hub().WakeUpObserver(HumanJob::Model);
        scene->Slot(4).humanState = HumanState::Shop;
        scene->Slot(4).StopRoutine("SetTargetAnima");
        // Longer than an undisturbed bubble lasts, so a leftover timer would reopen it or count
        // the remark again.
        scene->StepSeconds(4);
        EXPECT_EQ(opinion->opnionPop->LocalScale().x, 0) << "no old bubble after waking";
        EXPECT_EQ(Stored(keys::kAllCommon), static_cast<int>(i) + 1) << "recorded once";
    }
}

TEST_F(OpinionListTest, AnIdleRemarkIsShownButNeitherListedNorCounted) {
    opinion->AddOpnion("Stand", 999, 4);
    EXPECT_FALSE(opinion->opnionText->GetText().empty());
    scene->StepSeconds(4);
    EXPECT_EQ(list->ChildCount(), 0);
    EXPECT_EQ(Stored(keys::kAllCommon), 0);
}

TEST_F(OpinionListTest, AGoodCommentCountsAsGood) {
    // Table at level 5 draws from entries 27 to 29, all good, so the mark does not depend on the
    // draw.
    opinion->AddOpnion("Table", 5, 4);
    scene->StepSeconds(4);
    EXPECT_EQ(Stored(keys::kGoodCommon), 1);
    EXPECT_EQ(Entry(0).mark->Sprite(), "ui/mark_good");
    EXPECT_GE(Entry(0).commonDataNum, 27);
}

TEST_F(OpinionListTest, TheListKeepsThirtyOldEntriesAndTheNewOne) {
    // No time passes between the calls, so each remark replaces one still showing. All forty must
    // still be counted, although the list stops growing at its limit.
    for (int i = 0; i < 40; ++i)
        opinion->AddOpnion("Kitchen", 2, 4);
    scene->StepSeconds(4);
    EXPECT_EQ(list->ChildCount(), HumanOpnion::kListedComments + 1);
    EXPECT_EQ(Stored(keys::kAllCommon), 40);
}

TEST_F(OpinionListTest, AnEntryReadsInTheLanguageItIsShownIn) {
    const DataManager& data = scene->Hub().dataManager;
    opinion->AddOpnion("Deco", 3, 4);
    scene->Walker(4).Shopping();  // no shop built: the complaint about it
    scene->StepSeconds(4);
    ASSERT_EQ(list->ChildCount(), 2);
    OpnionUi& deco = Entry(0);
    OpnionUi& shop = Entry(1);
    EXPECT_EQ(shop.commonType, "unBuild");
    harness.World().GetServices().localization->SetLanguage("Korean");
    // Hiding and showing the list makes its entries read their text again in the new language,
    // Korean being index 7. The room comment finds its line through the entry number it kept.
    list->SetActive(false);
    list->SetActive(true);
    EXPECT_EQ(deco.opnionText->GetText(), data.decorateTexts[7][deco.commonDataNum]);
    EXPECT_EQ(shop.opnionText->GetText(), data.unBuildTalk[7]);
}

}  // namespace
}  // namespace game
