/*
 * Shows one recorded opinion and renews its text in the current language. Fill sets the visible
 * parts and keeps the type and number of the remark; from then on each enabling runs Translate,
 * which looks the same remark up again by them.
 */
#include "game/tenants/opnion_ui.h"

#include <string_view>

#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/tenants/human_opnion.h"

namespace game {

namespace {

struct Family {
    std::string_view type;
    LanguageTexts DataManager::*texts;
};

// The names must match the strings HumanOpnion passes to Fill; a type found neither here nor in
// Translate's two special cases keeps its text.
constexpr Family kFamilies[] = {
    {"Bed", &DataManager::bedTexts},         {"Table", &DataManager::tableTexts},
    {"Toilet", &DataManager::toiletTexts},   {"BathRoom", &DataManager::bathRoomTexts},
    {"Kitchen", &DataManager::kitchenTexts}, {"Deco", &DataManager::decorateTexts},
    {"Cafe", &DataManager::cafeTalk},        {"Dining", &DataManager::dinTalk},
};

const std::string* EntryOf(const std::vector<std::string>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
}

}  // namespace

void OpnionUi::Fill(const std::string& portrait, const std::string& room, const std::string& text,
                    std::string type, int dataNum, bool shop, const std::string& markSprite) {
    if (head) head->SetSprite(portrait);
    if (roomNum) roomNum->SetText(room);
    if (opnionText) opnionText->SetText(text);
    if (mark) mark->SetSprite(markSprite);
    commonType = std::move(type);
    commonDataNum = dataNum;
    isShop = shop;
}

void OpnionUi::CheckWiring(WiringCheck& check) const {
    check.Need(opnionText, "OpnionUi.opnionText");
    check.Need(head, "OpnionUi.head");
    check.Need(roomNum, "OpnionUi.roomNum");
    check.Need(mark, "OpnionUi.mark");
}

void OpnionUi::OnEnable() {
    Translate();
}

void OpnionUi::Translate() {
    const GameManager* hub = GameManager::Instance(GetScene());
    // An empty type means Fill has not run yet, as can happen when the entry is enabled on
    // creation.
    if (!hub || commonType.empty() || !opnionText) return;
    const DataManager& data = hub->dataManager;
    const int language = hub->LanguageJudge();
    const std::string* text = nullptr;
    // These two talks have one text per language, indexed by the language itself, so commonDataNum
    // is not used.
    if (commonType == "unBuild") {
        text = EntryOf(data.unBuildTalk, language);
    } else if (commonType == "noLine") {
        text = EntryOf(data.unLineTalk, language);
    } else {
        for (const Family& family : kFamilies) {
            if (family.type != commonType) continue;
            text =
                EntryOf((data.*family.texts)[HumanOpnion::FamilyLanguage(language)], commonDataNum);
        }
    }
    // Null leaves the text as it was instead of blanking it.
    if (text) opnionText->SetText(*text);
}

}  // namespace game
