/*
 * Runs the room panel inside the real main scene and checks what it shows, what an upgrade costs
 * and changes, and how a tenant is moved out. A test first writes a save and preferences, then
 * starts the scene, opens the panel on a room and taps its nodes. Results are read in several
 * places, because an action has to keep them in step: the panel's labels, the live resources, the
 * saved lists and the room in the world. Anything the scene reads at start must be stored before
 * Start, and the scene accessors work only after it.
 */
#include "game/building/furniture_information.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/building/room_manager.h"
#include "game/building/room_state.h"
#include "game/core/const_manager.h"
#include "game/core/game_manager.h"
#include "game/core/ports.h"
#include "game/core/room_detail.h"
#include "game/core/save_keys.h"
#include "game/scenes/main_scene.h"
#include "game/ui/canvas_controll.h"
#include "tests/harness/harness.h"

namespace game {
namespace {

using testing_support::Harness;

constexpr const char* kPanel = "Canvas/RoomPanel";
// The index in this table is the furniture kind used throughout: 0 bed, 1 table, 2 toilet, 3 bath,
// 4 kitchen, 5 deco. The level arrays, the saved lists and the room's sprites follow the same
// order, so a reordering here would check the wrong piece.
constexpr const char* kSlots[kFurnitureKinds] = {"Slotbed",  "Slottable",   "Slottoilet",
                                                 "Slotbath", "Slotkitchen", "Slotdeco"};
// The stems of the sprite names, in the same order as kSlots: kind 0 at level 1 gives
// "furniture/bed_1" and the icon "furniture_icon/bed_on".
constexpr const char* kKinds[kFurnitureKinds] = {"bed",  "table",   "toilet",
                                                 "bath", "kitchen", "deco"};
std::string At(const char* child) {
    return std::string(kPanel) + "/" + child;
}

// A task entry on screen that remembers what it was told.
class RecordingTask : public engine::Component, public TaskEntry {
public:
    // Keeps each notification in order, so comparing the whole list also catches one that is sent
    // twice.
    void ReceiveCondition(TasksType type) override { received.push_back(type); }
    std::vector<TasksType> received;
};

// The tutorial's step runner, as far as the room panel talks to it.
class RecordingGuide : public engine::Component, public GuideSteps {
public:
    // emplace_back builds a string of its own from the view, so the recorded name stays valid
    // after the caller's text is gone.
    void NextStep(std::string_view eventName) override { steps.emplace_back(eventName); }
    void Hide() override { ++hidden; }
    std::vector<std::string> steps;
    int hidden = 0;
};

// The main scene with the first-run question already answered, so time runs.
class RoomPanelTest : public ::testing::Test {
protected:
    RoomPanelTest() { harness.Prefs().SetInt(keys::kIsGuide.name, 1); }

    // Stores the six levels of a room (and its state) before the game starts.
    void StoreRoom(int room, const std::array<int, kFurnitureKinds>& levels, int state = 3) {
        harness.Prefs().SetInt(keys::kNewIn.name, 1);
        harness.Prefs().SetInt(keys::kVersion1_1.name, 1);
        // Loads what is already stored and falls back to a new game's list only the first time.
        // Storing a second room therefore keeps the first one, which the tests with two tenants
        // depend on.
        std::vector<int> states = harness.Saves().Load(keys::kRoomUnlockList.name, Seeded(3));
        states[room] = state;
        harness.Saves().Save(keys::kRoomUnlockList.name, states);
        // There is one saved list per kind with an entry for each room, so six lists are updated
        // at this room's index. Bed and toilet, kinds 0 and 2, fall back to level 1 in the first
        // three rooms and the other kinds to 0.
        for (int k = 0; k < kFurnitureKinds; ++k) {
            std::vector<int> list = harness.Saves().Load(keys::kFurnitureLevelLists[k].name,
                                                         Seeded(k == 0 || k == 2 ? 1 : 0));
            list[room] = levels[k];
            harness.Saves().Save(keys::kFurnitureLevelLists[k].name, list);
        }
    }
    // 24 rooms: the three first at `value`, the rest 0 (a new game's seeding).
    static std::vector<int> Seeded(int value) {
        std::vector<int> list(24, 0);
        list[0] = list[1] = list[2] = value;
        return list;
    }

    // The coins are stored before the scene loads so that the game starts with them. Two frames
    // then run before a test touches the panel.
    void Start(float coins) {
        harness.Prefs().SetFloat(keys::kCoin.name, coins);
        harness.LoadScene(kMainSceneIndex);
        harness.StepFrames(2);
    }
    // These accessors go through the active scene at each call and dereference the result
    // unchecked, so use them only once Start has loaded the scene.
    engine::Scene& Scene() { return *harness.World().ActiveScene(); }
    GameManager& Hub() { return *GameManager::Instance(Scene()); }
    ConstManager& Resources() { return *Hub().variable; }
    CanvasControll& Canvas() { return *CanvasControll::Instance(Scene()); }
    FurnitureInformation& Panel() { return *Hub().furnitureUi; }

    // Opens the room panel on a room as a room tap does, and lets it scale in.
    void Open(int room) {
        // The room is selected before the panel is shown, because the panel fills itself for the
        // selected room.
        Resources().SelectRoom(room);
        Canvas().RoomPanel(true);
        harness.StepRealSeconds(0.6);
    }
    // The list covers all rooms for one kind, so callers index it by room.
    std::vector<int> StoredLevels(int kind) {
        return harness.Saves().Load(keys::kFurnitureLevelLists[kind].name, std::vector<int>{});
    }
    engine::Button& UpgradeButton() {
        return *harness.Find(At("Upgrade")).GetComponent<engine::Button>();
    }
    // Hidden and disabled are separate states: the button is hidden when the piece is at its cap,
    // and shown but not pressable when the coins fall short.
    bool UpgradeShown() { return harness.Find(At("Upgrade")).ActiveSelf(); }
    const std::string& Icon(int kind) {
        return harness.Find(At(kSlots[kind]) + "/Icon").GetComponent<engine::Image>()->Sprite();
    }
    bool Highlighted(int kind) {
        return harness.Find(At(kSlots[kind]) + "/Icon/Selected").ActiveSelf();
    }
    // The piece as it stands in the tower, not its picture in the panel; an upgrade has to change
    // both.
    engine::SpriteRenderer& InRoom(int room, int kind) {
        return *RoomManager::Instance(Scene())->Room(room)->allFurniture[kind];
    }

    Harness harness;
};

// A new room has bed and toilet at level 1: 2 of 26 levels is 0.077, shown as 8%. 26 is the sum of
// the six caps, 5 + 5 + 3 + 3 + 5 + 5. The rent of 12 is 7 for the bed and 5 for the toilet.
TEST_F(RoomPanelTest, FreshRoomShowsItsPiecesLevelsCompletionAndRent) {
    Start(0);
    Open(1);
    EXPECT_EQ(harness.Label(At("Completion")), "8%");
    EXPECT_EQ(harness.Label(At("Rent")), "12");
    EXPECT_FLOAT_EQ(Canvas().singleRent, 12);
    EXPECT_FLOAT_EQ(Canvas().finishedNumber, 8);
    const std::array<int, kFurnitureKinds> levels{1, 0, 1, 0, 0, 0};
    for (int k = 0; k < kFurnitureKinds; ++k) {
        SCOPED_TRACE(kKinds[k]);
        EXPECT_EQ(harness.Label(At(kSlots[k]) + "/Level"), "Lv." + std::to_string(levels[k]));
        EXPECT_EQ(Icon(k),
                  std::string("furniture_icon/") + kKinds[k] + (levels[k] > 0 ? "_on" : "_off"));
        EXPECT_EQ(Highlighted(k), k == 0) << "each showing selects the bed";
    }
    EXPECT_EQ(harness.Label(At("Detail/Level")), "Lv.1");
    EXPECT_EQ(harness.Find(At("Detail/Picture")).GetComponent<engine::Image>()->Sprite(),
              "furniture/bed_1");
    EXPECT_TRUE(UpgradeShown());
    EXPECT_EQ(harness.Label(At("Upgrade/Price")), "320");
    EXPECT_FALSE(UpgradeButton().Interactable()) << "0 coins";
    EXPECT_TRUE(harness.Find(At("Empty")).ActiveSelf());
    EXPECT_FALSE(harness.Find(At("Tenant")).ActiveSelf());
}

// Each piece shows its own name, description, picture and price at its level, in the
// interface language.
TEST_F(RoomPanelTest, SelectingAPieceShowsItsDetailAtItsLevel) {
    // The level is both what is stored for the room and what the detail must show. The price is
    // text because it is compared with a label.
    struct Case {
        int kind;
        int level;
        const char* price;
    };
    const Case cases[] = {
        {0, 4, "3800"}, {1, 0, "60"}, {2, 2, "8000"}, {3, 1, "900"}, {4, 3, "1200"}, {5, 0, "40"},
    };
    // The cases cover all six kinds once, so together they also describe the complete room whose
    // completion and rent are checked at the end.
    std::array<int, kFurnitureKinds> levels{};
    for (const Case& c : cases)
        levels[c.kind] = c.level;
    StoreRoom(2, levels);
    harness.Prefs().SetInt(keys::kCurrentLanguage.name, 9);  // German
    // Far more than the dearest price in the cases, 8000, so the button has to be pressable for
    // each piece.
    Start(100000);
    Open(2);
    const DataManager& data = Hub().dataManager;
    // Pointers to the text tables in kind order; each table is indexed first by language and then
    // by level.
    const LanguageTexts* names[kFurnitureKinds] = {&data.bedName,     &data.tableName,
                                                   &data.toiletName,  &data.bathRoomName,
                                                   &data.kitchenName, &data.decorateName};
    const LanguageTexts* intros[kFurnitureKinds] = {
        &data.bedIntroduce,      &data.tableIntroduce,   &data.toiletIntroduce,
        &data.bathRoomIntroduce, &data.kitchenIntroduce, &data.decorateIntroduce};
    for (const Case& c : cases) {
        SCOPED_TRACE(kKinds[c.kind]);
        harness.Tap(At(kSlots[c.kind]));
        EXPECT_EQ(Panel().number, c.kind);
        EXPECT_EQ(harness.Label(At("Detail/Name")), (*names[c.kind])[9][c.level]);
        // The German text must also differ from the English one, or a panel stuck in English could
        // pass where both tables hold the same words.
        EXPECT_NE(harness.Label(At("Detail/Name")), (*names[c.kind])[0][c.level]);
        EXPECT_EQ(harness.Label(At("Detail/Introduce")), (*intros[c.kind])[9][c.level]);
        EXPECT_EQ(harness.Label(At("Detail/Level")), "Lv." + std::to_string(c.level));
        EXPECT_EQ(harness.Find(At("Detail/Picture")).GetComponent<engine::Image>()->Sprite(),
                  std::string("furniture/") + kKinds[c.kind] + "_" + std::to_string(c.level));
        EXPECT_EQ(Panel().furnitureSprite, Panel().InRoomSprite(c.kind, c.level));
        EXPECT_EQ(harness.Label(At("Upgrade/Price")), c.price);
        EXPECT_TRUE(UpgradeButton().Interactable());
        // Checks all six icons, so the highlight of the piece selected before must have gone out.
        for (int k = 0; k < kFurnitureKinds; ++k)
            EXPECT_EQ(Highlighted(k), k == c.kind) << "icon " << k;
    }
    // 4 + 0 + 2 + 1 + 3 + 0 = 10 of 26 = 0.38; bed 25, table 0, toilet 13, bath 5 (the same
    // table as the toilet), kitchen 18, deco 0.
    EXPECT_EQ(harness.Label(At("Completion")), "38%");
    EXPECT_EQ(harness.Label(At("Rent")), "61");
    // Bath and toilet share one rent table, so the bath at level 1 must bring that table's entry
    // 1.
    EXPECT_EQ(Panel().rentCount[3], Hub().dataManager.bathToileRent[1]);
}

TEST_F(RoomPanelTest, RoomAtEveryCapShowsFullCompletionAndNoUpgradeAnywhere) {
    // Each kind is at its own cap; toilet and bath stop at 3, the others at 5.
    StoreRoom(0, {5, 5, 3, 3, 5, 5});
    Start(1000000);
    Open(0);
    EXPECT_EQ(harness.Label(At("Completion")), "100%");
    EXPECT_EQ(harness.Label(At("Rent")), "138");  // 27 + 21 + 23 + 23 + 24 + 20
    for (int k = 0; k < kFurnitureKinds; ++k) {
        SCOPED_TRACE(kKinds[k]);
        // The piece is selected and upgraded by direct calls, since the button is hidden here and
        // the cap has to hold without it.
        Panel().SelectFurniture(k);
        EXPECT_EQ(Panel().upPriceNum, 0);
        EXPECT_FALSE(UpgradeShown());
        // Pressed anyway (a stale binding): the cap holds and nothing is charged.
        Panel().UpgradeFurniture();
        EXPECT_EQ(StoredLevels(k)[0], FurnitureInformation::maxLevel[k]);
        EXPECT_EQ(Resources().furnitureLevelList[k], FurnitureInformation::maxLevel[k]);
    }
    // Checked after all six attempts, so a charge made for any of the pieces would show up.
    EXPECT_FLOAT_EQ(Resources().coin, 1000000);
    EXPECT_EQ(harness.Label(At("Completion")), "100%");
}

// Follows one bed upgrade from level 1 to 2 through everything it touches: 1000 coins less 320
// leave 680, and the next price, the rent, the completion, the sprite, the sound, the effect and
// the task notice all have to follow.
TEST_F(RoomPanelTest, UpgradeChargesStoresTheLevelAndRaisesTheRent) {
    Start(1000);
    auto& task = Scene().Root().AddChild("TestTask").AddComponent<RecordingTask>();
    // The recorder has to be in the hub's list before the upgrade, because that is how the notice
    // reaches it.
    Hub().taskUiList.emplace_back(&task);
    Open(1);
    // Clears what starting and opening may have played, so an "upgrade" entry found later comes
    // from the tap.
    harness.Services().Audio().ClearEffectLog();
    harness.Tap(At("Upgrade"));
    EXPECT_FLOAT_EQ(Resources().coin, 680);
    EXPECT_EQ(harness.Label("Canvas/Hud/TopBar/Coin/Amount"), "680.0");
    EXPECT_EQ(StoredLevels(0)[1], 2);
    EXPECT_EQ(StoredLevels(0)[0], 1) << "only the shown room changes";
    EXPECT_EQ(harness.Label(At("Slotbed/Level")), "Lv.2");
    EXPECT_EQ(harness.Label(At("Detail/Level")), "Lv.2");
    EXPECT_EQ(harness.Label(At("Upgrade/Price")), "750");
    EXPECT_EQ(harness.Label(At("Rent")), "18");         // bed 13 + toilet 5
    EXPECT_EQ(harness.Label(At("Completion")), "12%");  // 3 / 26 = 0.115 -> 0.12
    EXPECT_FLOAT_EQ(Canvas().singleRent, 18);
    EXPECT_EQ(InRoom(1, 0).Sprite(), "furniture/bed_2");
    // The whole list is compared: exactly one notice, of the upgrade type.
    EXPECT_EQ(task.received, std::vector<TasksType>{TasksType::Upgrade});
    const auto& log = harness.Services().Audio().EffectLog();
    EXPECT_NE(std::find(log.begin(), log.end(), "upgrade"), log.end());
    EXPECT_TRUE(
        InRoom(1, 0).GetNode().Child(0)->GetComponent<engine::ParticleEmitter>()->IsPlaying());
    // The rent on the panel is what the room would bring; the hourly rent counts only rooms with a
    // tenant.
    EXPECT_FLOAT_EQ(Resources().currentRent, 0) << "the room is empty: no hourly rent yet";
}

// The bed at level 4 is one step below its cap of 5. The coins equal the price, so they must end
// at exactly 0 and the button must go away.
TEST_F(RoomPanelTest, BedFromLevelFourCostsItsPriceAndReachesTheCap) {
    StoreRoom(0, {4, 0, 1, 0, 0, 0});
    Start(3800);
    Open(0);
    EXPECT_EQ(harness.Label(At("Upgrade/Price")), "3800");
    EXPECT_TRUE(UpgradeButton().Interactable()) << "exactly the price is enough";
    harness.Tap(At("Upgrade"));
    EXPECT_FLOAT_EQ(Resources().coin, 0);
    EXPECT_EQ(StoredLevels(0)[0], 5);
    EXPECT_EQ(harness.Label(At("Detail/Level")), "Lv.5");
    EXPECT_FALSE(UpgradeShown()) << "nothing above the cap";
    EXPECT_EQ(Icon(0), "furniture_icon/bed_on");
    EXPECT_EQ(harness.Label(At("Rent")), "32");  // 27 + 5
}

// Prices and rent come from the hub's content, so a balance change needs no code change.
TEST_F(RoomPanelTest, PricesAndRentAreReadFromTheHubsContent) {
    Start(5000);
    // The tables are changed after the scene has started but before the panel opens, so the panel
    // has to read them when it is shown. Entry 1 is the price from level 1 to 2 and the rent at
    // level 1.
    DataManager& data = Hub().dataManager;
    data.bedPrice[1] = 777;
    data.bedRent[1] = 9;
    data.bathToileRent[1] = 4;
    Open(1);
    EXPECT_EQ(harness.Label(At("Upgrade/Price")), "777");
    EXPECT_EQ(harness.Label(At("Rent")), "13");  // bed 9 + toilet 4
    harness.Tap(At("Upgrade"));
    EXPECT_FLOAT_EQ(Resources().coin, 5000 - 777);
}

TEST_F(RoomPanelTest, NotEnoughCoinDisablesTheButtonAndATapDoesNothing) {
    // A tenth below the bed's price of 320, so a comparison that rounds the coins would wrongly
    // allow the purchase.
    Start(319.9f);
    auto& task = Scene().Root().AddChild("TestTask").AddComponent<RecordingTask>();
    Hub().taskUiList.emplace_back(&task);
    Open(0);
    EXPECT_TRUE(UpgradeShown());
    EXPECT_FALSE(UpgradeButton().Interactable());
    // The tap goes to a button that is shown but disabled; coins, level and task notices must all
    // stay as they were.
    harness.Tap(At("Upgrade"));
    EXPECT_FLOAT_EQ(Resources().coin, 319.9f);
    EXPECT_EQ(StoredLevels(0)[0], 1);
    EXPECT_TRUE(task.received.empty());
    // The deco at level 0 costs 40: affordable.
    harness.Tap(At("Slotdeco"));
    EXPECT_TRUE(UpgradeButton().Interactable());
}

// The deco plays the effect of its new level's range; every other piece its only effect.
TEST_F(RoomPanelTest, DecoUpgradePlaysTheEffectOfItsLevelRange) {
    Start(100000);
    Open(0);
    engine::SpriteRenderer& deco = InRoom(0, 5);
    // The deco's sprite has three effects as children, and this tells whether the given one is
    // playing.
    auto playing = [&](int child) {
        return deco.GetNode().Child(child)->GetComponent<engine::ParticleEmitter>()->IsPlaying();
    };
    // Level 1 plays effect 0, level 2 plays effect 1, and levels 3 to 5 share effect 2.
    const int expected[] = {0, 1, 2, 2, 2};  // new level 1..5
    for (int newLevel = 1; newLevel <= 5; ++newLevel) {
        SCOPED_TRACE(newLevel);
        // All three effects are stopped and emptied before each upgrade. Otherwise one still
        // running from the level before would count as playing, which matters most at levels 4 and
        // 5, where the same effect is expected again.
        for (int c = 0; c < 3; ++c) {
            auto* effect = deco.GetNode().Child(c)->GetComponent<engine::ParticleEmitter>();
            effect->Stop();
            effect->Clear();
        }
        // The deco is tapped before each upgrade, since showing the panel selects the bed.
        harness.Tap(At("Slotdeco"));
        harness.Tap(At("Upgrade"));
        EXPECT_EQ(deco.Sprite(), "furniture/deco_" + std::to_string(newLevel));
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(playing(c), c == expected[newLevel - 1]) << "effect " << c;
    }
    EXPECT_EQ(StoredLevels(5)[0], 5);
    EXPECT_FALSE(UpgradeShown());
}

TEST_F(RoomPanelTest, TutorialUpgradeIsFreeClosesThePanelAndBringsBackTheTalk) {
    Start(0);
    // The fixture marks the tutorial as settled before the start, so this test turns it on by hand
    // and puts the recorder in the guide's place. Both must happen before Open, which already
    // reports the first step.
    auto& guide = Scene().Root().AddChild("TestGuide").AddComponent<RecordingGuide>();
    Canvas().noviceGuide = &guide;
    Hub().isGuide = true;
    Open(0);
    EXPECT_EQ(guide.steps, std::vector<std::string>{"ClickUpgrade"});
    // Called with 0 coins, where an ordinary upgrade would be refused: the bed still goes from
    // level 1 to 2 and the coins stay at 0.
    Panel().UpgradeFurniture();
    EXPECT_FLOAT_EQ(Resources().coin, 0);
    EXPECT_EQ(StoredLevels(0)[0], 2);
    EXPECT_EQ(guide.hidden, 1);
    EXPECT_TRUE(Canvas().leadTalk->ActiveSelf());
    // Closing takes time, so the panel is checked only after half a second.
    harness.StepRealSeconds(0.5);
    EXPECT_FALSE(harness.Find(kPanel).ActiveSelf()) << "the panel closes";
}

// Kicking out, once confirmed: the tenant's record is marked gone, the room is empty again, and
// a pending event is cleared only when it is this room's. The tenant card before it follows the
// language: Chinese names for Chinese, English names otherwise.
struct KickOutCase {
    // The room a pending event belongs to. The tenant is in room 1, so 1 is the case where moving
    // out ends the event and 0 the case where it must survive.
    int eventRoom;
    bool eventCleared;
    // An index into the text tables. 1 selects the Chinese names; the other values used here, 0
    // and 5, select the English ones, while the job title still follows the language itself.
    int language;
};

class KickOutTest : public RoomPanelTest, public ::testing::WithParamInterface<KickOutCase> {};

TEST_P(KickOutTest, KickOutEmptiesTheRoomAndClearsOnlyItsOwnEvent) {
    const KickOutCase c = GetParam();
    // State 4 is a room with a tenant, 3 a finished room without one. The furniture is a new
    // room's, which gives the rent of 12 checked below.
    StoreRoom(1, {1, 0, 1, 0, 0, 0}, 4);
    // A girl (odd variant) of the Model kind, name 2.
    const RoomDetail tenant{true, 2, 1, 1, LookNumber(1, 1), 1, "1#102"};
    harness.Saves().Save(keys::kRoomDetail.Name(1), tenant);
    harness.Prefs().SetInt(keys::kEventHappened.name, c.eventRoom);
    harness.Prefs().SetInt(keys::kCurrentLanguage.name, c.language);
    Start(0);
    // The preference names the event's room, and the live flag is raised separately after the
    // start; moving out has to clear both together or leave both alone.
    Hub().isEvent = true;
    EXPECT_FLOAT_EQ(Resources().currentRent, 12);
    Open(1);
    ASSERT_TRUE(harness.Find(At("Tenant")).ActiveSelf());
    EXPECT_FALSE(harness.Find(At("Empty")).ActiveSelf());
    const DataManager& data = Hub().dataManager;
    const bool chinese = c.language == 1;
    EXPECT_EQ(harness.Label(At("Tenant/Name")), (chinese ? data.girlName_cn : data.girlName_en)[2]);
    EXPECT_EQ(harness.Label(At("Tenant/Job")), data.job[c.language][1]);
    EXPECT_EQ(harness.Find(At("Tenant/Head")).GetComponent<engine::Image>()->Sprite(),
              data.modelHead[1]);
    EXPECT_EQ(harness.Find(At("Tenant/Hobby")).GetComponent<engine::Image>()->Sprite(),
              data.jobDetail[1]);

    // Two taps are needed: the first only brings up the question, the second acts on it.
    harness.Tap(At("Tenant/KickOut"));
    harness.Tap(At("KickOutConfirm/Card/Confirm"));
    EXPECT_FALSE(harness.Find(At("KickOutConfirm")).ActiveSelf());
    EXPECT_FALSE(harness.Find(At("Tenant")).ActiveSelf());
    EXPECT_TRUE(harness.Find(At("Empty")).ActiveSelf());
    // Only the flag for being occupied is cleared in the saved record. Name and room stay, so the
    // record must be updated rather than replaced by an empty one.
    const RoomDetail stored = harness.Saves().Load(keys::kRoomDetail.Name(1), RoomDetail{});
    EXPECT_FALSE(stored.isFull);
    EXPECT_EQ(stored.humanName, 2) << "the rest of the record stays";
    EXPECT_EQ(stored.roomName, "1#102");
    // The state goes back from 4 to 3 in the save and in the live list; if only one changed, the
    // room would differ after the next start.
    EXPECT_EQ(harness.Saves().Load(keys::kRoomUnlockList.name, std::vector<int>{})[1], 3);
    EXPECT_EQ(Resources().roomUnlockList[1], 3);
    EXPECT_TRUE(harness.Find("World/Tower/Rooms/1#102/Empty").ActiveSelf());
    EXPECT_FALSE(harness.Find("World/Tower/Rooms/1#102/Occupied").ActiveSelf());
    EXPECT_EQ(Hub().isEvent, !c.eventCleared);
    // A cleared event is written back as the "no event" value; another room's event keeps its
    // number.
    EXPECT_EQ(harness.Prefs().GetInt(keys::kEventHappened.name, -1),
              c.eventCleared ? keys::kNoEvent : c.eventRoom);
}

// Covers the tenant's own event in English, another room's event in Chinese, and the own event
// again in a further language that uses the English names.
INSTANTIATE_TEST_SUITE_P(EventRoom, KickOutTest,
                         ::testing::Values(KickOutCase{1, true, 0}, KickOutCase{0, false, 1},
                                           KickOutCase{1, true, 5}));

// "Move out" only asks: a tenant and its rent are lost for good, so nothing changes until the
// player confirms, and a question asked about one room never acts on another.
class KickOutConfirmTest : public RoomPanelTest {
protected:
    void SetUp() override {
        // Rooms 0 and 1 both get a tenant, so a test can see that the other room is left alone.
        // The room number also serves as the name index, which gives the two tenants different
        // names.
        for (int room : {0, 1}) {
            StoreRoom(room, {1, 0, 1, 0, 0, 0}, 4);
            const RoomDetail tenant{true, room, 0, 3, LookNumber(3, 0), room, ""};
            harness.Saves().Save(keys::kRoomDetail.Name(room), tenant);
        }
        Start(0);
    }
    bool Asking() { return harness.Find(At("KickOutConfirm")).ActiveSelf(); }
    // Takes the saved record and the live state together, so a room that was only half emptied
    // does not count as lived in.
    bool Lives(int room) {
        return harness.Saves().Load(keys::kRoomDetail.Name(room), RoomDetail{}).isFull &&
               Resources().RoomStateOf(room) == 4;
    }
};

TEST_F(KickOutConfirmTest, MoveOutAsksAndKeepingTheTenantChangesNothing) {
    Open(1);
    ASSERT_FALSE(Asking());
    harness.Tap(At("Tenant/KickOut"));
    EXPECT_TRUE(Asking());
    // The question names the tenant shown on the panel, so the player sees who would have to
    // leave.
    EXPECT_EQ(harness.Label(At("KickOutConfirm/Card/Name")), harness.Label(At("Tenant/Name")));
    EXPECT_TRUE(Lives(1)) << "asking is not acting";
    harness.Tap(At("KickOutConfirm/Card/Keep"));
    EXPECT_FALSE(Asking());
    EXPECT_TRUE(Lives(1));
    EXPECT_TRUE(harness.Find(At("Tenant")).ActiveSelf());
    // Each room has bed and toilet at level 1 and pays 12, so 24 means that neither tenant's rent
    // was lost.
    EXPECT_FLOAT_EQ(Resources().currentRent, 24) << "both rooms still pay";
}

TEST_F(KickOutConfirmTest, ConfirmingEvictsOnlyTheRoomTheQuestionWasAbout) {
    Open(1);
    harness.Tap(At("Tenant/KickOut"));
    harness.Tap(At("KickOutConfirm/Card/Confirm"));
    EXPECT_FALSE(Lives(1));
    // The other tenant must stay, in the save as well as in the live state.
    EXPECT_TRUE(Lives(0));
}

TEST_F(KickOutConfirmTest, ShowingAnotherRoomDropsTheQuestion) {
    Open(1);
    harness.Tap(At("Tenant/KickOut"));
    ASSERT_TRUE(Asking());
    // Selecting another room while the question about room 1 is up must close it. If it stayed
    // open, a later confirmation could be applied to the newly selected room.
    Open(0);  // a world tap on room 0 while the question is up
    EXPECT_FALSE(Asking());
    EXPECT_TRUE(Lives(0));
    EXPECT_TRUE(Lives(1));
}

}  // namespace
}  // namespace game
