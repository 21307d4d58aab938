#pragma once
// Recruit: the recruitment page, where the player hires a tenant for the room the room panel
// shows. It offers four ranges, one per tenant kind; a range opens once the room is furnished
// to its completion percentage, and its price grows with every tenant of the range who
// signed. Recruiting pays the price (nothing for a watched advert or in the tutorial), fills a
// bar for a second and then opens the check-in page with a candidate of the range.
//
// The recruit button sits inside the unlocked group, and the recruit action refuses a locked
// range too. While the bar fills the button is disabled and RecruitButton ignored, so a
// second tap neither pays twice nor draws a second candidate.

#include <array>
#include <string>
#include <vector>

#include "engine/i18n/change_notice.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/price.h"
#include "game/core/types.h"
#include "game/core/wiring.h"
#include "game/ui/panel_contents.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class ConstManager;
struct DataManager;

// One range button: the kind's picture, the lock drawn over it while the range is locked (the
// unlocked look is the picture alone) and the selection highlight.
struct RecruitRange {
    engine::Ref<engine::Image> picture;
    engine::Ref<engine::Node> locked, selected;
};

class Recruit : public engine::Component, public PanelContents, public Wired {
public:
    static Recruit* Instance(const engine::Scene& scene);

    static constexpr float kFillSeconds = 1;

    // The page is shown: the ranges' locks for the selected room, then the first range.
    void Refill() override;
    // Shows range num (0..3): its highlight, lock or price, name, description and picture.
    void SelectRange(int num);
    // Recruits in the selected range: the recruit button (isAd false) and a watched advert
    // (isAd true, free). Ignored while the bar fills.
    void RecruitButton(bool isAd);
    // Whether the bar of a recruitment is filling.
    bool IsFilling() const { return filling_; }
    void CheckWiring(WiringCheck& check) const override;

    double finishedNumber = 0;
    engine::Ref<engine::Node> unlock, lockCondition;
    std::array<bool, kTenantKinds> isUnlock{};
    std::array<RecruitRange, kTenantKinds> range;
    std::vector<int> rangeCondition;  // from the content, when shown
    engine::Ref<engine::Text> rangeConditionText, rangeNameText, rangeDetailText;
    std::vector<std::string> rangeNames, rangeDetails;
    engine::Ref<engine::Text> recruitJobText;
    engine::Ref<engine::Image> recruitDetail;
    engine::Ref<engine::Text> recruitPriceText;
    engine::Ref<engine::Button> recruitBtn;
    int recruitPrice = 0;
    engine::Ref<engine::Node> processBar;  // the "Process" object, shown while filling
    engine::Ref<engine::Image> process;    // its fill
    engine::Ref<ConstManager> variable;
    int selectRange = 0;
    int times = 1;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const DataManager* Data() const;
    int Room() const;
    void ApplyTexts();
    void ShowPrice();
    Verdict CheckRecruit(bool isAd) const;
    void FillThenCheckIn();

    bool filling_ = false;
    engine::Subscription changes_;
};

}  // namespace game
