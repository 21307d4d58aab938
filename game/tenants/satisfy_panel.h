#pragma once
// SatisfyPanel: the satisfaction page and the rating behind it. The rating is the share of good
// opinions among all recorded ones, shown as a percentage and a bar. Above 50 % it earns a
// bonus: the panel tells the clock to add the rating's fraction of the rent to every hourly
// payout, and shows that share as the bonus label. It is recomputed after every
// recorded opinion, whenever the page is shown and once when the clock starts. Hiding the page
// clears the hint that new opinions raise.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/ports.h"
#include "game/core/wiring.h"
#include "game/ui/panel_contents.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class TimeControll;

class SatisfyPanel : public engine::Component,
                     public SatisfactionRating,
                     public PanelContents,
                     public Wired {
public:
    // Reads the two opinion counters and sets the labels, the bar and the clock's bonus.
    void CalculateSatisfy() override;
    void Refill() override { CalculateSatisfy(); }
    void CheckWiring(WiringCheck& check) const override;

    engine::Ref<engine::Text> nowRentText;     // the bonus: the share of the rent paid, or "0%"
    engine::Ref<engine::Text> acceptCommon;    // good opinions
    engine::Ref<engine::Text> nowSatisfyNum;   // the rating
    engine::Ref<engine::Text> goodCommonText;  // good opinions, a second place
    engine::Ref<engine::Image> satisfyPercent;
    double nowRent = 0;  // the rating as a whole percentage
    float goodCommonNum = 0;
    int allCommonNum = 0;
    float satisfyNum = 0;  // the rating as a fraction, two decimals
    engine::Ref<TimeControll> time;

protected:
    void OnDisable() override;
};

}  // namespace game
