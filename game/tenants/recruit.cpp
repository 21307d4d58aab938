/*
 * Refill works out which ranges the room has opened and selects the first; after that, taps go
 * through SelectRange and coin changes go straight to ShowPrice. ShowPrice asks the recruit action
 * for a verdict without running it, so the label and the button follow the same rules as the
 * payment. RecruitButton runs that action, and an allowed run starts a tween during which filling_
 * blocks further recruiting. When the tween completes, the check-in page opens.
 */
#include "game/tenants/recruit.h"

#include <string>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/const_manager.h"
#include "game/core/game_manager.h"
#include "game/core/save_keys.h"
#include "game/scenes/ui_builder.h"
#include "game/tenants/tenant_actions.h"
#include "game/ui/canvas_controll.h"

namespace game {

namespace {

// The result is a reference, so the empty fallback is static; a local one would be gone by the
// time the caller read it. Negative and past-the-end indexes both give it, which lets content
// lists shorter than the number of ranges through.
const std::string& EntryOr(const std::vector<std::string>& list, int index) {
    static const std::string kNone;
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : kNone;
}

void SetLabel(const engine::Ref<engine::Text>& label, std::string text) {
    if (auto* t = label.Get()) t->SetText(std::move(text));
}

void Show(const engine::Ref<engine::Node>& node, bool shown) {
    if (engine::Node* n = node.Get()) n->SetActive(shown);
}

}  // namespace

Recruit* Recruit::Instance(const engine::Scene& scene) {
    return scene.Instance<Recruit>();
}

void Recruit::Awake() {
    GetScene().RegisterInstance(*this);
}

// Only a shown page listens: the price and the button follow the coins while it is up.
void Recruit::OnEnable() {
    if (ConstManager* resources = variable.Get())
        changes_ = resources->OnChange([this] { ShowPrice(); });
}

void Recruit::OnDisable() {
    // The callback captured a raw this, so it is dropped as soon as the page is hidden.
    changes_.Unsubscribe();
}

void Recruit::CheckWiring(WiringCheck& check) const {
    check.Need(variable, "Recruit.variable");
    check.Need(unlock, "Recruit.unlock");
    check.Need(lockCondition, "Recruit.lockCondition");
    for (const RecruitRange& r : range) {
        check.Need(r.picture, "Recruit.range.picture");
        check.Need(r.locked, "Recruit.range.locked");
        check.Need(r.selected, "Recruit.range.selected");
    }
    check.Need(rangeConditionText, "Recruit.rangeConditionText");
    check.Need(rangeNameText, "Recruit.rangeNameText");
    check.Need(rangeDetailText, "Recruit.rangeDetailText");
    check.Need(recruitJobText, "Recruit.recruitJobText");
    check.Need(recruitDetail, "Recruit.recruitDetail");
    check.Need(recruitPriceText, "Recruit.recruitPriceText");
    check.Need(recruitBtn, "Recruit.recruitBtn");
    check.Need(processBar, "Recruit.processBar");
    check.Need(process, "Recruit.process");
    // The lock must hide the button: a locked range is never offered.
    if (recruitBtn && unlock && !recruitBtn->GetNode().IsChildOf(*unlock))
        check.Missing("Recruit.recruitBtn outside Recruit.unlock");
}

const DataManager* Recruit::Data() const {
    const GameManager* hub = GameManager::Instance(GetScene());
    return hub ? &hub->dataManager : nullptr;
}

// Without the wired resources this gives -1, which the recruit action refuses because its room
// numbers start at 0.
int Recruit::Room() const {
    const ConstManager* resources = variable.Get();
    return resources ? resources->roomNum : -1;
}

void Recruit::Refill() {
    const ConstManager* resources = variable.Get();
    const DataManager* data = Data();
    if (!resources || !data) return;
    finishedNumber = RoomCompletion(*resources, Room());
    rangeCondition = data->rangeCondition;
    for (int i = 0; i < kTenantKinds; ++i) {
        // finishedNumber was widened from a float, so the cast back loses nothing. Reaching the
        // condition exactly is enough: a completion of 40 opens a range that asks for 40 but not
        // one that asks for 41.
        isUnlock[i] = RangeUnlocked(*data, static_cast<float>(finishedNumber), i);
        if (engine::Image* picture = range[i].picture.Get())
            picture->SetSprite(EntryOr(data->jobDetail, i));
        Show(range[i].locked, !isUnlock[i]);
    }
    // Comes last because SelectRange reads the isUnlock and rangeCondition values filled in above.
    SelectRange(0);
}

void Recruit::SelectRange(int num) {
    // A number outside the ranges leaves the current selection as it was.
    if (num < 0 || num >= kTenantKinds) return;
    selectRange = num;
    for (int i = 0; i < kTenantKinds; ++i)
        Show(range[i].selected, i == num);
    // The size test keeps a short content list from being read past its end; such a range shows
    // "0%".
    const int condition = num < static_cast<int>(rangeCondition.size()) ? rangeCondition[num] : 0;
    SetLabel(rangeConditionText, std::to_string(condition) + "%");
    Show(unlock, isUnlock[num]);
    Show(lockCondition, !isUnlock[num]);
    // Both calls work on selectRange, so they must follow its assignment above.
    ApplyTexts();
    ShowPrice();
}

void Recruit::ApplyTexts() {
    const GameManager* hub = GameManager::Instance(GetScene());
    if (!hub) return;
    const DataManager& data = hub->dataManager;
    const int language = hub->LanguageJudge();
    // The lists are copied again at each selection, so the texts follow the language in force at
    // that moment.
    rangeNames = data.rangeName[language];
    rangeDetails = data.rangeDetail[language];
    SetLabel(recruitJobText, EntryOr(data.job[language], selectRange));
    SetLabel(rangeNameText, EntryOr(rangeNames, selectRange));
    SetLabel(rangeDetailText, EntryOr(rangeDetails, selectRange));
    if (engine::Image* picture = recruitDetail.Get())
        picture->SetSprite(EntryOr(data.jobDetail, selectRange));
}

// What the recruit button would do now. The tutorial's recruitment is free, as is an advert's.
Verdict Recruit::CheckRecruit(bool isAd) const {
    GameManager* hub = GameManager::Instance(GetScene());
    // A missing game manager counts as a refusal, so ShowPrice disables the button.
    if (!hub) return Verdict{Refusal::NoSuchTarget, {}, {}};
    const Payment payment = isAd || hub->isGuide ? Payment::Free : Payment::Coins;
    return RecruitTenantAction(*hub, Room(), selectRange, payment).Check();
}

// The price the button charges, red when it is more than the coins held, and the button
// enabled exactly when recruiting would go through now.
void Recruit::ShowPrice() {
    // The action reads the same counter for its price: with a base of 100, a step of 50 and a
    // counter of 3, it asks for 100 + 3 × 50 = 250.
    times = Read(*GetServices().prefs, keys::kRange, selectRange);
    const Verdict verdict = CheckRecruit(false);
    recruitPrice = static_cast<int>(verdict.price.coin);
    if (engine::Text* label = recruitPriceText.Get()) {
        label->SetText(std::to_string(recruitPrice));
        label->SetColor(verdict.shortfall.coin ? ui::kRed : ui::kPrice);
    }
    // The verdict alone is not enough here. Recruiting leaves the room empty, so while the bar
    // fills the action could still allow a second payment.
    if (engine::Button* button = recruitBtn.Get())
        button->SetInteractable(verdict.Allowed() && !filling_);
}

void Recruit::RecruitButton(bool isAd) {
    // Covers the advert as well, whose call need not come from the disabled button.
    if (filling_) return;
    GameManager* hub = GameManager::Instance(GetScene());
    if (!hub) return;
    const Payment payment = isAd || hub->isGuide ? Payment::Free : Payment::Coins;
    // The verdict of this run decides, whatever the button last showed; a refusal only redraws the
    // price.
    if (!RecruitTenantAction(*hub, Room(), selectRange, payment).Run().Allowed()) {
        ShowPrice();
        return;
    }
    if (hub->isGuide) {
        if (CanvasControll* canvas = CanvasControll::Instance(GetScene());
            canvas && canvas->leadTalk)
            canvas->leadTalk->SetActive(true);
    }
    FillThenCheckIn();
}

void Recruit::FillThenCheckIn() {
    // Set before ShowPrice, which reads it to disable the button. The completion clears it before
    // its own ShowPrice for the same reason.
    filling_ = true;
    ShowPrice();
    Show(processBar, true);
    if (engine::Image* bar = process.Get()) bar->SetFillAmount(0);
    engine::To(
        *this, [] { return 0.f; },
        [this](float v) {
            if (engine::Image* bar = process.Get()) bar->SetFillAmount(v);
        },
        1, kFillSeconds)
        .OnComplete([this] {
            filling_ = false;
            if (engine::Image* bar = process.Get()) bar->SetFillAmount(0);
            Show(processBar, false);
            ShowPrice();
            // CheckInPanel closes the recruitment page itself, so nothing here hides it.
            if (CanvasControll* canvas = CanvasControll::Instance(GetScene()))
                canvas->CheckInPanel(true);
        });
}

}  // namespace game
