/*
 * Drives the shop panel: Refill reads which building stands and its levels into the fields, and
 * the other methods draw from those fields. Refill has to run first, because buildType and
 * isDining decide the limits, the wages and, through Kind(), which element of every cafe and
 * dining-hall pair is used. The buttons follow one pattern: run the action, redraw only if it was
 * refused, otherwise play a sound, read the new state back and redraw. Prices and button states
 * come from checking the same actions, so the panel holds no price rules of its own.
 */
#include "game/building/build_public_ui.h"

#include <numeric>

#include "engine/platform/numbers.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/building/outside_build.h"
#include "game/building/shop_actions.h"
#include "game/clock/time_controll.h"
#include "game/core/const_manager.h"
#include "game/core/game_manager.h"
#include "game/core/sound_names.h"
#include "game/ui/sound_manager.h"

namespace game {

namespace {

// An unset label is skipped, so callers need no check of their own.
void SetLabel(const engine::Ref<engine::Text>& label, std::string text) {
    if (auto* t = label.Get()) t->SetText(std::move(text));
}

void Show(const engine::Ref<engine::Node>& node, bool isShown) {
    if (engine::Node* n = node.Get()) n->SetActive(isShown);
}

// Callers pass level - 1, so level 0 or a level past the end of the list gives an empty string
// instead of reading out of range. The fallback is static because a reference to it is returned.
const std::string& EntryOr(const std::vector<std::string>& list, int index) {
    static const std::string kNone;
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : kNone;
}

// Waiter figures and doors follow the shop's hours; between 07:00 and 22:59 the panel sets them.
bool ShopHours(const engine::Component& context) {
    // Without a clock the answer is false, and the doors and figures are left as they are.
    const TimeControll* clock = TimeControll::Instance(context.GetScene());
    return clock && clock->hours >= 7 && clock->hours <= 22;
}

}  // namespace

// The line field is not checked because SelectFood fills it from lineSprite.
void BuildPublicUi::CheckWiring(WiringCheck& check) const {
    check.NeedAll(buildTypeName, "BuildPublicUi.buildTypeName");
    check.Need(upBuildButton, "BuildPublicUi.upBuildButton");
    check.Need(publicBuild, "BuildPublicUi.publicBuild");
    check.NeedAll(hasWaiter, "BuildPublicUi.hasWaiter");
    check.Need(hasWaitersNum, "BuildPublicUi.hasWaitersNum");
    check.Need(waitersTotalNum, "BuildPublicUi.waitersTotalNum");
    check.Need(salaryText, "BuildPublicUi.salaryText");
    check.Need(hireTextHas, "BuildPublicUi.hireTextHas");
    check.Need(hireTextNone, "BuildPublicUi.hireTextNone");
    check.Need(hireBtn, "BuildPublicUi.hireBtn");
    check.Need(hireNoneBtn, "BuildPublicUi.hireNoneBtn");
    check.Need(fireBtn, "BuildPublicUi.fireBtn");
    check.Need(waiterHeadImage, "BuildPublicUi.waiterHeadImage");
    check.Need(foodShowImage, "BuildPublicUi.foodShowImage");
    check.NeedAll(foodImageAll, "BuildPublicUi.foodImageAll");
    check.NeedAll(foodLevelTexts, "BuildPublicUi.foodLevelTexts");
    check.Need(foodIntroduceLevel, "BuildPublicUi.foodIntroduceLevel");
    check.Need(foodDetailText, "BuildPublicUi.foodDetailText");
    check.Need(foodSingleIntroduce, "BuildPublicUi.foodSingleIntroduce");
    check.Need(timesPay, "BuildPublicUi.timesPay");
    check.Need(efficiency, "BuildPublicUi.efficiency");
    check.Need(lineNumText, "BuildPublicUi.lineNumText");
    check.NeedAll(lineSprite, "BuildPublicUi.lineSprite");
    check.Need(upBtn, "BuildPublicUi.upBtn");
    check.Need(upPriceText, "BuildPublicUi.upPriceText");
    check.Need(completeText, "BuildPublicUi.completeText");
}

// Only a shown panel listens; a hidden one is refilled when it is next shown.
void BuildPublicUi::OnEnable() {
    const GameManager* hub = GameManager::Instance(GetScene());
    if (ConstManager* resources = hub ? hub->variable.Get() : nullptr) {
        // Both refreshed parts depend on the coins held. Levels and waiter counts are redrawn by
        // the methods that change them.
        changes_ = resources->OnChange([this] {
            ShowHireButton();
            ShowUpgrade();
        });
    }
}

void BuildPublicUi::OnDisable() {
    changes_.Unsubscribe();
    // The queue marks stand outside the panel, so hiding the panel would leave them on the
    // sidewalk. Before the first selection line is unset and Show does nothing.
    Show(line, false);
}

// Order matters here: the building type comes first, then the levels, then SelectFood, which reads
// both. ShowCompletion comes last because it divides by levelAllNum.
void BuildPublicUi::Refill() {
    GameManager* hub = GameManager::Instance(GetScene());
    if (!hub) return;
    // A level below 1 is read as 1, so the lookups by buildType below never get 0.
    buildType = std::max(PublicLevel(*this), 1);
    isDining = buildType == kPublicTopLevel;
    Show(upBuildButton, !isDining);
    Show(buildTypeName[0], !isDining);
    Show(buildTypeName[1], isDining);
    ShowWaiters();
    const PublicBuildingData& data = hub->dataManager.publicBuilding;
    foodsLevel = LoadShopLevels(*this, data, buildType);
    for (int i = 0; i < kShopAttributes; ++i)
        SetLabel(foodLevelTexts[i], "Lv." + std::to_string(foodsLevel[i]));
    // Reset on every refill, as the loop adds to it. The sum is the highest total the three levels
    // can reach in this building.
    levelAllNum = 0;
    for (int i = 0; i < kShopAttributes; ++i)
        levelAllNum += ShopTopLevel(data, static_cast<ShopAttribute>(i), buildType);
    // Selecting the food fills only the food's value label, so the efficiency and line labels are
    // filled separately below.
    SelectFood(0);
    const DataManager& d = hub->dataManager;
    SetLabel(efficiency, engine::FormatShortest(d.food1Value[foodsLevel[1]]));
    SetLabel(lineNumText, std::to_string(d.lineValue * foodsLevel[2]));
    ShowCompletion();
}

// --- Waiters ---

void BuildPublicUi::ShowWaiters() {
    const GameManager* hub = GameManager::Instance(GetScene());
    if (!hub) return;
    const PublicBuildingData& data = hub->dataManager.publicBuilding;
    // Counted afresh on each call, so this also serves as the redraw after a hire, a dismissal or
    // a refused action.
    waiterNum = WaiterCount(*this);
    Show(hasWaiter[0], waiterNum == 0);
    Show(hasWaiter[1], waiterNum > 0);
    if (OutsideBuild* building = publicBuild.Get(); building && ShopHours(*this))
        Show(building->buildCloseDoor[Kind()], waiterNum == 0);
    if (engine::Image* head = waiterHeadImage.Get()) head->SetSprite(waiterHead[Kind()]);
    SetLabel(waitersTotalNum, std::to_string(data.MaxWaiters(buildType)));
    SetLabel(hasWaitersNum, std::to_string(waiterNum));
    // The wages shown are for all waiters together: 3 waiters at 50 each show 150.
    SetLabel(salaryText, std::to_string(waiterNum * data.Salary(buildType)));
    // Comes after waiterNum is set, which decides whose price label and button are updated.
    ShowHireButton();
}

// The hire button of the block shown is there below the most waiters and enabled exactly when
// hiring would succeed now.
void BuildPublicUi::ShowHireButton() {
    GameManager* hub = GameManager::Instance(GetScene());
    if (!hub) return;
    const Verdict hire = HireWaiterAction(*hub).Check();
    hirePriceNum = static_cast<int>(hire.price.coin);
    // The two kinds of refusal look different: at the limit the button disappears, while too few
    // coins leave it visible with its price but disabled.
    const bool offered = hire.refusal != Refusal::AtLimit;
    if (engine::Button* button = hireBtn.Get()) button->GetNode().SetActive(offered);
    if (!offered) return;
    engine::Button* button = waiterNum > 0 ? hireBtn.Get() : hireNoneBtn.Get();
    SetLabel(waiterNum > 0 ? hireTextHas : hireTextNone, std::to_string(hirePriceNum));
    if (button) button->SetInteractable(hire.Allowed());
}

void BuildPublicUi::HireBtn() {
    GameManager* hub = GameManager::Instance(GetScene());
    if (!hub) return;
    if (!HireWaiterAction(*hub).Run().Allowed()) {
        ShowWaiters();  // the button was stale
        return;
    }
    PlaySound(*this, sound::kGet);
    ShowWaiters();
    // ShowWaiters has just recounted, so the new waiter has the last index: going from 2 to 3
    // waiters shows figure 2.
    if (OutsideBuild* building = publicBuild.Get(); building && ShopHours(*this))
        building->ShowWaiter(waiterNum - 1, true);
}

void BuildPublicUi::FireWaiterBtn() {
    GameManager* hub = GameManager::Instance(GetScene());
    if (!hub) return;
    // Taken before the action lowers the count: with 3 waiters, figure 2 is the one to hide. With
    // none it is -1, which the refused path never uses.
    const int last = WaiterCount(*this) - 1;
    if (!FireWaiterAction(*hub).Run().Allowed()) {
        ShowWaiters();  // nobody is left to fire
        return;
    }
    PlaySound(*this, sound::kPoint);
    if (OutsideBuild* building = publicBuild.Get(); building && ShopHours(*this))
        building->ShowWaiter(last, false);
    ShowWaiters();
}

// --- Attributes ---

void BuildPublicUi::SelectFood(int num) {
    // An index outside the attributes is ignored and the current selection stays.
    GameManager* hub = GameManager::Instance(GetScene());
    if (!hub || num < 0 || num >= kShopAttributes) return;
    PlaySound(*this, sound::kPoint);
    number = num;
    const int level = foodsLevel[num];
    const DataManager& d = hub->dataManager;
    const int language = hub->LanguageJudge();
    line = lineSprite[Kind()];
    // Hidden for every selection and shown again only in the line case, so the marks are visible
    // only while the line is selected.
    Show(line, false);
    std::string detail;
    switch (static_cast<ShopAttribute>(num)) {
        case ShopAttribute::Food:
            payNum = d.publicBuilding.SalePay(level, buildType);
            SetLabel(timesPay, std::to_string(payNum));
            // The outer index is the language, the inner one is level - 1, so level 1 reads the
            // first text.
            SetLabel(
                foodSingleIntroduce,
                EntryOr((isDining ? d.diningFoodLevel : d.cafeFoodLevel)[language], level - 1));
            detail = EntryOr((isDining ? d.diningFood : d.cafeFood)[language], level - 1);
            break;
        case ShopAttribute::Efficiency:
            // This table is indexed by the level itself, unlike the food texts, which start at
            // level - 1.
            SetLabel(efficiency, engine::FormatShortest(d.food1Value[level]));
            detail = d.efficient[language];
            break;
        case ShopAttribute::Line:
            SetLabel(lineNumText, std::to_string(d.lineValue * level));
            ShowLine(level);
            detail = d.line[language];
            break;
    }
    if (auto* t = foodSingleIntroduce.Get()) t->GetNode().SetActive(num == 0);
    SetLabel(foodDetailText, detail);
    if (engine::Image* picture = foodShowImage.Get())
        picture->SetSprite(num == 0 ? EntryOr(foodPicture[Kind()], level - 1) : foodAttribute[num]);
    for (int i = 0; i < kShopAttributes; ++i) {
        engine::Image* icon = foodImageAll[i].Get();
        if (engine::Node* highlight = icon ? icon->GetNode().Child(0) : nullptr)
            highlight->SetActive(i == num);
    }
    // UpgradeFood redraws through this method, so the level in the attribute list is renewed here
    // too.
    SetLabel(foodLevelTexts[num], "Lv." + std::to_string(level));
    SetLabel(foodIntroduceLevel, "Lv." + std::to_string(level));
    ShowUpgrade();
}

// The marks of the first `level` line levels, on the sidewalk where the line would stand.
void BuildPublicUi::ShowLine(int level) {
    engine::Node* marks = line.Get();
    if (!marks) return;
    marks->SetActive(true);
    // At level 2, children 0 and 1 are shown and the rest hidden. Setting every child also clears
    // marks left from a higher level.
    for (int i = 0; i < marks->ChildCount(); ++i)
        marks->Child(i)->SetActive(i < level);
}

// Works on the attribute in number, so SelectFood sets that before calling. At the top level the
// button is hidden; a level that costs too much leaves it visible but disabled.
void BuildPublicUi::ShowUpgrade() {
    GameManager* hub = GameManager::Instance(GetScene());
    engine::Button* button = upBtn.Get();
    if (!hub || !button) return;
    const Verdict upgrade = UpgradeShopAction(*hub, static_cast<ShopAttribute>(number)).Check();
    upPriceNum = static_cast<int>(upgrade.price.coin);
    const bool offered = upgrade.refusal != Refusal::AtLimit;
    button->GetNode().SetActive(offered);
    if (!offered) return;
    button->SetInteractable(upgrade.Allowed());
    SetLabel(upPriceText, std::to_string(upPriceNum));
}

void BuildPublicUi::ShowCompletion() {
    completeNum = std::accumulate(foodsLevel.begin(), foodsLevel.end(), 0);
    // Levels adding up to 5 out of a possible 20 give 0.25, shown as 25%. A zero total gives 0
    // instead of a division by zero.
    const float ratio = levelAllNum > 0 ? static_cast<float>(completeNum) / levelAllNum : 0;
    SetLabel(completeText,
             engine::FormatShortest(100 * engine::RoundTo2(static_cast<double>(ratio))) + "%");
}

void BuildPublicUi::UpgradeFood() {
    GameManager* hub = GameManager::Instance(GetScene());
    if (!hub) return;
    const auto attribute = static_cast<ShopAttribute>(number);
    if (!UpgradeShopAction(*hub, attribute).Run().Allowed()) {
        ShowUpgrade();  // the button was stale
        return;
    }
    PlaySound(*this, sound::kBuildGetCoin);
    // The levels are read back before SelectFood, which draws from foodsLevel and would otherwise
    // show the old level. levelAllNum stays valid because it depends only on the building type.
    foodsLevel = LoadShopLevels(*this, hub->dataManager.publicBuilding, buildType);
    SelectFood(number);
    ShowCompletion();
}

}  // namespace game
