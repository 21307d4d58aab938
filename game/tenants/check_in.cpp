#include "game/tenants/check_in.h"

#include "engine/platform/numbers.h"
#include "engine/platform/random.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/building/camera_move.h"
#include "game/building/room_manager.h"
#include "game/core/const_manager.h"
#include "game/core/game_manager.h"
#include "game/core/language.h"
#include "game/core/room_detail.h"
#include "game/core/sound_names.h"
#include "game/tenants/recruit.h"
#include "game/ui/canvas_controll.h"
#include "game/ui/sound_manager.h"

namespace game {

namespace {

constexpr int kLookVariants = 4;
// Names are drawn from the first 15 of a list; the content holds at least as many.
constexpr int kNameDraw = 15;

const std::string& EntryOr(const std::vector<std::string>& list, int index) {
    static const std::string kNone;
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : kNone;
}

void SetLabel(const engine::Ref<engine::Text>& label, std::string text) {
    if (auto* t = label.Get()) t->SetText(std::move(text));
}

// Both Chinese scripts read the Chinese lists; every other language the Latin ones. A name
// stays in its culture's list whatever the interface language.
const std::vector<std::string>& NameList(const DataManager& data, int language, int variant) {
    const bool girl = variant % 2 == 1;
    if (UsesChineseNames(language)) return girl ? data.girlName_cn : data.boyName_cn;
    return girl ? data.girlName_en : data.boyName_en;
}

}  // namespace

// Only a shown page listens: the contract button follows the room while it is up.
void CheckIn::OnEnable() {
    if (ConstManager* resources = variable.Get())
        changes_ = resources->OnChange([this] { ShowContract(); });
}

void CheckIn::OnDisable() {
    changes_.Unsubscribe();
}

void CheckIn::CheckWiring(WiringCheck& check) const {
    check.Need(checkInJob, "CheckIn.checkInJob");
    check.Need(checkInDetail, "CheckIn.checkInDetail");
    check.Need(checkInRentNum, "CheckIn.checkInRentNum");
    check.Need(checkInHead, "CheckIn.checkInHead");
    check.Need(checkInName, "CheckIn.checkInName");
    check.Need(roomManager, "CheckIn.roomManager");
    check.Need(variable, "CheckIn.variable");
    check.Need(recruit, "CheckIn.recruit");
    check.Need(isClick, "CheckIn.isClick");
}

int CheckIn::Room() const {
    const ConstManager* resources = variable.Get();
    return resources ? resources->roomNum : -1;
}

void CheckIn::Refill() {
    DrawCandidate();
    ShowContract();
}

void CheckIn::DrawCandidate() {
    GameManager* hub = GameManager::Instance(GetScene());
    const Recruit* recruitPage = recruit.Get();
    if (!hub || !recruitPage) return;
    const DataManager& data = hub->dataManager;
    engine::Random& random = *GetServices().random;
    rangeNum = recruitPage->selectRange;
    randomSex = random.Range(0, kLookVariants);
    if (const auto* heads = data.Heads(rangeNum); heads && checkInHead)
        checkInHead->SetSprite(EntryOr(*heads, randomSex));
    humanNum = LookNumber(rangeNum, randomSex);
    randomName = random.Range(0, kNameDraw);
    SetLabel(checkInName, EntryOr(NameList(data, hub->LanguageJudge(), randomSex), randomName));
    if (const engine::Text* job = recruitPage->recruitJobText.Get())
        SetLabel(checkInJob, job->GetText());
    if (const engine::Image* picture = recruitPage->recruitDetail.Get(); picture && checkInDetail)
        checkInDetail->SetSprite(picture->Sprite());
    rentSingle = SignContractAction(*hub, Room(), ShownCandidate()).Pay();
    SetLabel(checkInRentNum, engine::FormatShortest(rentSingle));
}

// The contract button is enabled exactly when signing would go through now.
void CheckIn::ShowContract() {
    GameManager* hub = GameManager::Instance(GetScene());
    engine::Button* button = isClick.Get();
    if (!hub || !button) return;
    button->SetInteractable(!resting_ &&
                            SignContractAction(*hub, Room(), ShownCandidate()).Check().Allowed());
}

void CheckIn::CheckInContractBtn() {
    GameManager* hub = GameManager::Instance(GetScene());
    if (resting_ || !hub) return;
    const int room = Room();
    if (!SignContractAction(*hub, room, ShownCandidate()).Run().Allowed()) {
        ShowContract();
        return;
    }
    resting_ = true;
    ShowContract();
    if (CanvasControll* canvas = CanvasControll::Instance(GetScene())) canvas->CheckInPanel(false);
    if (RoomManager* rooms = roomManager.Get()) rooms->RefreshRoomState();
    hub->NotifyTasks(TasksType::Recruit);
    MakeFigure(room);
    PlaySound(*this, sound::kGetCheckCoin);
    if (hub->isGuide) FollowNewcomer();
    Invoke("ShowCheckInBtn", kSignPause, [this] { ShowCheckInBtn(); });
}

void CheckIn::ShowCheckInBtn() {
    resting_ = false;
    ShowContract();
}

// The newcomer's figure, in the room's slot of the roster, walks in from the street. Without
// the roster's slots the room is occupied with nobody drawn in it.
void CheckIn::MakeFigure(int room) {
    human = nullptr;
    GameManager* hub = GameManager::Instance(GetScene());
    const engine::TemplateLibrary* templates = GetServices().templates;
    engine::Node* roster = hub ? hub->humanContent.Get() : nullptr;
    engine::Node* slot = roster ? roster->Child(room) : nullptr;
    if (!slot || !templates) return;
    const std::string& figure = EntryOr(hub->dataManager.allTenant, humanNum);
    if (!templates->Has(figure)) return;
    human = templates->Instantiate(figure, *slot);
}

// In the tutorial the camera follows the newcomer in; its arrival gives the camera back.
void CheckIn::FollowNewcomer() {
    CanvasControll* canvas = CanvasControll::Instance(GetScene());
    if (canvas) {
        if (GuideSteps* guide = canvas->noviceGuide.Get()) guide->Hide();
        if (engine::Node* mask = canvas->checkInMask.Get()) mask->SetActive(true);
    }
    engine::Node* figure = human.Get();
    CameraMove* camera = CameraMove::Instance(GetScene());
    if (!figure || !camera) return;
    camera->GetNode().SetParent(*figure);
    camera->SetEnabled(false);
}

}  // namespace game
