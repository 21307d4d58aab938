// Every screen of the game, in every language at five window shapes, looked at as a player
// would (screen_check.h says what counts as a problem), and every price it shows compared with
// what its action charges or pays at that moment. Every problem is printed with its language,
// shape, panel and node. Set TOWER_SCREEN_DIR to keep a picture of each screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/platform/moment.h"
#include "engine/platform/numbers.h"
#include "engine/scene/scene.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/building/all_build_ui.h"
#include "game/building/build_detail.h"
#include "game/building/build_public_ui.h"
#include "game/building/build_select.h"
#include "game/building/facility_manager.h"
#include "game/building/furniture_information.h"
#include "game/building/public_actions.h"
#include "game/building/public_build_detail.h"
#include "game/building/public_building.h"
#include "game/building/public_records.h"
#include "game/building/room_actions.h"
#include "game/building/room_click.h"
#include "game/building/shop_actions.h"
#include "game/building/upgrade_public.h"
#include "game/core/const_manager.h"
#include "game/core/game_manager.h"
#include "game/core/language.h"
#include "game/core/room_detail.h"
#include "game/core/save_keys.h"
#include "game/tenants/check_in.h"
#include "game/tenants/recruit.h"
#include "game/tenants/tenant_actions.h"
#include "game/ui/canvas_controll.h"
#include "tests/game/ui/main_scene_fixture.h"
#include "tests/game/ui/screen_check.h"
#include "tests/game/ui/test_screen.h"

namespace game {
namespace {

using testing_support::Harness;
using testing_support::HarnessOptions;
using testing_ui::PathOf;

struct Shape {
    int width, height;
};
constexpr Shape kShapes[] = {{540, 960}, {540, 1060}, {540, 1200}, {1280, 720}, {400, 900}};

// Page animations take 0.5 s of real time, named panels 0.5 s of game time.
constexpr double kSettle = 0.7;
constexpr double kBigFrame = 0.1;

// The rooms of the returning player's tower, one in each state the build list shows.
constexpr int kOccupiedRoom = 0;
constexpr int kEmptyRoom = 1;
constexpr int kSignedRoom = 2;  // empty until the check-in page, left only by signing, fills it
constexpr int kConstructionRoom = 5;  // five minutes to build: longer than the whole check

class EveryScreenTest;
using Step = std::function<void(EveryScreenTest&)>;
// Compares what a panel shows with what its action charges or pays now; may run the action.
using PriceRule = std::function<std::vector<std::string>(EveryScreenTest&)>;

// One screen: how it is shown, the node it shows, the buttons a player taps to leave it, and,
// where the screen shows amounts, its price rule (run last, as it may act).
struct Screen {
    std::string name;
    Step open;
    std::string root;
    std::vector<std::string> closeButtons;
    PriceRule prices;
};

class EveryScreenTest : public ::testing::TestWithParam<std::tuple<int, Shape>> {
public:
    CanvasControll& Controller() { return *CanvasControll::Instance(Scene()); }
    GameManager& Hub() { return *GameManager::Instance(Scene()); }
    ConstManager& Resources() { return *Hub().variable; }
    engine::Scene& Scene() { return *harness.World().ActiveScene(); }
    Harness harness{HarnessOptions{.text = true}};

    void Settle() { harness.StepRealSeconds(kSettle, kBigFrame); }

    // The game's own way to a room's panel: a tap on the room.
    void TapRoom(int room, const char* look) {
        engine::Node& area = harness.Find("World/Tower/Rooms").Child(room)->Require(look);
        ASSERT_TRUE(area.ActiveInHierarchy()) << "room " << room << " does not look " << look;
        harness.Tap(PathOf(area));
    }

protected:
    void SetUp() override {
        const auto& [language, shape] = GetParam();
        language_ = std::string(kLanguageKeys[language]);
        shape_ = std::to_string(shape.width) + "x" + std::to_string(shape.height);
        screen_.Resize(shape.width, shape.height);
        Write(harness.Prefs(), keys::kCurrentLanguage, language);
        if (const char* dir = std::getenv("TOWER_SCREEN_DIR"); dir && *dir) {
            pictures_ = dir;
            std::filesystem::create_directories(pictures_);
        }
    }

    // A player back after two hours: a tenant in room 0, rooms 1 to 4 built and empty, room 5
    // under construction, room 6 the next to build once it is done, the rest locked; the cafe
    // stands with one waiter.
    void StoreReturningPlayer() {
        engine::PreferenceStore& prefs = harness.Prefs();
        Write(prefs, keys::kIsGuide, 1);
        Write(prefs, keys::kNewIn, 1);
        Write(prefs, keys::kVersion1_1, 1);
        Write(prefs, keys::kCoin, 0.f);
        Write(prefs, keys::kDiamond, 35);
        Write(prefs, keys::kGameTime, 10 * 3600 + 5 * 60);
        std::vector<int> states(kRoomCount, 0);
        states[kOccupiedRoom] = 4;
        for (int room = kEmptyRoom; room < kConstructionRoom; ++room)
            states[room] = 3;
        states[kConstructionRoom] = 2;
        states[kConstructionRoom + 1] = 1;
        Write(harness.Saves(), keys::kRoomUnlockList, states);
        std::vector<int> levels(kRoomCount, 0);
        levels[kOccupiedRoom] = levels[kEmptyRoom] = 1;
        Write(harness.Saves(), keys::kBedLevelAllList, levels);
        Write(harness.Saves(), keys::kToiletLevelList, levels);
        RoomDetail tenant{true, 3, 1, 2, LookNumber(2, 1), kOccupiedRoom, ""};
        harness.Saves().Save(keys::kRoomDetail.Name(kOccupiedRoom), tenant);
        const engine::Moment now = harness.Clock().Now();
        Write(prefs, keys::kBuildTime, kConstructionRoom, {now.ms - 10'000});
        Write(prefs, keys::kOfflineTime, {now.ms - 2 * 3600'000});
        Write(prefs, keys::kBuildLevel, 1);
        Write(prefs, keys::kIsBuilding, 0);
        Write(prefs, keys::kHasWaiterNum, 1);
    }

    void Look(const Screen& screen) {
        if (screen.open) screen.open(*this);
        Settle();
        engine::Node* root = Scene().Find(screen.root);
        if (!root) {
            Report(screen, screen.root, "is not in the scene");
        } else if (root->ActiveInHierarchy()) {
            for (auto& [node, what] : testing_ui::CheckScreen(
                     harness.World(), harness.Services().Text()->Fonts(), language_, {root}))
                Report(screen, node, what);
            if (!pictures_.empty())
                screen_.Save(pictures_ / (language_ + "_" + shape_ + "_" + screen.name + ".png"));
            if (screen.prices) {
                for (const std::string& what : screen.prices(*this))
                    Report(screen, screen.root, what);
            }
            Close(screen, *root);
        } else {
            Report(screen, screen.root, "does not open");
        }
        // Whatever is still open would stand in front of the next screen. A page Escape
        // leaves open (the paid check-in) stays on top however often it is asked.
        for (int tries = 0; tries <= kPanelCount + kNamedPanelCount && Controller().CloseTopPanel();
             ++tries) {
            Report(screen, screen.root, "leaves a panel open when closed");
            Settle();
        }
    }

    void Close(const Screen& screen, engine::Node& root) {
        if (!root.ActiveInHierarchy()) return;  // its price rule's action closed it
        for (const std::string& button : screen.closeButtons) {
            engine::Node* node = Scene().Find(button);
            if (!node || !node->ActiveInHierarchy()) {
                Report(screen, button, "is not there to close the panel");
                continue;
            }
            harness.Tap(button);
            Settle();
        }
        if (!screen.closeButtons.empty() && root.ActiveInHierarchy())
            Report(screen, screen.closeButtons.back(), "does not close its panel");
    }

    // Every sound the screens asked for must exist.
    void CheckSounds() {
        engine::Audio& audio = harness.Services().Audio();
        for (const std::string& name : audio.EffectLog()) {
            if (!audio.PreloadEffect(name))
                problems_[{"Sound/" + name, "does not exist"}] = "(played)";
        }
    }

    void Report(const Screen& screen, const std::string& node, const std::string& what) {
        problems_.try_emplace({node, what}, screen.name);  // the first screen that shows it
    }

    void ExpectNoProblems() {
        std::string list;
        for (const auto& [where, panel] : problems_) {
            list += "  " + language_ + " " + shape_ + " " + panel + " " + where.first + ": " +
                    where.second + "\n";
        }
        EXPECT_TRUE(problems_.empty()) << problems_.size() << " problems:\n" << list;
    }

    std::string language_, shape_;
    testing_ui::TestScreen screen_{harness};
    std::filesystem::path pictures_;
    std::map<std::pair<std::string, std::string>, std::string> problems_;
};

// A page opened through the panel controller, closed with its own close button.
Screen Page(EveryScreenTest& t, PanelName page, Step open = {}) {
    const std::string root = t.Controller().pages[static_cast<int>(page)]->Name();
    if (!open) open = [page](EveryScreenTest& s) { s.Controller().PagePanel(page, true); };
    return {root, open, root, {root + "/Bg/Board/Close"}, {}};
}

// A panel of the main canvas at `root` with its close button on the board at `board`.
Screen Named(std::string name, Step open, const std::string& root, const std::string& board) {
    return {std::move(name), std::move(open), root, {board + "/Close"}, {}};
}

Screen Named(const std::string& root, Step open) {
    return Named(root.substr(root.rfind('/') + 1), std::move(open), root, root);
}

// --- Price rules: what a panel shows against what its action charges or pays now ---

Screen Priced(Screen screen, PriceRule rule) {
    screen.prices = std::move(rule);
    return screen;
}

// The amount a label shows ("320", "+288", "12.5"); empty when it shows no number.
std::optional<float> ShownAmount(const engine::Text& label) {
    const std::string text = engine::PlainText(label.GetText());
    char* end = nullptr;
    const float amount = std::strtof(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0') return std::nullopt;
    return amount;
}

void ExpectShown(const engine::Ref<engine::Text>& label, float charged, const char* what,
                 std::vector<std::string>& problems) {
    const std::optional<float> shown = label ? ShownAmount(*label) : std::nullopt;
    // Labels show at most two decimals; one coin off is a wrong price, however large.
    if (shown && std::abs(*shown - charged) < 0.005f) return;
    problems.push_back(std::string(label ? PathOf(label->GetNode()) : "a missing label") +
                       " shows \"" + (label ? label->GetText() : "") + "\" but " + what + " " +
                       engine::FormatShortest(charged));
}

// Each room the build list offers against what building it would take now.
std::vector<std::string> BuildingCharges(EveryScreenTest& t) {
    std::vector<std::string> problems;
    int offered = 0;
    for (const engine::Ref<BuildSelect>& entry : t.Controller().allBuildUi->entries) {
        if (!entry || !entry->buildPrice || !entry->buildPrice->GetNode().ActiveInHierarchy())
            continue;
        ++offered;
        const Price price = BuildRoomAction(t.Hub(), entry->nowRoomNum).Check().price;
        ExpectShown(entry->buildPrice, price.coin, "building charges", problems);
        ExpectShown(entry->waterPrice, static_cast<float>(price.water), "building takes", problems);
        ExpectShown(entry->electricPrice, static_cast<float>(price.electric), "building takes",
                    problems);
    }
    if (offered == 0) problems.push_back("offers no room to build, so no price was compared");
    return problems;
}

// The upgrade button against what upgrading the chosen piece would charge now.
std::vector<std::string> UpgradeCharges(EveryScreenTest& t) {
    std::vector<std::string> problems;
    const FurnitureInformation& panel = *t.Hub().furnitureUi;
    const Verdict upgrade =
        UpgradeFurnitureAction(t.Hub(), panel.ShownRoom(), panel.number).Check();
    if (upgrade.refusal != Refusal::AtLimit)
        ExpectShown(panel.upPriceText, upgrade.price.coin, "upgrading charges", problems);
    return problems;
}

// The recruitment price against what recruiting in the chosen range would charge now.
std::vector<std::string> RecruitingCharges(EveryScreenTest& t) {
    std::vector<std::string> problems;
    const Recruit& page = *Recruit::Instance(t.Scene());
    const Verdict recruit =
        RecruitTenantAction(t.Hub(), t.Resources().roomNum, page.selectRange, Payment::Coins)
            .Check();
    ExpectShown(page.recruitPriceText, recruit.price.coin, "recruiting charges", problems);
    return problems;
}

// The check-in page's payment against what signing the candidate would pay.
std::vector<std::string> SigningPays(EveryScreenTest& t) {
    std::vector<std::string> problems;
    const CheckIn& page = *t.Controller()
                               .pages[static_cast<int>(PanelName::checkIn)]
                               ->GetComponentInChildren<CheckIn>();
    const float pay =
        SignContractAction(t.Hub(), t.Resources().roomNum, page.ShownCandidate()).Pay();
    ExpectShown(page.checkInRentNum, pay, "signing pays", problems);
    return problems;
}

// A finish-now price against the diamonds a tap on its button takes, with enough held.
std::vector<std::string> DiamondsTaken(EveryScreenTest& t, const engine::Ref<engine::Text>& shown,
                                       const engine::Ref<engine::Button>& button) {
    const std::string label = shown ? shown->GetText() : "";
    if (!button) return {"has no finish-now button"};
    const int needed = std::atoi(label.c_str());
    if (t.Resources().diamondNum < needed)
        t.Resources().SetValue(needed - t.Resources().diamondNum, keys::kDiamond, true);
    const int before = t.Resources().diamondNum;
    t.harness.Tap(PathOf(button->GetNode()));
    t.Settle();
    const int taken = before - t.Resources().diamondNum;
    if (label == std::to_string(taken)) return {};
    return {"shows \"" + label + "\" but finishing took " + std::to_string(taken)};
}

std::vector<std::string> FinishingCharges(EveryScreenTest& t) {
    const BuildDetail& detail = *t.Controller().buildDetail;
    return DiamondsTaken(t, detail.diamondPrice, detail.diamondBtn);
}

std::vector<std::string> PublicFinishingCharges(EveryScreenTest& t) {
    const PublicBuildDetail& detail = *PublicBuildDetail::Instance(t.Scene());
    return DiamondsTaken(t, detail.diamondText, detail.diamondBtn);
}

// The three prices of a construction against what it would take.
void ExpectPrice(const engine::Ref<engine::Text>& coin, const engine::Ref<engine::Text>& water,
                 const engine::Ref<engine::Text>& electric, const Price& price, const char* what,
                 std::vector<std::string>& problems) {
    ExpectShown(coin, price.coin, what, problems);
    ExpectShown(water, static_cast<float>(price.water), what, problems);
    ExpectShown(electric, static_cast<float>(price.electric), what, problems);
}

// The public building's entry in the build list, while it offers the next level.
std::vector<std::string> PublicEntryCharges(EveryScreenTest& t) {
    std::vector<std::string> problems;
    const PublicBuilding& entry = *t.Controller().allBuildUi->publicEntry;
    if (!entry.priceText || !entry.priceText->GetNode().ActiveInHierarchy()) return problems;
    const Verdict build = BuildPublicAction(t.Hub(), PublicBuildFrom::BuildList).Check();
    ExpectPrice(entry.priceText, entry.waterText, entry.electricText, build.price,
                "building it takes", problems);
    return problems;
}

// The dining-hall upgrade's prices against what the upgrade takes, then what a tap on it took
// with enough of everything held; the cafe closes for the works.
std::vector<std::string> DiningCharges(EveryScreenTest& t) {
    std::vector<std::string> problems;
    const UpgradePublic& page =
        *t.Scene().Find("DiningUpgradePage/Bg/Board")->GetComponent<UpgradePublic>();
    const Price price = BuildPublicAction(t.Hub(), PublicBuildFrom::DiningPanel).Check().price;
    ExpectPrice(page.priceText, page.waterText, page.electricText, price, "upgrading takes",
                problems);
    ConstManager& held = t.Resources();
    held.SetCoin(price.coin);
    held.SetValue(price.water, keys::kWater, true);
    held.SetValue(price.electric, keys::kElectric, true);
    const Price before{held.coin, 0, held.waterNum, held.electricNum};
    t.harness.Tap("DiningUpgradePage/Bg/Board/Upgrade");
    t.Settle();
    const Price taken{before.coin - held.coin, 0, before.water - held.waterNum,
                      before.electric - held.electricNum};
    if (!(taken == price)) {
        problems.push_back("upgrading took " + engine::FormatShortest(taken.coin) + " coins, " +
                           std::to_string(taken.water) + " water and " +
                           std::to_string(taken.electric) + " electricity");
    }
    return problems;
}

// Each unit of a facility, selected in turn, against what upgrading it would charge now.
std::vector<std::string> FacilityCharges(EveryScreenTest& t, const char* panel,
                                         const Facility& facility) {
    std::vector<std::string> problems;
    FacilityManager& manager = *t.Scene().Find(panel)->GetComponent<FacilityManager>();
    for (int unit = 0; unit < kFacilityUnits; ++unit) {
        t.harness.Tap(PathOf(*manager.imageAll[unit]->GetNode().Parent()));
        const Verdict upgrade = UpgradeFacilityAction(t.Hub(), facility, unit).Check();
        if (upgrade.refusal != Refusal::AtLimit)
            ExpectShown(manager.upPriceText, upgrade.price.coin, "upgrading charges", problems);
    }
    return problems;
}

// The hire price and each of the three upgrades, selected in turn, against their actions.
std::vector<std::string> ShopCharges(EveryScreenTest& t) {
    std::vector<std::string> problems;
    BuildPublicUi& panel =
        *t.Scene().Find("Canvas/BuildPublicPanel")->GetComponent<BuildPublicUi>();
    const Verdict hire = HireWaiterAction(t.Hub()).Check();
    const bool none = panel.hireTextNone->GetNode().ActiveInHierarchy();
    if (hire.refusal != Refusal::AtLimit) {
        ExpectShown(none ? panel.hireTextNone : panel.hireTextHas, hire.price.coin,
                    "hiring charges", problems);
    }
    for (int i = 0; i < kShopAttributes; ++i) {
        t.harness.Tap(PathOf(*panel.foodImageAll[i]->GetNode().Parent()));
        const Verdict upgrade = UpgradeShopAction(t.Hub(), static_cast<ShopAttribute>(i)).Check();
        if (upgrade.refusal != Refusal::AtLimit)
            ExpectShown(panel.upPriceText, upgrade.price.coin, "upgrading charges", problems);
    }
    return problems;
}

// Both rules, one after the other.
PriceRule Both(PriceRule first, PriceRule second) {
    return [first, second](EveryScreenTest& t) {
        std::vector<std::string> problems = first(t);
        for (std::string& p : second(t))
            problems.push_back(std::move(p));
        return problems;
    };
}

// The offline earnings against what collecting them pays.
std::vector<std::string> OfflinePays(EveryScreenTest& t) {
    const std::string shown = t.harness.Label("Canvas/OfflinePanel/Offline/Reward/Amount");
    const float before = t.Resources().coin;
    t.harness.Tap("Canvas/OfflinePanel/Offline/Collect");
    t.Settle();
    const std::string paid = "+" + engine::FormatShortest(t.Resources().coin - before);
    if (paid == shown) return {};
    return {"shows " + shown + " but collecting pays " + paid};
}

// Every screen of a returning player, in the order a player might meet them: the offline
// earnings the game shows at start, the main screen, every page and every named panel.
std::vector<Screen> ReturningPlayerScreens(EveryScreenTest& t) {
    std::vector<Screen> screens = {
        {"OfflinePanel", {}, "Canvas/OfflinePanel", {}, OfflinePays},
        {"Hud", {}, "Canvas/Hud", {}, {}},
    };
    for (int i = 0; i < kPanelCount; ++i) {
        const auto page = static_cast<PanelName>(i);
        if (page == PanelName::allBuild) {
            screens.push_back(Priced(Page(t, page), PublicEntryCharges));
        } else if (page != PanelName::buildDetail && page != PanelName::recruit &&
                   page != PanelName::checkIn && page != PanelName::diningUpgrade &&
                   page != PanelName::buildPublicDetail) {
            screens.push_back(Page(t, page));
        }
    }
    // A candidate for an empty room, as recruiting for it draws one; the page has no close
    // button, as the candidate was paid for: the player leaves it by signing.
    Screen checkIn = Page(t, PanelName::checkIn, [](EveryScreenTest& s) {
        s.Resources().roomNum = kSignedRoom;
        s.Controller().CheckInPanel(true);
    });
    checkIn.closeButtons = {checkIn.root + "/Bg/Board/Sign"};
    checkIn.prices = SigningPays;
    // Recruiting starts on an empty room's panel, which steps aside and comes back after.
    Screen recruit = Page(t, PanelName::recruit, [](EveryScreenTest& s) {
        s.TapRoom(kEmptyRoom, "Empty");
        s.Settle();
        s.harness.Tap("Canvas/RoomPanel/Empty/Recruit");
    });
    recruit.closeButtons.push_back("Canvas/RoomPanel/Close");
    recruit.prices = RecruitingCharges;
    // A tap on a room under construction shows its countdown.
    Screen countdown = Page(t, PanelName::buildDetail, [](EveryScreenTest& s) {
        s.TapRoom(kConstructionRoom, "Construction");
    });
    countdown.prices = FinishingCharges;  // last: finishing closes the panel
    // Finished, the construction makes way for the next room to build, with its price.
    Screen nextRoom = Page(t, PanelName::allBuild);
    nextRoom.name += " (next room)";
    nextRoom.prices = Both(BuildingCharges, PublicEntryCharges);
    // The cafe's panel leads to the dining hall's upgrade; upgrading starts its construction,
    // whose countdown offers to finish it now, and the dining hall's panel follows.
    const auto openShop = [](EveryScreenTest& s) { s.Controller().BuildPublicPanel(true); };
    const std::string shop = "Canvas/BuildPublicPanel";
    Screen diningUpgrade = Page(t, PanelName::diningUpgrade, [](EveryScreenTest& s) {
        s.Controller().BuildPublicPanel(true);
        s.Settle();
        s.harness.Tap("Canvas/BuildPublicPanel/ToDining");
    });
    diningUpgrade.closeButtons.push_back(shop + "/Close");
    diningUpgrade.prices = DiningCharges;  // closes both panels
    Screen publicCountdown = Page(t, PanelName::buildPublicDetail);
    publicCountdown.prices = PublicFinishingCharges;
    Screen builtPublic = Page(t, PanelName::allBuild);
    builtPublic.name += " (dining hall)";
    // The confirmation a tap on "Move out" asks for; keeping the tenant leaves the panel open.
    const std::string room = "Canvas/RoomPanel";
    const Screen kickOut = {"KickOutConfirm",
                            [](EveryScreenTest& s) {
                                s.TapRoom(kOccupiedRoom, "Occupied");
                                s.Settle();
                                s.harness.Tap("Canvas/RoomPanel/Tenant/KickOut");
                            },
                            room + "/KickOutConfirm",
                            {room + "/KickOutConfirm/Card/Keep", room + "/Close"},
                            {}};
    const std::vector<Screen> more = {
        checkIn,
        recruit,
        countdown,
        nextRoom,
        Priced(Named(
                   "RoomPanel (empty)", [](EveryScreenTest& s) { s.TapRoom(kEmptyRoom, "Empty"); },
                   room, room),
               UpgradeCharges),
        Priced(Named(
                   "RoomPanel (tenant)",
                   [](EveryScreenTest& s) { s.TapRoom(kOccupiedRoom, "Occupied"); }, room, room),
               UpgradeCharges),
        kickOut,
        Priced(
            Named("Canvas/WaterPanel", [](EveryScreenTest& s) { s.Controller().WaterPanel(true); }),
            [](EveryScreenTest& s) {
                return FacilityCharges(s, "Canvas/WaterPanel", kWaterFacility);
            }),
        Priced(Named("Canvas/ElectricPanel",
                     [](EveryScreenTest& s) { s.Controller().ElectricPanel(true); }),
               [](EveryScreenTest& s) {
                   return FacilityCharges(s, "Canvas/ElectricPanel", kElectricFacility);
               }),
        Priced(Named("BuildPublicPanel (cafe)", openShop, shop, shop), ShopCharges),
        diningUpgrade,
        publicCountdown,
        Priced(Named("BuildPublicPanel (dining hall)", openShop, shop, shop), ShopCharges),
        builtPublic,
        Named("Canvas/Task/TaskPanel",
              [](EveryScreenTest& s) { s.harness.Tap("Canvas/Hud/BottomBar/Tasks"); }),
        Named(
            "DiamondAdPanel", [](EveryScreenTest& s) { s.harness.Tap("Canvas/Hud/FreeDiamonds"); },
            "Canvas/DiamondAd/DiamondAdPanel", "Canvas/DiamondAd/DiamondAdPanel/back"),
    };
    screens.insert(screens.end(), more.begin(), more.end());
    return screens;
}

TEST_P(EveryScreenTest, HasNothingAPlayerWouldSeeWrong) {
    // A first start: the guide's question covers the tower until it is answered.
    testing_ui::LoadMain(harness, false);
    Look({"GuideTip", {}, "GuideTip", {"GuideTip/Board/Skip"}, {}});
    StoreReturningPlayer();
    testing_ui::LoadMain(harness);
    for (const Screen& screen : ReturningPlayerScreens(*this))
        Look(screen);
    CheckSounds();
    ExpectNoProblems();
}

std::string Name(const ::testing::TestParamInfo<std::tuple<int, Shape>>& info) {
    const auto& [language, shape] = info.param;
    return std::string(kLanguageKeys[language]) + "_" + std::to_string(shape.width) + "x" +
           std::to_string(shape.height);
}

INSTANTIATE_TEST_SUITE_P(AllLanguagesAndShapes, EveryScreenTest,
                         ::testing::Combine(::testing::Range(0, kLanguageCount),
                                            ::testing::ValuesIn(kShapes)),
                         Name);

}  // namespace
}  // namespace game
