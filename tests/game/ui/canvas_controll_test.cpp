/*
 * Runs the game's main scene and checks the panel controller through what a player would see:
 * nodes shown or hidden, scales, backdrop alpha, labels, sounds and the camera. Pages are expected
 * to animate on real time and named panels on game time, so the tests choose between
 * StepRealSeconds and StepGameSeconds, and change the time scale to tell the two apart. Stored
 * preferences and saves are written before Load, because the controller's state is checked as soon
 * as the scene is up. Later groups cover Escape, the advert hint dot, the language choice and the
 * camera glide.
 */
#include "game/ui/canvas_controll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/i18n/localization.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "game/building/camera_move.h"
#include "game/clock/time_controll.h"
#include "game/core/const_manager.h"
#include "game/core/game_manager.h"
#include "game/core/language.h"
#include "tests/game/ui/main_scene_fixture.h"

namespace game {
namespace {

using testing_support::Harness;

// Scene nodes of the fifteen pages, in PanelName order.
constexpr const char* kPageNodes[kPanelCount] = {
    "SettingsPage",      "SatisfyPage",     "RecruitPage",   "CheckInPage",
    "BuildDetailPage",   "DevelopmentPage", "EventChatPage", "EventConfirmPage",
    "EventListPage",     "EventDetailPage", "AllBuildPage",  "BuildPublicDetailPage",
    "DiningUpgradePage", "AngelAdPage",     "SpeedUpAdPage"};

class CanvasControllTest : public ::testing::Test {
protected:
    // Loads the main scene and returns its controller. Preferences or saves that the scene should
    // start from must be stored before this call. After a harness restart, call it again and use
    // the new reference.
    CanvasControll& Load(bool guideAnswered = true) {
        engine::Scene& scene = testing_ui::LoadMain(harness, guideAnswered);
        CanvasControll* controller = CanvasControll::Instance(scene);
        EXPECT_NE(controller, nullptr);
        return *controller;
    }
    // Looks the controller up in the active scene, so the checks below work without being handed
    // the reference from Load.
    CanvasControll& Controller() {
        return *CanvasControll::Instance(*harness.World().ActiveScene());
    }
    void SetTimeScale(float scale) { harness.World().GetTime().SetTimeScale(scale); }
    // Presses and releases in separate input frames, with a world step after each so that game
    // code sees both. The release matters: without it the key would still be held and a second
    // call would not be a new press.
    void PressEscape() {
        harness.Input().BeginFrame();
        harness.Input().InjectKey(engine::Key::kEscape, true);
        harness.StepFrames(1);
        harness.Input().BeginFrame();
        harness.Input().InjectKey(engine::Key::kEscape, false);
        harness.StepFrames(1);
    }
    // Indexes the table by the enum's value, so kPageNodes has to keep the order of PanelName.
    engine::Node& Page(PanelName page) { return harness.Find(kPageNodes[static_cast<int>(page)]); }
    float PageAlpha(PanelName page) {
        return harness.Find(std::string(kPageNodes[static_cast<int>(page)]) + "/Bg")
            .GetComponent<engine::Image>()
            ->Alpha();
    }
    // Only x is read; it serves as the measure of the board's whole scale.
    float BoardScale(PanelName page) {
        return harness.Find(std::string(kPageNodes[static_cast<int>(page)]) + "/Bg/Board")
            .LocalScale()
            .x;
    }
    bool CanvasOn(PanelName page) { return Page(page).GetComponent<engine::Canvas>()->Enabled(); }
    // Checks the whole end state of a page: open (shown, drawn, darkened, board full size) or
    // closed (hidden, not drawn, clear, board at 0).
    void ExpectPage(PanelName page, bool open) {
        // Names the page in a failure message, since this check is called for many pages from the
        // same line of a loop.
        SCOPED_TRACE(kPageNodes[static_cast<int>(page)]);
        EXPECT_EQ(Page(page).ActiveSelf(), open);
        EXPECT_EQ(CanvasOn(page), open);
        EXPECT_NEAR(PageAlpha(page), open ? 0.5f : 0.f, 1e-4);
        EXPECT_NEAR(BoardScale(page), open ? 1.f : 0.f, 1e-4);
        // The controller's own answer has to agree with what the scene shows.
        EXPECT_EQ(Controller().IsPageOpen(page), open);
    }
    // Asks ActiveInHierarchy rather than ActiveSelf: a panel inside a holder, such as
    // DiamondAdPanel/back, counts as open only while the holder is shown as well.
    void ExpectNamed(std::string_view path, bool open) {
        SCOPED_TRACE(path);
        engine::Node& node = harness.Find(path);
        EXPECT_EQ(node.ActiveInHierarchy(), open);
        EXPECT_NEAR(node.LocalScale().x, open ? 1.f : 0.f, 1e-4);
    }

    Harness harness;
};

// --- Pages ---

class PageAtTimeScale : public CanvasControllTest, public ::testing::WithParamInterface<float> {};

// Runs at time scales 1 and 0. At 0 game time stands still, so a page that reaches its end state
// there can only have moved on real time. One scene serves all the pages, so each must also be
// fully closed before the next opens.
TEST_P(PageAtTimeScale, EveryPageOpensAndClosesOnRealTime) {
    CanvasControll& c = Load();
    SetTimeScale(GetParam());
    engine::Audio& audio = harness.Services().Audio();
    for (int i = 0; i < kPanelCount; ++i) {
        const auto page = static_cast<PanelName>(i);
        SCOPED_TRACE(kPageNodes[i]);
        ExpectPage(page, false);
        // Emptied before each call, so the comparison after it sees the sounds of that call alone.
        audio.ClearEffectLog();
        c.PagePanel(page, true);
        EXPECT_EQ(audio.EffectLog(), std::vector<std::string>{"point"});
        harness.StepRealSeconds(0.6);
        ExpectPage(page, true);
        audio.ClearEffectLog();
        c.PagePanel(page, false);
        // The angel's page closes without a click.
        const std::size_t clicks = page == PanelName::angelAd ? 0 : 1;
        // The vector holds "point" as many times as there are clicks: none for angelAd, one for
        // the others.
        EXPECT_EQ(audio.EffectLog(), std::vector<std::string>(clicks, "point"));
        harness.StepRealSeconds(0.6);
        ExpectPage(page, false);
    }
}

INSTANTIATE_TEST_SUITE_P(TimeScales, PageAtTimeScale, ::testing::Values(1.f, 0.f));

TEST_F(CanvasControllTest, PageTakesRealTimeWhenTheGameRunsFast) {
    CanvasControll& c = Load();
    SetTimeScale(3);
    c.SettingPanel(true);
    // At scale 3, 0.18 s of real time is 0.54 s of game time, which is past the 0.5 s opening. The
    // board is therefore at full size by now if the page follows the wrong clock.
    harness.StepRealSeconds(0.18);
    // On scaled time the 0.5 s opening would be over by now; on real time it is half-way.
    EXPECT_LT(BoardScale(PanelName::settings), 0.95f);
    EXPECT_GT(BoardScale(PanelName::settings), 0.3f);
    harness.StepRealSeconds(0.4);
    ExpectPage(PanelName::settings, true);
}

TEST_F(CanvasControllTest, PageWaitsItsDelayThenScalesInWithAnOvershoot) {
    CanvasControll& c = Load();
    c.SettingPanel(true);
    EXPECT_TRUE(Page(PanelName::settings).ActiveSelf()) << "shown at once";
    harness.StepRealSeconds(0.08);
    EXPECT_FLOAT_EQ(BoardScale(PanelName::settings), 0) << "still in its 0.1 s start delay";
    // The peak is sampled frame by frame because the overshoot falls between the start and the
    // end; one long step would show only the settled size. The same thirty frames must also bring
    // the page to rest, as nothing more is stepped before the end check.
    float peak = 0;
    for (int frame = 0; frame < 30; ++frame) {
        harness.StepFrames(1);
        peak = std::max(peak, BoardScale(PanelName::settings));
    }
    EXPECT_GT(peak, 1.01f) << "out-back easing passes full size before settling";
    ExpectPage(PanelName::settings, true);
}

// Closing a page that was never opened must neither show it nor spoil its first opening. The
// double call that follows must not restart or undo the page.
TEST_F(CanvasControllTest, ClosingANeverOpenedPageLeavesItHiddenAndItStillOpensLater) {
    CanvasControll& c = Load();
    c.EventListPanel(false);
    harness.StepRealSeconds(0.6);
    ExpectPage(PanelName::eventList, false);
    c.EventListPanel(true);
    c.EventListPanel(true);  // an open page opened again stays as it is
    harness.StepRealSeconds(0.6);
    ExpectPage(PanelName::eventList, true);
}

// Goes through the buttons in the scene instead of calling the controller, so it also covers how
// they are wired to it.
TEST_F(CanvasControllTest, PagesOpenAndCloseFromTheirButtons) {
    Load();
    harness.Tap("Canvas/Hud/Settings");
    harness.StepRealSeconds(0.6);
    ExpectPage(PanelName::settings, true);
    harness.Tap("SettingsPage/Bg/Board/Close");
    harness.StepRealSeconds(0.6);
    ExpectPage(PanelName::settings, false);
}

// Follows the room panel through both ways of leaving recruiting. Closing the page with
// RecruitPanel(false) restores the room panel, while going on to check-in closes recruiting and
// leaves the room panel hidden. The two closings therefore differ in their side effects and cannot
// be swapped.
TEST_F(CanvasControllTest, RecruitingStepsTheRoomPanelAsideAndCheckInClosesRecruiting) {
    CanvasControll& c = Load();
    c.RoomPanel(true);
    harness.StepGameSeconds(0.6);
    c.RecruitPanel(true);
    harness.StepGameSeconds(0.6);
    ExpectPage(PanelName::recruit, true);
    ExpectNamed("Canvas/RoomPanel", false);

    c.RecruitPanel(false);
    harness.StepGameSeconds(0.6);
    ExpectPage(PanelName::recruit, false);
    ExpectNamed("Canvas/RoomPanel", true);

    c.RecruitPanel(true);
    harness.StepGameSeconds(0.6);
    c.CheckInPanel(true);
    harness.StepGameSeconds(0.6);
    ExpectPage(PanelName::recruit, false);
    ExpectPage(PanelName::checkIn, true);
    ExpectNamed("Canvas/RoomPanel", false);  // check-in does not bring the room panel back
}

TEST_F(CanvasControllTest, BuildListOpensScrolledToItsTopAndMayCallTheGuideTalk) {
    CanvasControll& c = Load();
    engine::Scrollbar& bar = *c.allRoomBuildScroll;
    // Moved to 0 first, so that reading 1 later proves that opening the list scrolled it.
    bar.SetValue(0);
    c.isNewGuide = 2;  // the tutorial's second phase has run
    c.AllBuildPanel(true);
    harness.StepGameSeconds(0.55);
    EXPECT_FLOAT_EQ(bar.Value(), 1);
    EXPECT_EQ(c.isNewGuide, 0);
    EXPECT_TRUE(c.leadTalk->ActiveSelf());

    c.AllBuildPanel(false);
    // Hidden by hand so that a second appearance would be noticed. isNewGuide is 0 by now, and
    // only the value 2 set earlier brought the talk up.
    c.leadTalk->SetActive(false);
    c.AllBuildPanel(true);
    EXPECT_FALSE(c.leadTalk->ActiveSelf()) << "the talk comes once";
}

TEST_F(CanvasControllTest, RecruitingDuringTheGuideShowsTheGuideTalk) {
    CanvasControll& c = Load();
    // The first opening, outside the guide, is the control: it shows that the talk depends on
    // isGuide and not on recruiting itself. The talk appears within the call, so no time is
    // stepped.
    c.RecruitPanel(true);
    EXPECT_FALSE(c.leadTalk->ActiveSelf());
    c.RecruitPanel(false);
    GameManager::Instance(*harness.World().ActiveScene())->isGuide = true;
    c.RecruitPanel(true);
    EXPECT_TRUE(c.leadTalk->ActiveSelf());
}

TEST_F(CanvasControllTest, AdvertButtonsWaitUntilAnAdvertIsReady) {
    CanvasControll& c = Load();
    // With an empty list the loops below would check nothing and still pass.
    ASSERT_FALSE(c.adBtn.empty());
    // Pairs whether the button can be pressed with whether its AdLoad child is shown. The two must
    // be opposites: (false, true) while waiting, (true, false) once an advert is ready.
    auto state = [&](std::size_t i) {
        engine::Button& button = *c.adBtn[i].button;
        return std::pair{button.Interactable(), button.GetNode().Find("AdLoad")->ActiveSelf()};
    };
    for (std::size_t i = 0; i < c.adBtn.size(); ++i)
        EXPECT_EQ(state(i), std::pair(false, true)) << "none is ready at start";
    c.RefreshAdBtn(true);
    for (std::size_t i = 0; i < c.adBtn.size(); ++i)
        EXPECT_EQ(state(i), std::pair(true, false));
    c.RefreshAdBtn(false);
    for (std::size_t i = 0; i < c.adBtn.size(); ++i)
        EXPECT_EQ(state(i), std::pair(false, true));
}

// --- Named panels ---

struct NamedCase {
    // The panel's node, with the controller method that opens it on true and closes it on false.
    const char* path;
    void (CanvasControll::*op)(bool);
};
// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter; without
// it a failure would show the raw bytes of the struct.
void PrintTo(const NamedCase& c, std::ostream* os) {
    *os << c.path;
}

// Adds WithParamInterface rather than deriving from TestWithParam, because CanvasControllTest
// already is a Test and a second Test base would be ambiguous.
class NamedPanelTest : public CanvasControllTest,
                       public ::testing::WithParamInterface<NamedCase> {};

// Opening must be over after 0.55 s of game time. Closing is bracketed from both sides: the panel
// is still shown at 0.2 s and gone at 0.35 s, so it hides when the shrink ends and not when it
// starts.
TEST_P(NamedPanelTest, ScalesInAndOutOnScaledTime) {
    CanvasControll& c = Load();
    const NamedCase& p = GetParam();
    ExpectNamed(p.path, false);
    (c.*p.op)(true);
    EXPECT_TRUE(harness.Find(p.path).ActiveInHierarchy()) << "shown as the opening starts";
    harness.StepGameSeconds(0.55);
    ExpectNamed(p.path, true);
    (c.*p.op)(false);
    harness.StepGameSeconds(0.2);
    EXPECT_TRUE(harness.Find(p.path).ActiveInHierarchy()) << "still shrinking";
    harness.StepGameSeconds(0.15);
    ExpectNamed(p.path, false);
}

// Opened while time is stopped, the panel is shown at once but stays at scale 0 through a whole
// real second. The opening must not be lost either: it has to complete once the scale is back at
// 1.
TEST_P(NamedPanelTest, WaitsForTimeToRunAtTimeScaleZero) {
    CanvasControll& c = Load();
    const NamedCase& p = GetParam();
    SetTimeScale(0);
    (c.*p.op)(true);
    harness.StepRealSeconds(1);
    EXPECT_TRUE(harness.Find(p.path).ActiveInHierarchy());
    EXPECT_FLOAT_EQ(harness.Find(p.path).LocalScale().x, 0) << "no scaled time has passed";
    SetTimeScale(1);
    harness.StepGameSeconds(0.55);
    ExpectNamed(p.path, true);
}

INSTANTIATE_TEST_SUITE_P(
    Panels, NamedPanelTest,
    ::testing::Values(NamedCase{"Canvas/Task/TaskPanel", &CanvasControll::TaskPanel},
                      NamedCase{"Canvas/RoomPanel", &CanvasControll::RoomPanel},
                      NamedCase{"Canvas/WaterPanel", &CanvasControll::WaterPanel},
                      NamedCase{"Canvas/ElectricPanel", &CanvasControll::ElectricPanel},
                      NamedCase{"Canvas/BuildPublicPanel", &CanvasControll::BuildPublicPanel},
                      NamedCase{"Canvas/DiamondAd/DiamondAdPanel/back",
                                &CanvasControll::DiamondAdPanel}));

// The parent has to outlast the shrink, because hiding it early would cut the child's closing
// animation off. It is checked at 0.2 s, still shown, and at 0.35 s, hidden together with the
// child.
TEST_F(CanvasControllTest, ChildPanelShowsAndHidesItsParentWithIt) {
    CanvasControll& c = Load();
    engine::Node& parent = harness.Find("Canvas/DiamondAd/DiamondAdPanel");
    EXPECT_FALSE(parent.ActiveSelf());
    c.DiamondAdPanel(true);
    EXPECT_TRUE(parent.ActiveSelf());
    harness.StepGameSeconds(0.55);
    c.DiamondAdPanel(false);
    harness.StepGameSeconds(0.2);
    EXPECT_TRUE(parent.ActiveSelf());
    harness.StepGameSeconds(0.15);
    EXPECT_FALSE(parent.ActiveSelf());
    EXPECT_FALSE(harness.Find("Canvas/DiamondAd/DiamondAdPanel/back").ActiveSelf());
}

TEST_F(CanvasControllTest, ReopeningAClosingPanelStopsTheShrinkAndKeepsItShown) {
    CanvasControll& c = Load();
    c.WaterPanel(true);
    harness.StepGameSeconds(0.55);
    c.WaterPanel(false);
    harness.StepGameSeconds(0.1);
    c.WaterPanel(true);  // the closing tween is stopped: its hide never lands
    // Longer than the rest of the interrupted close, so a hide left over from it would have landed
    // by the check below.
    harness.StepGameSeconds(0.6);
    ExpectNamed("Canvas/WaterPanel", true);
}

// --- Escape ---

TEST_F(CanvasControllTest, EscapeClosesThePanelOpenedLastOneAtATime) {
    // Settings is opened first and the task panel last, so Escape must take them in the reverse
    // order. One is a page and the other a named panel, which shows that both kinds share a single
    // order.
    CanvasControll& c = Load();
    c.SettingPanel(true);
    c.TaskPanel(true);
    harness.StepRealSeconds(0.6);

    PressEscape();
    harness.StepRealSeconds(0.6);
    ExpectNamed("Canvas/Task/TaskPanel", false);
    ExpectPage(PanelName::settings, true);

    PressEscape();
    harness.StepRealSeconds(0.6);
    ExpectPage(PanelName::settings, false);
    EXPECT_FALSE(c.CloseTopPanel()) << "nothing left to close";
}

// Escape must go through the same path as the page's own close. Merely hiding the recruiting page
// would leave the room panel out of sight. Once restored, the room panel is again something Escape
// can close, as the second press shows.
TEST_F(CanvasControllTest, EscapeClosesAPageAsItsButtonWouldWithItsSideEffects) {
    CanvasControll& c = Load();
    c.RoomPanel(true);
    harness.StepGameSeconds(0.6);
    c.RecruitPanel(true);
    harness.StepGameSeconds(0.6);

    PressEscape();
    harness.StepGameSeconds(0.6);
    ExpectPage(PanelName::recruit, false);
    ExpectNamed("Canvas/RoomPanel", true);  // closing recruiting brings the room panel back

    PressEscape();
    harness.StepGameSeconds(0.6);
    ExpectNamed("Canvas/RoomPanel", false);
}

// The event list was opened last but is already closed, so a single Escape has to reach the
// settings page instead of being spent on the closed one.
TEST_F(CanvasControllTest, EscapeSkipsPanelsAlreadyClosedByHand) {
    CanvasControll& c = Load();
    c.SettingPanel(true);
    c.EventListPanel(true);
    harness.StepRealSeconds(0.6);
    c.EventListPanel(false);
    harness.StepRealSeconds(0.6);
    PressEscape();
    harness.StepRealSeconds(0.6);
    ExpectPage(PanelName::settings, false);
}

TEST_F(CanvasControllTest, EscapeSkipsAChildPanelHiddenWithItsParent) {
    CanvasControll& c = Load();
    c.SettingPanel(true);
    c.FindChildPanel(NamedPanel::Offline, true);
    harness.StepRealSeconds(0.6);
    // Collecting hides the whole offline holder at once, not through the controller.
    harness.Find("Canvas").GetComponent<TimeControll>()->ReceiveOfflineReward(false);
    // The controller was not told that the offline panel is gone. One press must still pass over
    // it and close the settings page beneath.
    PressEscape();
    harness.StepRealSeconds(0.6);
    ExpectPage(PanelName::settings, false);
}

// --- Hint dot of the ad milestones ---

struct HintCase {
    // Adverts watched so far, the claimed flag of each milestone in order, and whether the dot
    // should then be lit.
    int watched;
    std::vector<bool> unlocked;
    bool shown;
};
void PrintTo(const HintCase& c, std::ostream* os) {
    *os << "watched " << c.watched << ", unlocked " << ::testing::PrintToString(c.unlocked);
}

class HintTest : public CanvasControllTest, public ::testing::WithParamInterface<HintCase> {};

// The stored values go in before Load and no other call is made, so the dot must get its state
// while the scene starts. The controller's isUnlock must match the store by then too.
TEST_P(HintTest, ShowsWhileAReachedMilestoneIsUnclaimed) {
    const HintCase& p = GetParam();
    harness.Prefs().SetInt(keys::kWatchAdTimes.name, p.watched);
    harness.Saves().Save(keys::kAdIsUnlock.name, p.unlocked);
    CanvasControll& c = Load();
    EXPECT_EQ(harness.Find("Canvas/Hud/BottomBar/Rewards/Hint").ActiveSelf(), p.shown);
    EXPECT_EQ(std::vector<bool>(c.isUnlock.begin(), c.isUnlock.end()), p.unlocked);
}

// The rows sit on both sides of the milestones at 2, 4 and 7 adverts. With the first one claimed,
// 3 keeps the dot off and 4 lights it; with two claimed, 6 keeps it off and 7 lights it. Once all
// three are claimed, 9 shows nothing.
INSTANTIATE_TEST_SUITE_P(Milestones, HintTest,
                         ::testing::Values(HintCase{1, {false, false, false}, false},
                                           HintCase{2, {false, false, false}, true},
                                           HintCase{3, {true, false, false}, false},
                                           HintCase{4, {true, false, false}, true},
                                           HintCase{5, {true, false, false}, true},
                                           HintCase{5, {true, true, false}, false},
                                           HintCase{6, {true, true, false}, false},
                                           HintCase{7, {true, true, false}, true},
                                           HintCase{9, {true, true, true}, false}));

TEST_F(CanvasControllTest, HintShowNeverHidesTheDot) {
    harness.Prefs().SetInt(keys::kWatchAdTimes.name, 2);
    CanvasControll& c = Load();
    engine::Node& dot = harness.Find("Canvas/Hud/BottomBar/Rewards/Hint");
    ASSERT_TRUE(dot.ActiveSelf());
    // With 2 watched and the first milestone claimed nothing is due, as the next one needs 4. A
    // HintShow that set the dot both ways would turn it off here.
    harness.Saves().Save(keys::kAdIsUnlock.name, std::vector<bool>{true, false, false});
    c.HintShow();
    EXPECT_TRUE(dot.ActiveSelf()) << "the milestone panel hides it, not HintShow";
    EXPECT_TRUE(c.isUnlock[0]) << "the working copy follows the store";
}

// --- Language ---

class LanguageTest : public CanvasControllTest {
protected:
    // The language's name as a player reads it, while CurrentKey is the key used by the
    // localization service. They can differ: index 8 has the key "Japanese" and the name "日本語".
    std::string Shown() { return harness.Label("SettingsPage/Bg/Board/Language/Name"); }
    std::string CurrentKey() { return harness.Services().Localization().Language(); }
    // A localized label of the settings page, and what it should read now.
    std::string Caption() { return harness.Label("SettingsPage/Bg/Board/Music/Caption"); }
    // Looked up in the current language at the time of the call, so it must be read after a switch
    // and not kept from before.
    std::string Expected() { return harness.Services().Localization().Text("settings.music"); }
};

TEST_F(LanguageTest, StoredLanguageIsAppliedAtStart) {
    harness.Prefs().SetInt(keys::kCurrentLanguage.name, 8);
    CanvasControll& c = Load();
    EXPECT_EQ(c.languageSetNum, 8);
    EXPECT_EQ(CurrentKey(), "Japanese");
    EXPECT_EQ(Shown(), "日本語");
    c.SettingPanel(true);
    harness.StepRealSeconds(0.6);
    EXPECT_EQ(Caption(), Expected());
    // Without this, the comparison above would also pass if the label and the lookup were both
    // empty.
    EXPECT_NE(Caption(), "");
}

TEST_F(LanguageTest, NoStoredLanguageMeansEnglish) {
    CanvasControll& c = Load();
    EXPECT_EQ(c.languageSetNum, 0);
    EXPECT_EQ(CurrentKey(), "English");
    EXPECT_EQ(Shown(), "English");
    // English is a fallback held in memory; starting the game must not store it as if the player
    // had picked it.
    EXPECT_FALSE(harness.Prefs().HasKey(keys::kCurrentLanguage.name)) << "nothing chosen yet";
}

// With the guide unanswered the tip is up and the time scale is 0. Starting from index 5, one step
// forward gives 6, and the tip's label must change within the call, as no frame is stepped.
TEST_F(LanguageTest, FirstRunGuideTipShowsTheLanguageAndStopsTime) {
    harness.Prefs().SetInt(keys::kCurrentLanguage.name, 5);
    CanvasControll& c = Load(/*guideAnswered=*/false);
    EXPECT_EQ(c.isNewGuide, 1);
    EXPECT_TRUE(harness.Find("GuideTip").ActiveSelf());
    EXPECT_EQ(harness.World().GetTime().TimeScale(), 0);
    EXPECT_EQ(harness.Label("GuideTip/Board/Language"), "Español");
    // While the tip may be on screen the arrows update it too.
    c.SetLanguage(1);
    EXPECT_EQ(harness.Label("GuideTip/Board/Language"), "繁體中文");
}

// The other half of the rule: with isNewGuide at 0, SetLanguage must not write to the tip's label.
TEST_F(LanguageTest, GuideTipLabelIsLeftAloneOnceTheGuideWasAnswered) {
    CanvasControll& c = Load();
    ASSERT_EQ(c.isNewGuide, 0);
    const std::string before = harness.Label("GuideTip/Board/Language");
    c.SetLanguage(1);
    EXPECT_EQ(harness.Label("GuideTip/Board/Language"), before);
}

// A language index, the argument for SetLanguage and the index expected after it. Direction 1
// steps forward and 0 steps back.
struct StepCase {
    int from;
    int direction;
    int to;
};
void PrintTo(const StepCase& c, std::ostream* os) {
    *os << "from " << c.from << " direction " << c.direction;
}

class LanguageStepTest : public LanguageTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(LanguageStepTest, StepsWrapsStoresAndRedrawsLabels) {
    const StepCase& p = GetParam();
    harness.Prefs().SetInt(keys::kCurrentLanguage.name, p.from);
    CanvasControll& c = Load();
    c.SettingPanel(true);
    harness.StepRealSeconds(0.6);
    // Opening the page has made its own click; clearing the log leaves only the one from
    // SetLanguage.
    harness.Services().Audio().ClearEffectLog();
    c.SetLanguage(p.direction);
    // Gives the localized labels a frame to redraw before Caption is read.
    harness.StepFrames(1);
    EXPECT_EQ(c.languageSetNum, p.to);
    // The fallback of -1 is no language index, so a missing key cannot pass for a stored 0.
    EXPECT_EQ(harness.Prefs().GetInt(keys::kCurrentLanguage.name, -1), p.to);
    EXPECT_EQ(CurrentKey(), kLanguageKeys[p.to]);
    EXPECT_EQ(Shown(), kLanguageNames[p.to]);
    EXPECT_EQ(Caption(), Expected()) << "localized labels follow the new language";
    EXPECT_EQ(harness.Services().Audio().EffectLog(), std::vector<std::string>{"point"});
}

// Covers both wraps, 0 back to 9 and 9 forward to 0, plus plain steps in the middle. In the last
// row direction 7 is neither forward nor back: the index stays at 6, yet the click is still
// expected.
INSTANTIATE_TEST_SUITE_P(Steps, LanguageStepTest,
                         ::testing::Values(StepCase{0, 1, 1}, StepCase{0, 0, 9}, StepCase{9, 1, 0},
                                           StepCase{9, 0, 8}, StepCase{4, 1, 5}, StepCase{4, 0, 3},
                                           StepCase{6, 7, 6}));

TEST_F(LanguageTest, ArrowsStepThroughAllTenAndTheChoiceSurvivesARestart) {
    Load();
    harness.Tap("Canvas/Hud/Settings");
    harness.StepRealSeconds(0.6);
    std::vector<std::string> seen;
    // Starts at index 0, so seen[i] holds language i + 1: seen[0] is index 1, seen[8] is index 9,
    // and the tenth tap wraps to 0.
    for (int i = 0; i < kLanguageCount; ++i) {
        harness.Tap("SettingsPage/Bg/Board/Language/Next");
        seen.push_back(Shown());
    }
    EXPECT_EQ(seen.back(), "English") << "ten steps come round to the start";
    EXPECT_EQ(seen[0], "简体中文");
    EXPECT_EQ(seen[8], "German");
    // Two steps back from index 0 go to 9 and then 8, which is Japanese.
    harness.Tap("SettingsPage/Bg/Board/Language/Previous");
    harness.Tap("SettingsPage/Bg/Board/Language/Previous");
    EXPECT_EQ(Shown(), "日本語");
    const std::string japanese = Caption();
    EXPECT_EQ(japanese, Expected());

    // Only what was stored can carry the choice over from here, as the scene is loaded anew. The
    // caption was copied to a string beforehand for the comparison at the end.
    harness.Restart();
    CanvasControll& again = Load();
    EXPECT_EQ(again.languageSetNum, 8);
    EXPECT_EQ(CurrentKey(), "Japanese");
    again.SettingPanel(true);
    harness.StepRealSeconds(0.6);
    EXPECT_EQ(Caption(), japanese);
}

// --- Camera glides of the panels about a place ---

TEST_F(CanvasControllTest, RoomPanelGlidesToTheSelectedRoomAndBack) {
    CanvasControll& c = Load();
    engine::Node& camera = harness.Find("Main Camera");
    // Kept by value before anything moves, as the position the camera has to return to.
    const engine::Vec3 before = camera.Position();
    // The room must be selected before the panel opens, because the glide heads for the anchor of
    // the selected room.
    GameManager::Instance(*harness.World().ActiveScene())->variable->SelectRoom(5);
    c.RoomPanel(true);
    harness.StepGameSeconds(0.4);
    const engine::Vec3 anchor = harness.Find("World/CameraAnchors/Rooms/Room5").Position();
    EXPECT_NEAR(camera.Position().x, anchor.x, 1e-3);
    EXPECT_NEAR(camera.Position().y, anchor.y, 1e-3);
    c.RoomPanel(false);
    harness.StepGameSeconds(0.4);
    EXPECT_NEAR(camera.Position().x, before.x, 1e-3);
    EXPECT_NEAR(camera.Position().y, before.y, 1e-3);
}

}  // namespace
}  // namespace game
