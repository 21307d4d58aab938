#include "game/tenants/satisfy_panel.h"

#include <string>

#include "engine/platform/numbers.h"
#include "engine/scene/node.h"
#include "engine/scene/services.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/clock/time_controll.h"
#include "game/core/save_keys.h"
#include "game/ui/canvas_controll.h"

namespace game {

namespace {

constexpr int kSatisfactionHint = 1;  // CanvasControll.Hints
constexpr double kBonusFrom = 50;     // a rating above this pays a bonus

void SetLabel(const engine::Ref<engine::Text>& label, std::string text) {
    if (auto* t = label.Get()) t->SetText(std::move(text));
}

// The good opinions, never more than all of them: a store where they are (a hand edit, a lost
// row) would otherwise pay a bonus above the rent.
int GoodOpinions(const engine::PreferenceStore& prefs, int all) {
    const int good = Read(prefs, keys::kGoodCommon);
    if (good <= all) return good;
    ReportReplaced(keys::kGoodCommon.name, std::to_string(good),
                   "0.." + std::to_string(all) + " (\"AllCommon\")", std::to_string(all));
    return all;
}

}  // namespace

void SatisfyPanel::CheckWiring(WiringCheck& check) const {
    check.Need(nowRentText, "SatisfyPanel.nowRentText");
    check.Need(acceptCommon, "SatisfyPanel.acceptCommon");
    check.Need(nowSatisfyNum, "SatisfyPanel.nowSatisfyNum");
    check.Need(goodCommonText, "SatisfyPanel.goodCommonText");
    check.Need(satisfyPercent, "SatisfyPanel.satisfyPercent");
    check.Need(time, "SatisfyPanel.time");
}

void SatisfyPanel::CalculateSatisfy() {
    const engine::PreferenceStore& prefs = *GetServices().prefs;
    allCommonNum = Read(prefs, keys::kAllCommon);
    goodCommonNum = static_cast<float>(GoodOpinions(prefs, allCommonNum));
    const std::string good = engine::FormatShortest(goodCommonNum);
    SetLabel(acceptCommon, good);
    satisfyNum = allCommonNum == 0 || goodCommonNum == 0
                     ? 0.f
                     : engine::RoundTo2(goodCommonNum / static_cast<float>(allCommonNum));
    if (engine::Image* bar = satisfyPercent.Get()) bar->SetFillAmount(satisfyNum);
    nowRent = engine::RoundHalfEven(satisfyNum * 100.f);
    SetLabel(nowSatisfyNum, engine::FormatShortest(nowRent) + "%");
    SetLabel(goodCommonText, good);
    const bool bonus = nowRent > kBonusFrom;
    if (TimeControll* clock = time.Get()) {
        clock->satisfyCount = bonus;
        clock->satisfyNum = bonus ? satisfyNum : 0;
    }
    // The label shows the share of the rent the hourly payout adds, so it is what is paid.
    SetLabel(nowRentText, bonus ? engine::FormatShortest(nowRent) + "%" : "0%");
}

void SatisfyPanel::OnDisable() {
    const CanvasControll* canvas = CanvasControll::Instance(GetScene());
    if (engine::Node* hint = canvas ? canvas->Hints[kSatisfactionHint].Get() : nullptr)
        hint->SetActive(false);
}

}  // namespace game
