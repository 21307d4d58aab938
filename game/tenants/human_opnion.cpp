/*
 * Turns a tenant's remark from a choice into a bubble and then into a rated list entry. AddOpnion
 * and ShopOpnion pick a text and a good or bad mark into the member fields and start the
 * ShowOpnion routine, which opens the bubble, closes it and ends in SetOpnionMessage. That last
 * step reads the same fields back, so they must still describe the remark being shown when it
 * runs. CutShort reaches it early and stops the routine first, so that one remark is not counted
 * twice.
 */
#include "game/tenants/human_opnion.h"

#include <algorithm>

#include "engine/platform/random.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "engine/scene/templates.h"
#include "engine/store/preference_store.h"
#include "engine/time/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/building/public_records.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/ports.h"
#include "game/core/save_keys.h"
#include "game/tenants/init_human_move.h"
#include "game/tenants/opnion_ui.h"
#include "game/tenants/tenant_names.h"
#include "game/ui/canvas_controll.h"

namespace game {

namespace {

constexpr float kBubbleIn = 0.5f;
constexpr float kBubbleShown = 2;
constexpr float kBubbleOut = 0.5f;
constexpr float kBubbleGap = 0.5f;
constexpr int kGermanFamily = 9;
constexpr int kSatisfactionHint = 1;
constexpr int kFoodCommentDraw = 9;  // one draw in ten comments on the food

// Bands of a family's entries by furniture level. Low bands complain, top bands praise and
// the middle ones alternate (odd entries praise); "none" is entry 0, a complaint.
enum class Band { None, Low, Middle, Top };
struct Range {
    int first, last;
    Band band;
};
constexpr Range kNone{0, 0, Band::None};

struct TalkType {
    std::string_view name;
    LanguageTexts DataManager::*family;
    std::array<Range, 6> byLevel;  // levels 0..5
};

// A level marked kNone, such as 4 for Toilet or 0 for Bed, yields entry 0 as a complaint. The
// names are also the keys by which OpnionUi finds the family again.
constexpr TalkType kTalkTypes[] = {
    {"Bed",
     &DataManager::bedTexts,
     {{kNone,
       {0, 2, Band::Low},
       {3, 8, Band::Middle},
       {9, 14, Band::Middle},
       {15, 20, Band::Middle},
       {21, 23, Band::Top}}}},
    {"Table",
     &DataManager::tableTexts,
     {{{0, 2, Band::Low},
       {3, 8, Band::Middle},
       {9, 14, Band::Middle},
       {15, 20, Band::Middle},
       {21, 26, Band::Middle},
       {27, 29, Band::Top}}}},
    {"Toilet",
     &DataManager::toiletTexts,
     {{kNone, {0, 2, Band::Low}, {3, 8, Band::Middle}, {9, 11, Band::Top}, kNone, kNone}}},
    {"BathRoom",
     &DataManager::bathRoomTexts,
     {{{0, 2, Band::Low},
       {3, 8, Band::Middle},
       {9, 14, Band::Middle},
       {15, 17, Band::Top},
       kNone,
       kNone}}},
    {"Kitchen",
     &DataManager::kitchenTexts,
     {{{0, 2, Band::Low},
       {3, 6, Band::Middle},
       {7, 10, Band::Middle},
       {11, 14, Band::Middle},
       {15, 19, Band::Middle},
       {20, 22, Band::Top}}}},
    {"Deco",
     &DataManager::decorateTexts,
     {{{0, 2, Band::Low},
       {3, 8, Band::Middle},
       {9, 14, Band::Middle},
       {15, 20, Band::Middle},
       {21, 24, Band::Middle},
       {25, 26, Band::Top}}}},
};
constexpr Range kStandBand{0, 9, Band::Middle};

const std::string& EntryOr(const std::vector<std::string>& list, int index) {
    static const std::string kNoText;
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : kNoText;
}

}  // namespace

int HumanOpnion::FamilyLanguage(int language) {
    return language >= 0 && language < kGermanFamily ? language : kGermanFamily;
}

// Levels up to 4 give 0, 5 to 7 give 1 and 8 or more give 2; ShowShopOpnion counts only that last
// talk as praise.
int HumanOpnion::FoodTalk(int foodLevel) {
    return foodLevel > 7 ? 2 : foodLevel > 4 ? 1 : 0;
}

HumanOpnion::RoomComment HumanOpnion::ChooseRoomComment(const DataManager& data, int language,
                                                        std::string_view talkType, int level,
                                                        engine::Random& random) {
    const int lang = FamilyLanguage(language);
    RoomComment comment;
    Range range = kNone;
    if (talkType == "Stand") {
        comment.family = &data.standTalk[lang];
        range = kStandBand;
    } else {
        const auto type = std::find_if(std::begin(kTalkTypes), std::end(kTalkTypes),
                                       [&](const TalkType& t) { return t.name == talkType; });
        if (type == std::end(kTalkTypes)) return comment;
        comment.family = &(data.*(type->family))[lang];
        if (level >= 0 && level < static_cast<int>(type->byLevel.size()))
            range = type->byLevel[level];
    }
    // The upper bound is exclusive: Table at level 1 calls Range(3, 9) and gets 3 to 8.
    if (range.band != Band::None) comment.index = random.Range(range.first, range.last + 1);
    // Level 0 complains in any band but Top. In the middle bands the parity decides: Kitchen at
    // level 2 draws 7 to 10, where 7 and 9 are praise and 8 and 10 complaints.
    const bool complains = level == 0 || range.band == Band::Low || range.band == Band::None;
    comment.isGood = range.band == Band::Top ? 1 : complains ? 0 : comment.index % 2;
    return comment;
}

void HumanOpnion::Start() {
    if (engine::Button* button = eventBtn.Get()) button->AddListener([this] { EventOnClick(); });
}

engine::Node* HumanOpnion::EventButtonNode() const {
    engine::Button* button = eventBtn.Get();
    return button ? &button->GetNode() : nullptr;
}

void HumanOpnion::CheckWiring(WiringCheck& check) const {
    check.Need(canvas, "HumanOpnion.canvas");
    check.Need(opnionPop, "HumanOpnion.opnionPop");
    check.Need(opnionText, "HumanOpnion.opnionText");
    check.Need(eventBtn, "HumanOpnion.eventBtn");
}

void HumanOpnion::EventOnClick() {
    if (CanvasControll* c = CanvasControll::Instance(GetScene())) c->EventConfirmPanel(true);
}

// --- Room comments ---

void HumanOpnion::AddOpnion(std::string typeName, int furnitureLevel, int roomNum) {
    GameManager* hub = GameManager::Instance(GetScene());
    if (!hub) return;
    furniLevel = furnitureLevel;
    chatType = std::move(typeName);
    roomNumber = roomNum;
    language = hub->LanguageJudge();
    const RoomComment comment = ChooseRoomComment(hub->dataManager, language, chatType,
                                                  furnitureLevel, *GetServices().random);
    // The index is 0 for an unknown type, so the bubble then shows the first entry of that last
    // family, or nothing before any family was copied, as texts starts with one empty string.
    if (comment.family) texts = *comment.family;  // an unknown type keeps the last family
    commonDataNum = comment.index;
    isGoodOpnion = comment.isGood;
    // The text goes in before the routine starts: ShowOpnion only scales the bubble, and
    // SetOpnionMessage later copies the list entry's text from here.
    if (opnionText) opnionText->SetText(EntryOr(texts, commonDataNum));
    StartRoutine("ShowOpnion", ShowOpnion(false));
}

// --- Shop comments ---

void HumanOpnion::ShopOpnion(bool isNoLine, int typeNum, int roomNum) {
    GameManager* hub = GameManager::Instance(GetScene());
    if (!hub) return;
    buildLevel = typeNum;
    roomNumber = roomNum;
    isNoneLine = isNoLine;
    language = hub->LanguageJudge();
    if (isNoLine) {
        // unLineTalk has one text per language and is indexed by the language itself, not through
        // FamilyLanguage; an index past its end gives an empty text.
        buildTexts = EntryOr(hub->dataManager.unLineTalk, language);
        isGoodOpnion = 0;
        shopSpeakType = "noLine";
    }
    ShowShopOpnion();
}

// Uses the hub without a check, relying on ShopOpnion having found it and filled buildLevel,
// isNoneLine and language first.
void HumanOpnion::ShowShopOpnion() {
    GameManager* hub = GameManager::Instance(GetScene());
    const int r = GetServices().random->Range(0, 10);
    const DataManager& data = hub->dataManager;
    // Tested before the queue, so with no building a full queue's text, mark and type are
    // overwritten here.
    if (buildLevel == 0 || Read(*GetServices().prefs, keys::kIsBuilding) == 1) {
        // Nowhere to eat: a complaint every time.
        buildTexts = EntryOr(data.unBuildTalk, language);
        isGoodOpnion = 0;
        shopSpeakType = "unBuild";
    } else if (!isNoneLine) {
        // Nine draws in ten end here with no bubble, no list entry and no count.
        if (r != kFoodCommentDraw) return;
        foodsLevel = LoadShopLevels(*this, data.publicBuilding, buildLevel);
        const int food = foodsLevel[0];
        talkNum = FoodTalk(food);
        isGoodOpnion = food > 7 ? 1 : 0;
        const bool cafe = buildLevel == 1;
        // These names are stored with the list entry, and OpnionUi finds the talk again by the
        // name and talkNum; "unBuild" and "noLine" need no number.
        shopSpeakType = cafe ? "Cafe" : "Dining";
        const LanguageTexts& family = cafe ? data.cafeTalk : data.dinTalk;
        buildTexts = EntryOr(family[FamilyLanguage(language)], talkNum);
    }
    // A full queue was prepared by ShopOpnion: shown and counted every time, as "unBuild" is.
    if (opnionText) opnionText->SetText(buildTexts);
    StartRoutine("ShowOpnion", ShowOpnion(true));
}

// --- Showing and recording ---

engine::Routine HumanOpnion::ShowOpnion(bool isShop) {
    shownIsShop_ = isShop;
    if (engine::Node* pop = opnionPop.Get()) {
        engine::Scale(*pop, 1, kBubbleIn).SetEase(engine::Ease::OutBack);
    }
    // The bubble opens and stays for 0.5 + 2 = 2.5 seconds, and closing and gap take 1 more, so
    // the remark is recorded 3.5 seconds after the start.
    co_await engine::Wait{kBubbleIn + kBubbleShown};
    if (engine::Node* pop = opnionPop.Get()) {
        engine::Scale(*pop, 0, kBubbleOut).SetEase(engine::Ease::InBack);
    }
    co_await engine::Wait{kBubbleOut + kBubbleGap};
    SetOpnionMessage(isShop);
}

// Recorded although cut short: the player saw the remark, and dropping the remarks made
// just before sleep or setting off would skew the rating and the list.
void HumanOpnion::CutShort() {
    // A routine that ran to its end has already recorded its remark, so recording again would
    // count it twice.
    if (!IsRoutineRunning("ShowOpnion")) return;
    StopRoutine("ShowOpnion");
    CloseBubble();
    SetOpnionMessage(shownIsShop_);
}

// Hidden, the figure's routines stop: its bubble must not stay open for when it shows again.
void HumanOpnion::OnDisable() {
    // Nothing is recorded here, so a remark that should count needs CutShort before the figure is
    // hidden.
    CloseBubble();
}

void HumanOpnion::CloseBubble() {
    engine::Node* pop = opnionPop.Get();
    if (!pop) return;
    // A scale tween still running would overwrite the zero scale set below.
    engine::KillTweensOf(*pop);
    pop->SetLocalScale({0, 0, 1});
}

void HumanOpnion::SetOpnionMessage(bool isShop) {
    // isShop is tested too because chatType keeps its value from the last room comment and may
    // still be "Stand" after a shop comment.
    if (!isShop && chatType == "Stand") return;  // idle remarks are only heard
    CanvasControll* canvasControll = CanvasControll::Instance(GetScene());
    GameManager* hub = GameManager::Instance(GetScene());
    if (!canvasControll || !hub) return;
    if (engine::Node* hint = canvasControll->Hints[kSatisfactionHint].Get()) hint->SetActive(true);
    content = canvasControll->content;
    if (engine::Node* list = content.Get()) {
        TrimList(*list);
        engine::TemplateLibrary* templates = GetServices().templates;
        opnion = templates ? templates->Instantiate(tenant_names::kOpinionEntryTemplate, *list)
                           : nullptr;
    }
    if (engine::Node* entry = opnion.Get()) {
        const engine::Vec3 at = entry->LocalPosition();
        entry->SetLocalPosition({at.x, at.y, 0});
        opnionUi = entry->GetComponent<OpnionUi>();
    }
    if (OpnionUi* ui = opnionUi.Get(); ui && opnion) {
        const RoomDetail* record = Record();
        roomNumText = record ? record->roomName : std::string();
        // Clamped before the cast, as head has 16 portraits and a negative number would turn into
        // a huge index.
        const int look = record ? std::clamp(record->humanNum, 0, 15) : 0;
        ui->Fill(head[static_cast<std::size_t>(look)], roomNumText,
                 opnionText ? opnionText->GetText() : std::string(),
                 isShop ? shopSpeakType : chatType, isShop ? talkNum : commonDataNum, isShop,
                 mark[isGoodOpnion == 1 ? 1 : 0]);
    }
    engine::PreferenceStore& prefs = *GetServices().prefs;
    // Both counters move together: 7 good of 12 becomes 7 of 13 after a complaint and 8 of 13
    // after praise. They are counted even when no list entry could be made.
    goodCommonNum = Read(prefs, keys::kGoodCommon) + (isGoodOpnion == 1 ? 1 : 0);
    allCommonNum = Read(prefs, keys::kAllCommon) + 1;
    Write(prefs, keys::kGoodCommon, std::min(goodCommonNum, keys::kMaxCount));
    Write(prefs, keys::kAllCommon, std::min(allCommonNum, keys::kMaxCount));
    canvasControll->ScrollBarToBottom(true);
    if (SatisfactionRating* rating = hub->satisfy.Get()) rating->CalculateSatisfy();
}

void HumanOpnion::TrimList(engine::Node& list) const {
    // Immediate destruction lowers ChildCount within the loop; a deferred one would never let it
    // end. The first child is the oldest entry.
    while (list.ChildCount() > kListedComments)
        engine::DestroyImmediate(*list.Child(0));
}

const RoomDetail* HumanOpnion::Record() const {
    InitHumanMove* roster = InitHumanMove::Instance(GetScene());
    return roster ? &roster->Record(roomNumber) : nullptr;
}

}  // namespace game
