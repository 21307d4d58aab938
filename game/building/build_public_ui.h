#pragma once
// BuildPublicUi: the panel of the cafe and of the dining hall. The player hires and fires
// waiters (each waiter serves one customer at a time) and upgrades the shop's three levels: the
// food (what a sale pays), the efficiency (how long a sale takes) and the line (how many may
// wait). The cafe and the dining hall differ in their waiter limits, hire prices, wages and
// line cap; the dining hall's upgrade panel opens from here. Every button shows what its action
// would do now, and refreshes when the coins change.

#include <array>
#include <string>
#include <vector>

#include "engine/i18n/change_notice.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/building/public_records.h"
#include "game/core/wiring.h"
#include "game/ui/panel_contents.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class OutsideBuild;

class BuildPublicUi : public engine::Component, public PanelContents, public Wired {
public:
    // Fills the panel for the shop that stands.
    void Refill() override;
    void HireBtn();
    void FireWaiterBtn();
    // Shows an attribute: 0 food, 1 efficiency, 2 line.
    void SelectFood(int num);
    // Raises the selected attribute by a level.
    void UpgradeFood();
    void CheckWiring(WiringCheck& check) const override;

    // --- The building ---
    std::array<engine::Ref<engine::Node>, 2> buildTypeName;  // [0] cafe, [1] dining hall
    engine::Ref<engine::Node> upBuildButton;                 // opens the dining-hall upgrade
    engine::Ref<OutsideBuild> publicBuild;                   // its doors and waiter figures
    int buildType = 1;
    bool isDining = false;
    // --- Waiters ---
    std::array<engine::Ref<engine::Node>, 2> hasWaiter;  // [0] with none, [1] with waiters
    engine::Ref<engine::Text> hasWaitersNum, waitersTotalNum, salaryText;
    engine::Ref<engine::Text> hireTextHas, hireTextNone;
    engine::Ref<engine::Button> hireBtn, hireNoneBtn, fireBtn;
    std::array<std::string, 2> waiterHead;  // portraits: [0] cafe, [1] dining hall
    engine::Ref<engine::Image> waiterHeadImage;
    int waiterNum = 0;
    int hirePriceNum = 0;
    // --- Attributes ---
    ShopLevels foodsLevel{1, 1, 1};
    int number = 0;  // the selected attribute
    engine::Ref<engine::Image> foodShowImage;
    std::array<std::string, kShopAttributes> foodAttribute;  // a picture per attribute
    std::array<std::vector<std::string>, 2> foodPicture;     // the food by level - 1, per kind
    std::array<engine::Ref<engine::Image>, kShopAttributes> foodImageAll;  // child 0: highlight
    std::array<engine::Ref<engine::Text>, kShopAttributes> foodLevelTexts;
    engine::Ref<engine::Text> foodIntroduceLevel, foodDetailText, foodSingleIntroduce;
    engine::Ref<engine::Text> timesPay, efficiency, lineNumText;
    int payNum = 0;
    std::array<engine::Ref<engine::Node>, 2> lineSprite;  // queue marks, a child per line level
    engine::Ref<engine::Node> line;                       // the marks in use
    engine::Ref<engine::Button> upBtn;
    engine::Ref<engine::Text> upPriceText;
    int upPriceNum = 0;
    engine::Ref<engine::Text> completeText;
    int completeNum = 0;
    int levelAllNum = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowWaiters();
    void ShowHireButton();
    void ShowUpgrade();
    void ShowCompletion();
    void ShowLine(int level);
    int Kind() const { return isDining ? 1 : 0; }

    engine::Subscription changes_;
};

}  // namespace game
