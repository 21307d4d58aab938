#include "game/ui/canvas_controll.h"

#include <algorithm>

#include "engine/i18n/localization.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "engine/store/preference_store.h"
#include "engine/store/save_store.h"
#include "engine/time/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/building/camera_move.h"
#include "game/core/const_manager.h"
#include "game/core/game_manager.h"
#include "game/core/language.h"
#include "game/core/save_keys.h"
#include "game/ui/page_animation.h"
#include "game/ui/sound_manager.h"

namespace game {

namespace {

using PanelOp = void (CanvasControll::*)(bool);

// The operation of each page, in PanelName order, so Escape closes a page as its button would.
constexpr PanelOp kPageOps[kPanelCount] = {
    &CanvasControll::SettingPanel,       &CanvasControll::SatisfyPanel,
    &CanvasControll::RecruitPanel,       &CanvasControll::CheckInPanel,
    &CanvasControll::BuildDetailPanel,   &CanvasControll::DevelopmentPanel,
    &CanvasControll::EventChatPanel,     &CanvasControll::EventConfirmPanel,
    &CanvasControll::EventListPanel,     &CanvasControll::EventLetterPanel,
    &CanvasControll::AllBuildPanel,      &CanvasControll::BuildPublicDetailPanel,
    &CanvasControll::DiningUpgradePanel, &CanvasControll::AngelAdPanel,
    &CanvasControll::SpeedUpAdPanel};

struct NamedPanel {
    std::string_view path;
    PanelOp op;
};

constexpr NamedPanel kNamedPanels[] = {
    {"Task/TaskPanel", &CanvasControll::TaskPanel},
    {"RoomPanel", &CanvasControll::RoomPanel},
    {"WaterPanel", &CanvasControll::WaterPanel},
    {"ElectricPanel", &CanvasControll::ElectricPanel},
    {"BuildPublicPanel", &CanvasControll::BuildPublicPanel},
    {"DiamondAd/DiamondAdPanel/back", &CanvasControll::DiamondAdPanel},
};

std::string PageKey(PanelName page) {
    return "page:" + std::to_string(static_cast<int>(page));
}

}  // namespace

CanvasControll* CanvasControll::Instance(const engine::Scene& scene) {
    return scene.Instance<CanvasControll>();
}

void CanvasControll::Awake() {
    GetScene().RegisterInstance(*this);
}

void CanvasControll::Start() {
    if (GameManager* hub = GameManager::Instance(GetScene())) variable = hub->variable;
    ApplyLanguage(GetServices().prefs->GetInt(keys::kCurrentLanguage, 0));
    if (GetServices().prefs->GetInt(keys::kIsGuide, 0) == 0 && guideTip) {
        isNewGuide = 1;
        if (auto* label = guideLanguageText.Get())
            label->SetText(std::string(kLanguageNames[languageSetNum]));
        guideTip->SetActive(true);
        GetTime().SetTimeScale(0);  // the clock waits for the answer
    }
    RefreshAdBtn(false);  // no advert is ready at start
    HintShow();
    if (auto* events = engine::EventSystem::Of(GetWorld()))
        events->SetOnBack([this] { CloseTopPanel(); });
}

void CanvasControll::OnDestroy() {
    if (auto* events = engine::EventSystem::Of(GetWorld())) events->SetOnBack({});
}

// --- Pages ---

engine::Sequence& CanvasControll::PageSequence(PanelName page) {
    engine::Sequence& seq = anims_[static_cast<int>(page)];
    if (!seq.IsActive())
        seq = MakePageSequence(*pages[static_cast<int>(page)], "Bg/Board", PageRewind::kHidePage);
    return seq;
}

void CanvasControll::OpenDetailAnim(PanelName page, bool isOpen) {
    engine::Node* node = pages[static_cast<int>(page)].Get();
    if (!node) return;
    engine::Sequence& seq = PageSequence(page);
    Remember(PageKey(page), isOpen);
    if (isOpen) {
        node->SetActive(true);
        seq.PlayForward();
    } else {
        seq.PlayBackwards();
    }
}

bool CanvasControll::IsPageOpen(PanelName page) const {
    const engine::Node* node = pages[static_cast<int>(page)].Get();
    return node && node->ActiveSelf() &&
           std::find(openOrder_.begin(), openOrder_.end(), PageKey(page)) != openOrder_.end();
}

void CanvasControll::PagePanel(PanelName page, bool isOpen) {
    const auto index = static_cast<std::size_t>(page);
    if (index >= std::size(kPageOps)) return;
    const PanelOp op = kPageOps[index];
    (this->*op)(isOpen);
}

void CanvasControll::SettingPanel(bool isOpen) {
    PlaySound(*this, "point");
    OpenDetailAnim(PanelName::settings, isOpen);
}

void CanvasControll::SatisfyPanel(bool isOpen) {
    PlaySound(*this, "point");
    if (isOpen) ScrollBarToBottom(true);
    OpenDetailAnim(PanelName::satisfy, isOpen);
}

void CanvasControll::RecruitPanel(bool isOpen) {
    PlaySound(*this, "point");
    if (GameManager* hub = GameManager::Instance(GetScene()); hub && hub->isGuide && leadTalk) {
        leadTalk->SetActive(true);
    }
    OpenDetailAnim(PanelName::recruit, isOpen);
    FindPanel("RoomPanel", !isOpen);  // the room panel steps aside while recruiting
}

void CanvasControll::CheckInPanel(bool isOpen) {
    PlaySound(*this, "point");
    if (isOpen) OpenDetailAnim(PanelName::recruit, false);
    OpenDetailAnim(PanelName::checkIn, isOpen);
}

void CanvasControll::BuildDetailPanel(bool isOpen) {
    PlaySound(*this, "point");
    OpenDetailAnim(PanelName::buildDetail, isOpen);
}

void CanvasControll::DevelopmentPanel(bool isOpen) {
    PlaySound(*this, "point");
    OpenDetailAnim(PanelName::development, isOpen);
}

void CanvasControll::EventChatPanel(bool isOpen) {
    PlaySound(*this, "point");
    OpenDetailAnim(PanelName::eventChat, isOpen);
}

void CanvasControll::EventConfirmPanel(bool isOpen) {
    PlaySound(*this, "point");
    OpenDetailAnim(PanelName::eventConfirm, isOpen);
}

void CanvasControll::EventListPanel(bool isOpen) {
    PlaySound(*this, "point");
    OpenDetailAnim(PanelName::eventList, isOpen);
}

void CanvasControll::EventLetterPanel(bool isOpen) {
    PlaySound(*this, "point");
    OpenDetailAnim(PanelName::eventDetail, isOpen);
}

void CanvasControll::AllBuildPanel(bool isOpen) {
    PlaySound(*this, "point");
    if (isOpen) ScrollBarToBottom(false);
    OpenDetailAnim(PanelName::allBuild, isOpen);
    if (isNewGuide == 2) {
        isNewGuide = 0;
        if (leadTalk) leadTalk->SetActive(true);
    }
}

void CanvasControll::BuildPublicDetailPanel(bool isOpen) {
    PlaySound(*this, "point");
    OpenDetailAnim(PanelName::buildPublicDetail, isOpen);
}

void CanvasControll::DiningUpgradePanel(bool isOpen) {
    PlaySound(*this, "point");
    OpenDetailAnim(PanelName::diningUpgrade, isOpen);
}

void CanvasControll::AngelAdPanel(bool isOpen) {
    if (isOpen) PlaySound(*this, "point");
    OpenDetailAnim(PanelName::angelAd, isOpen);
}

void CanvasControll::SpeedUpAdPanel(bool isOpen) {
    PlaySound(*this, "point");
    OpenDetailAnim(PanelName::speedUpAd, isOpen);
}

// --- Named panels ---

void CanvasControll::FindPanel(std::string_view name, bool isOpen) {
    engine::Node* node = GetNode().Find(name);
    if (!node) return;
    Remember(std::string(name), isOpen);
    if (isOpen) node->SetActive(true);
    engine::KillTweensOf(*node);
    engine::Ref<engine::Node> ref(node);
    auto tween = isOpen ? engine::Scale(*node, 1, 0.5f).SetEase(engine::Ease::OutBack)
                        : engine::Scale(*node, 0, 0.3f).SetEase(engine::Ease::InBack);
    tween.OnComplete([ref, isOpen] {
        if (engine::Node* n = ref.Get()) n->SetActive(isOpen);
    });
}

void CanvasControll::FindChildPanel(std::string_view name, bool isOpen) {
    engine::Node* node = GetNode().Find(name);
    if (!node) return;
    Remember(std::string(name), isOpen);
    engine::Node* parent = node->Parent();
    if (isOpen) {
        node->SetActive(true);
        if (parent) parent->SetActive(true);
    }
    engine::Ref<engine::Node> ref(node), parentRef(parent);
    auto tween = isOpen ? engine::Scale(*node, 1, 0.5f).SetEase(engine::Ease::OutBack)
                        : engine::Scale(*node, 0, 0.3f).SetEase(engine::Ease::InBack);
    tween.OnComplete([ref, parentRef, isOpen] {
        if (engine::Node* n = ref.Get()) n->SetActive(isOpen);
        if (engine::Node* p = parentRef.Get()) p->SetActive(isOpen);
    });
}

namespace {

// The camera glide of a panel about a place in the scene.
void GlideCamera(CanvasControll& controller, bool isOpen, std::string_view type, int pos) {
    CameraMove* cameraMove = CameraMove::Instance(controller.GetScene());
    engine::Camera* camera = engine::Camera::Main(controller.GetWorld());
    if (!cameraMove || !camera) return;
    cameraMove->MoveCamToBuild(camera->GetNode(), isOpen, type, camera->OrthographicSize(), pos);
}

int SelectedRoom(const CanvasControll& controller) {
    GameManager* hub = GameManager::Instance(controller.GetScene());
    return hub && hub->variable ? hub->variable->roomNum : 0;
}

}  // namespace

void CanvasControll::TaskPanel(bool isOpen) {
    PlaySound(*this, "point");
    FindPanel("Task/TaskPanel", isOpen);
}

void CanvasControll::RoomPanel(bool isOpen) {
    PlaySound(*this, "point");
    FindPanel("RoomPanel", isOpen);
    GlideCamera(*this, isOpen, "Room", SelectedRoom(*this));
}

void CanvasControll::WaterPanel(bool isOpen) {
    PlaySound(*this, "point");
    FindPanel("WaterPanel", isOpen);
    GlideCamera(*this, isOpen, "Build", 1);
}

void CanvasControll::ElectricPanel(bool isOpen) {
    PlaySound(*this, "point");
    FindPanel("ElectricPanel", isOpen);
    GlideCamera(*this, isOpen, "Build", 2);
}

void CanvasControll::BuildPublicPanel(bool isOpen) {
    PlaySound(*this, "point");
    FindPanel("BuildPublicPanel", isOpen);
    GlideCamera(*this, isOpen, "Build", 3);
}

void CanvasControll::DiamondAdPanel(bool isOpen) {
    PlaySound(*this, "point");
    FindChildPanel("DiamondAd/DiamondAdPanel/back", isOpen);
}

void CanvasControll::EventRoomView(bool isOpen) {
    PlaySound(*this, "point");
    GameManager* hub = GameManager::Instance(GetScene());
    GlideCamera(*this, isOpen, "Room", hub ? hub->eventRoomNum : 0);
}

// --- The rest ---

void CanvasControll::ScrollBarToBottom(bool isOpnion) {
    engine::Scrollbar* bar = isOpnion ? opnionScrollBar.Get() : allRoomBuildScroll.Get();
    if (bar) engine::ScrollTo(*bar, isOpnion ? 0.f : 1.f, 0.5f);
}

void CanvasControll::HintShow() {
    const int watched = GetServices().prefs->GetInt(keys::kWatchAdTimes, 0);
    const auto flags = GetServices().save->Load(
        keys::kAdIsUnlock, std::vector<bool>(isUnlock.begin(), isUnlock.end()));
    for (std::size_t i = 0; i < isUnlock.size(); ++i)
        isUnlock[i] = i < flags.size() && flags[i];
    const int reached = watched <= 1 ? 0 : watched <= 3 ? 1 : watched <= 6 ? 2 : 3;
    for (int i = 0; i < reached; ++i) {
        if (!isUnlock[i] && Hints[0]) Hints[0]->SetActive(true);
    }
}

void CanvasControll::RefreshAdBtn(bool isLoaded) {
    for (const auto& ref : adBtn) {
        engine::Button* button = ref.Get();
        if (!button) continue;
        button->SetInteractable(isLoaded);
        if (engine::Node* loading = button->GetNode().Find("AdLoad")) loading->SetActive(!isLoaded);
    }
}

void CanvasControll::ApplyLanguage(int index) {
    languageSetNum = std::clamp(index, 0, kLanguageCount - 1);
    if (auto* label = setLanguageText.Get())
        label->SetText(std::string(kLanguageNames[languageSetNum]));
    if (engine::Localization* l = GetServices().localization)
        l->SetLanguage(std::string(kLanguageKeys[languageSetNum]));
}

void CanvasControll::SetLanguage(int direction) {
    PlaySound(*this, "point");
    int n = languageSetNum;
    if (direction == 1) n = (n + 1) % kLanguageCount;
    if (direction == 0) n = (n + kLanguageCount - 1) % kLanguageCount;
    if (isNewGuide == 1) {
        if (auto* label = guideLanguageText.Get()) label->SetText(std::string(kLanguageNames[n]));
    }
    ApplyLanguage(n);
    GetServices().prefs->SetInt(keys::kCurrentLanguage, n);
}

void CanvasControll::Remember(std::string name, bool isOpen) {
    std::erase(openOrder_, name);
    if (isOpen) openOrder_.push_back(std::move(name));
}

bool CanvasControll::CloseTopPanel() {
    while (!openOrder_.empty()) {
        const std::string name = openOrder_.back();
        openOrder_.pop_back();
        if (name.rfind("page:", 0) == 0) {
            const auto page = static_cast<PanelName>(std::stoi(name.substr(5)));
            if (!pages[static_cast<int>(page)] || !pages[static_cast<int>(page)]->ActiveSelf())
                continue;
            PagePanel(page, false);
            return true;
        }
        engine::Node* node = GetNode().Find(name);
        if (!node || !node->ActiveSelf()) continue;
        auto it = std::find_if(std::begin(kNamedPanels), std::end(kNamedPanels),
                               [&](const NamedPanel& p) { return p.path == name; });
        if (it != std::end(kNamedPanels)) {
            (this->*(it->op))(false);
        } else {
            FindPanel(name, false);
        }
        return true;
    }
    return false;
}

}  // namespace game
