/*
 * Opens and closes the game's pages and named panels, and at start applies the language, the
 * first-run question and the advert hints. Pages go through OpenDetailAnim, which replays a
 * sequence kept for each page; named panels go through FindPanel or FindChildPanel, which start a
 * new scale tween each time. All three record the change in openOrder_, the list CloseTopPanel
 * reads from its end when the back key is pressed. The public operations add sounds, camera moves
 * and changes to other panels on top, so the back key calls them rather than the animations.
 */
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
#include "game/building/all_build_ui.h"
#include "game/building/build_detail.h"
#include "game/building/camera_move.h"
#include "game/core/const_manager.h"
#include "game/core/game_manager.h"
#include "game/core/language.h"
#include "game/core/save_keys.h"
#include "game/core/sound_names.h"
#include "game/ui/page_animation.h"
#include "game/ui/panel_contents.h"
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

// The operation of each named panel, in NamedPanel order, so Escape closes it as its button
// would; the offline panel closes through its collect button only.
constexpr PanelOp kNamedPanelOps[kNamedPanelCount] = {&CanvasControll::TaskPanel,
                                                      &CanvasControll::RoomPanel,
                                                      &CanvasControll::WaterPanel,
                                                      &CanvasControll::ElectricPanel,
                                                      &CanvasControll::BuildPublicPanel,
                                                      &CanvasControll::DiamondAdPanel,
                                                      nullptr};

// Indexed by the same number as namedPanels; a name out of place would make the wiring check
// report the wrong panel.
constexpr const char* kNamedPanelFields[kNamedPanelCount] = {
    "Task", "Room", "Water", "Electric", "BuildPublic", "DiamondAd", "Offline"};

// Tells the contents of a panel that is being shown to fill themselves for what is selected now.
void RefillContents(engine::Node& panel) {
    // Contents are found by interface anywhere below the panel, so this class need not know which
    // component fills which page.
    std::vector<PanelContents*> contents;
    panel.GetComponentsInChildren(contents);
    for (PanelContents* c : contents)
        c->Refill();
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
    // Must run before the tip's label is set below, because it sets the languageSetNum that label
    // reads.
    ApplyLanguage(Read(*GetServices().prefs, keys::kCurrentLanguage));
    // Both answers to the tip save 1, so 0 means the question is still open. The tip must exist
    // too: pausing without it would leave the player nothing to answer and the clock stopped.
    if (Read(*GetServices().prefs, keys::kIsGuide) == 0 && guideTip) {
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
    // The handler set in Start captured a raw this, so it is replaced with an empty one before the
    // controller goes away.
    if (auto* events = engine::EventSystem::Of(GetWorld())) events->SetOnBack({});
}

// --- Pages ---

void CanvasControll::CheckWiring(WiringCheck& check) const {
    check.NeedAll(pages, "CanvasControll.pages");
    check.NeedAll(pageBg, "CanvasControll.pageBg");
    check.NeedAll(pageBoard, "CanvasControll.pageBoard");
    for (int i = 0; i < kNamedPanelCount; ++i)
        check.Need(namedPanels[i],
                   std::string("CanvasControll.namedPanels.") + kNamedPanelFields[i]);
    check.Need(guideTip, "CanvasControll.guideTip");
    check.Need(leadTalk, "CanvasControll.leadTalk");
    check.Need(buildDetail, "CanvasControll.buildDetail");
    check.Need(allBuildUi, "CanvasControll.allBuildUi");
    check.Need(allRoomBuildScroll, "CanvasControll.allRoomBuildScroll");
    check.Need(coinEffect, "CanvasControll.coinEffect");
    check.Need(diamondEffect, "CanvasControll.diamondEffect");
    check.NeedAll(Hints, "CanvasControll.Hints");
    for (const AdButton& ad : adBtn) {
        check.Need(ad.button, "CanvasControll.adBtn.button");
        check.Need(ad.adLoad, "CanvasControll.adBtn.adLoad");
    }
}

// Returns the page's kept sequence, building it on first use or when the old one is no longer
// active. The page, its background and its board must all be wired, since they are dereferenced
// here.
engine::Sequence& CanvasControll::PageSequence(PanelName page) {
    const int i = static_cast<int>(page);
    engine::Sequence& seq = anims_[i];
    if (!seq.IsActive())
        seq = MakePageSequence(*pages[i], *pageBg[i], *pageBoard[i], PageRewind::kHidePage);
    return seq;
}

void CanvasControll::OpenDetailAnim(PanelName page, bool isOpen) {
    engine::Node* node = pages[static_cast<int>(page)].Get();
    if (!node) return;
    engine::Sequence& seq = PageSequence(page);
    Remember({true, static_cast<int>(page)}, isOpen);
    if (isOpen) {
        node->SetActive(true);
        // Filled after activation but before the animation starts, so the page does not open on
        // the previous selection's contents.
        RefillContents(*node);
        seq.PlayForward();
    } else {
        seq.PlayBackwards();
    }
}

// Closing only starts the animation backwards, so the page can still be active for a while.
// Remember has already taken it out of openOrder_ by then, and asking for both makes the page
// count as closed from the moment closing begins.
bool CanvasControll::IsPageOpen(PanelName page) const {
    const engine::Node* node = pages[static_cast<int>(page)].Get();
    const Opened key{true, static_cast<int>(page)};
    return node && node->ActiveSelf() &&
           std::find(openOrder_.begin(), openOrder_.end(), key) != openOrder_.end();
}

// Calls the page's own operation rather than OpenDetailAnim, so its side effects happen as well:
// closing the recruitment page this way also brings the room panel back.
void CanvasControll::PagePanel(PanelName page, bool isOpen) {
    const auto index = static_cast<std::size_t>(page);
    if (index >= std::size(kPageOps)) return;
    const PanelOp op = kPageOps[index];
    (this->*op)(isOpen);
}

void CanvasControll::SettingPanel(bool isOpen) {
    PlaySound(*this, sound::kPoint);
    OpenDetailAnim(PanelName::settings, isOpen);
}

void CanvasControll::SatisfyPanel(bool isOpen) {
    PlaySound(*this, sound::kPoint);
    if (isOpen) ScrollBarToBottom(true);
    OpenDetailAnim(PanelName::satisfy, isOpen);
}

void CanvasControll::RecruitPanel(bool isOpen) {
    PlaySound(*this, sound::kPoint);
    if (GameManager* hub = GameManager::Instance(GetScene()); hub && hub->isGuide && leadTalk) {
        leadTalk->SetActive(true);
    }
    OpenDetailAnim(PanelName::recruit, isOpen);
    // Uses FindPanel instead of RoomPanel, which would play the sound a second time and move the
    // camera.
    FindPanel(NamedPanel::Room, !isOpen);  // the room panel steps aside while recruiting
}

void CanvasControll::CheckInPanel(bool isOpen) {
    PlaySound(*this, sound::kPoint);
    // Closes the recruitment page directly, because RecruitPanel(false) would bring the room panel
    // back beneath the check-in page.
    if (isOpen) OpenDetailAnim(PanelName::recruit, false);
    OpenDetailAnim(PanelName::checkIn, isOpen);
}

void CanvasControll::BuildDetailPanel(bool isOpen) {
    PlaySound(*this, sound::kPoint);
    OpenDetailAnim(PanelName::buildDetail, isOpen);
}

void CanvasControll::DevelopmentPanel(bool isOpen) {
    PlaySound(*this, sound::kPoint);
    OpenDetailAnim(PanelName::development, isOpen);
}

void CanvasControll::EventChatPanel(bool isOpen) {
    PlaySound(*this, sound::kPoint);
    OpenDetailAnim(PanelName::eventChat, isOpen);
}

void CanvasControll::EventConfirmPanel(bool isOpen) {
    PlaySound(*this, sound::kPoint);
    OpenDetailAnim(PanelName::eventConfirm, isOpen);
}

void CanvasControll::EventListPanel(bool isOpen) {
    PlaySound(*this, sound::kPoint);
    OpenDetailAnim(PanelName::eventList, isOpen);
}

void CanvasControll::EventLetterPanel(bool isOpen) {
    PlaySound(*this, sound::kPoint);
    OpenDetailAnim(PanelName::eventDetail, isOpen);
}

void CanvasControll::AllBuildPanel(bool isOpen) {
    PlaySound(*this, sound::kPoint);
    if (isOpen) ScrollBarToBottom(false);
    OpenDetailAnim(PanelName::allBuild, isOpen);
    // State 2 is used up here: it is reset to 0 first, so the talk is raised once and later uses
    // of the panel leave it alone.
    if (isNewGuide == 2) {
        isNewGuide = 0;
        if (leadTalk) leadTalk->SetActive(true);
    }
}

void CanvasControll::BuildPublicDetailPanel(bool isOpen) {
    PlaySound(*this, sound::kPoint);
    OpenDetailAnim(PanelName::buildPublicDetail, isOpen);
}

void CanvasControll::DiningUpgradePanel(bool isOpen) {
    PlaySound(*this, sound::kPoint);
    OpenDetailAnim(PanelName::diningUpgrade, isOpen);
}

void CanvasControll::AngelAdPanel(bool isOpen) {
    // Closing this page is silent, unlike the other pages.
    if (isOpen) PlaySound(*this, sound::kPoint);
    OpenDetailAnim(PanelName::angelAd, isOpen);
}

void CanvasControll::SpeedUpAdPanel(bool isOpen) {
    PlaySound(*this, sound::kPoint);
    OpenDetailAnim(PanelName::speedUpAd, isOpen);
}

// --- Named panels ---

void CanvasControll::FindPanel(NamedPanel panel, bool isOpen) {
    engine::Node* node = namedPanels[static_cast<int>(panel)].Get();
    if (!node) return;
    Remember({false, static_cast<int>(panel)}, isOpen);
    if (isOpen) {
        node->SetActive(true);
        RefillContents(*node);
    }
    // Without this, a panel reopened while still shrinking would be switched off when the old
    // closing tween completed, since that tween captured isOpen as false.
    engine::KillTweensOf(*node);
    engine::Ref<engine::Node> ref(node);
    // Closing leaves the scale at 0, which is where the next opening starts growing from. The node
    // is switched off only on completion, as it would otherwise vanish before the shrinking could
    // be seen.
    auto tween = isOpen ? engine::Scale(*node, 1, 0.5f).SetEase(engine::Ease::OutBack)
                        : engine::Scale(*node, 0, 0.3f).SetEase(engine::Ease::InBack);
    tween.OnComplete([ref, isOpen] {
        if (engine::Node* n = ref.Get()) n->SetActive(isOpen);
    });
}

// For a panel whose parent is shown and hidden along with it. The parent is switched on before the
// contents are refilled, and off only once the panel has shrunk, since hiding it earlier would cut
// the animation short.
void CanvasControll::FindChildPanel(NamedPanel panel, bool isOpen) {
    engine::Node* node = namedPanels[static_cast<int>(panel)].Get();
    if (!node) return;
    Remember({false, static_cast<int>(panel)}, isOpen);
    engine::Node* parent = node->Parent();
    if (isOpen) {
        node->SetActive(true);
        if (parent) parent->SetActive(true);
        RefillContents(*node);
    }
    engine::Ref<engine::Node> ref(node), parentRef(parent);
    auto tween = isOpen ? engine::Scale(*node, 1, 0.5f).SetEase(engine::Ease::OutBack)
                        : engine::Scale(*node, 0, 0.3f).SetEase(engine::Ease::InBack);
    // The references are looked up again on completion, so a node destroyed during the tween is
    // skipped.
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
    // The glide is an extra: without a camera or its mover, the panel operation that called this
    // has still done its work.
    if (!cameraMove || !camera) return;
    cameraMove->MoveCamToBuild(camera->GetNode(), isOpen, type, camera->OrthographicSize(), pos);
}

int SelectedRoom(const CanvasControll& controller) {
    GameManager* hub = GameManager::Instance(controller.GetScene());
    // Falls back to room 0 when there is no game manager or its resources are not set.
    return hub && hub->variable ? hub->variable->roomNum : 0;
}

}  // namespace

void CanvasControll::TaskPanel(bool isOpen) {
    PlaySound(*this, sound::kPoint);
    FindPanel(NamedPanel::Task, isOpen);
}

void CanvasControll::RoomPanel(bool isOpen) {
    PlaySound(*this, sound::kPoint);
    FindPanel(NamedPanel::Room, isOpen);
    GlideCamera(*this, isOpen, kRoomView, SelectedRoom(*this));
}

void CanvasControll::WaterPanel(bool isOpen) {
    PlaySound(*this, sound::kPoint);
    FindPanel(NamedPanel::Water, isOpen);
    // Build views are addressed by fixed position numbers: 1 here, 2 for electricity and 3 for the
    // public building. Room views take a room number instead.
    GlideCamera(*this, isOpen, kBuildView, 1);
}

void CanvasControll::ElectricPanel(bool isOpen) {
    PlaySound(*this, sound::kPoint);
    FindPanel(NamedPanel::Electric, isOpen);
    GlideCamera(*this, isOpen, kBuildView, 2);
}

void CanvasControll::BuildPublicPanel(bool isOpen) {
    PlaySound(*this, sound::kPoint);
    FindPanel(NamedPanel::BuildPublic, isOpen);
    GlideCamera(*this, isOpen, kBuildView, 3);
}

void CanvasControll::DiamondAdPanel(bool isOpen) {
    PlaySound(*this, sound::kPoint);
    FindChildPanel(NamedPanel::DiamondAd, isOpen);
}

void CanvasControll::EventRoomView(bool isOpen) {
    PlaySound(*this, sound::kPoint);
    GameManager* hub = GameManager::Instance(GetScene());
    // Only the camera moves. No panel is recorded in openOrder_, so the back key does not undo
    // this view.
    GlideCamera(*this, isOpen, kRoomView, hub ? hub->eventRoomNum : 0);
}

// --- The rest ---

void CanvasControll::ScrollBarToBottom(bool isOpnion) {
    // The two lists scroll to opposite ends of the bar's range: the opinions to 0 and the room
    // building list to 1.
    engine::Scrollbar* bar = isOpnion ? opnionScrollBar.Get() : allRoomBuildScroll.Get();
    if (bar) engine::ScrollTo(*bar, isOpnion ? 0.f : 1.f, 0.5f);
}

void CanvasControll::HintShow() {
    const int watched = Read(*GetServices().prefs, keys::kWatchAdTimes);
    const std::vector<bool> flags = Read(*GetServices().save, keys::kAdIsUnlock);
    for (std::size_t i = 0; i < isUnlock.size(); ++i)
        isUnlock[i] = flags[i];
    // Up to 1 advert watched reaches no level, 2 or 3 reach one, 4 to 6 reach two, and 7 or more
    // reach three. With 5 watched and only the first level unlocked, the loop finds the second one
    // reached but still locked and raises hint 0. Nothing here lowers the hint again.
    const int reached = watched <= 1 ? 0 : watched <= 3 ? 1 : watched <= 6 ? 2 : 3;
    for (int i = 0; i < reached; ++i) {
        if (!isUnlock[i] && Hints[0]) Hints[0]->SetActive(true);
    }
}

void CanvasControll::RefreshAdBtn(bool isLoaded) {
    for (const AdButton& ad : adBtn) {
        // The button and its loading mark are kept opposite: the mark shows exactly while the
        // button cannot be pressed.
        if (engine::Button* button = ad.button.Get()) button->SetInteractable(isLoaded);
        if (engine::Node* loading = ad.adLoad.Get()) loading->SetActive(!isLoaded);
    }
}

// Applies a language without saving it: Start passes the stored index, and SetLanguage does its
// own write afterwards. An index outside the list is pulled to the nearest end, so -1 becomes 0.
void CanvasControll::ApplyLanguage(int index) {
    languageSetNum = std::clamp(index, 0, kLanguageCount - 1);
    if (auto* label = setLanguageText.Get())
        label->SetText(std::string(kLanguageNames[languageSetNum]));
    if (engine::Localization* l = GetServices().localization)
        l->SetLanguage(std::string(kLanguageKeys[languageSetNum]));
}

void CanvasControll::SetLanguage(int direction) {
    PlaySound(*this, sound::kPoint);
    int n = languageSetNum;
    if (direction == 1) n = (n + 1) % kLanguageCount;
    // Adds the count less one instead of subtracting one, which keeps the remainder from going
    // negative. With three languages, stepping back from 0 gives (0 + 2) % 3 = 2, the last. A
    // direction other than 0 or 1 applies and saves the current language again.
    if (direction == 0) n = (n + kLanguageCount - 1) % kLanguageCount;
    // State 1 means the first-run tip was raised. Its label is separate from the settings label
    // that ApplyLanguage updates, so it is set here.
    if (isNewGuide == 1) {
        if (auto* label = guideLanguageText.Get()) label->SetText(std::string(kLanguageNames[n]));
    }
    ApplyLanguage(n);
    Write(*GetServices().prefs, keys::kCurrentLanguage, n);
}

// Erasing first means a panel is listed at most once, and reopening moves it to the end. Opening
// recruitment from the room panel turns [room] into [recruit], and closing it turns that back into
// [room].
void CanvasControll::Remember(Opened panel, bool isOpen) {
    std::erase(openOrder_, panel);
    if (isOpen) openOrder_.push_back(panel);
}

// Handles one visible panel per call and returns true, or false when none is left. Entries hidden
// by other means are dropped on the way. It returns straight after the operation, which may itself
// change openOrder_, as RecruitPanel(false) does by adding the room panel.
bool CanvasControll::CloseTopPanel() {
    while (!openOrder_.empty()) {
        const Opened top = openOrder_.back();
        openOrder_.pop_back();
        if (top.isPage) {
            const engine::Node* page = pages[top.index].Get();
            if (!page || !page->ActiveSelf()) continue;
            const auto name = static_cast<PanelName>(top.index);
            // A page that may not be closed this way still uses up the key press: it goes back on
            // the list and the call returns true, so nothing beneath it closes in its place.
            if (ClosedByHand(name)) {
                PagePanel(name, false);
            } else {
                openOrder_.push_back(top);  // stays on top, open
            }
            return true;
        }
        const engine::Node* node = namedPanels[top.index].Get();
        if (!node || !node->ActiveInHierarchy()) continue;  // its parent may hide it too
        if (const PanelOp op = kNamedPanelOps[top.index]) {
            (this->*op)(false);
        } else {
            FindPanel(static_cast<NamedPanel>(top.index), false);
        }
        return true;
    }
    return false;
}

}  // namespace game
