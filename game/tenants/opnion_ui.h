#pragma once
// OpnionUi: one entry of the opinion list (the "opnion" template): the tenant's portrait, its
// room, what it said and a good or bad mark. The entry remembers which text it shows, so each
// time it is shown it reads that text again in the current language.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/wiring.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class OpnionUi : public engine::Component, public Wired {
public:
    // Fills the entry as the opinion was recorded.
    void Fill(const std::string& portrait, const std::string& room, const std::string& text,
              std::string type, int dataNum, bool shop, const std::string& markSprite);
    // Shows the entry's text in the current language; an entry of no known type keeps its text.
    void Translate();
    void CheckWiring(WiringCheck& check) const override;

    engine::Ref<engine::Text> opnionText;
    engine::Ref<engine::Image> head;
    engine::Ref<engine::Text> roomNum;
    engine::Ref<engine::Image> mark;
    std::string commonType;
    int commonDataNum = 0;
    bool isShop = false;

protected:
    void OnEnable() override;
};

}  // namespace game
