#pragma once
// CanvasControll: opens and closes every pop-up panel of the main screen with one of its fixed
// animations, keeps the references other parts reach the interface through (the guide talk,
// the coin and diamond icons, the hint dots, the rent of the room on display), enables the
// advert buttons as adverts become available, and starts the first-run guide tip.
//
// Pages (the fifteen of PanelName) are canvases of their own with a darkening "Bg" and a board
// "Bg/Board" that scales in; named panels (NamedPanel, nodes under this canvas) scale in and
// out. The scene builder wires every page, its two parts and every named panel; a panel asked
// to show refills its contents (PanelContents), also when it is already shown.

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tween/sequence.h"
#include "game/core/ports.h"
#include "game/core/types.h"
#include "game/core/wiring.h"

namespace engine {
class Button;
class Image;
class Node;
class Scrollbar;
class Text;
}  // namespace engine

namespace game {

class AllBuildUi;
class BuildDetail;
class ConstManager;

// The panels under the controller's canvas that scale in and out.
enum class NamedPanel { Task, Room, Water, Electric, BuildPublic, DiamondAd, Offline };
inline constexpr int kNamedPanelCount = 7;

// A rewarded-advert button and its waiting indicator.
struct AdButton {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Node> adLoad;
};

class CanvasControll : public engine::Component, public Wired {
public:
    static CanvasControll* Instance(const engine::Scene& scene);

    // --- Pages ---
    void SettingPanel(bool isOpen);
    void SatisfyPanel(bool isOpen);
    void RecruitPanel(bool isOpen);
    void CheckInPanel(bool isOpen);
    void BuildDetailPanel(bool isOpen);
    void DevelopmentPanel(bool isOpen);
    void EventChatPanel(bool isOpen);
    void EventConfirmPanel(bool isOpen);
    void EventListPanel(bool isOpen);
    void EventLetterPanel(bool isOpen);
    void AllBuildPanel(bool isOpen);
    void BuildPublicDetailPanel(bool isOpen);
    void DiningUpgradePanel(bool isOpen);
    void AngelAdPanel(bool isOpen);
    void SpeedUpAdPanel(bool isOpen);
    // Opens or closes a page by its name.
    void PagePanel(PanelName page, bool isOpen);

    // --- Named panels ---
    void TaskPanel(bool isOpen);
    void RoomPanel(bool isOpen);
    void WaterPanel(bool isOpen);
    void ElectricPanel(bool isOpen);
    void BuildPublicPanel(bool isOpen);
    void DiamondAdPanel(bool isOpen);
    void EventRoomView(bool isOpen);
    // The panel scales in (0.5 s, out-back) or out (0.3 s, in-back).
    void FindPanel(NamedPanel panel, bool isOpen);
    // As FindPanel, showing the panel's parent with it and leaving running tweens alone.
    void FindChildPanel(NamedPanel panel, bool isOpen);

    // --- The rest ---
    void ScrollBarToBottom(bool isOpnion);
    void HintShow();
    void RefreshAdBtn(bool isLoaded);
    void SetLanguage(int direction);
    // Closes the panel opened last that is still open (Escape / back); false when none is.
    bool CloseTopPanel();
    // Whether a page is open or opening.
    bool IsPageOpen(PanelName page) const;
    void CheckWiring(WiringCheck& check) const override;

    engine::Ref<engine::Node> guideTip;
    engine::Ref<engine::Node> clickRoomBtn;
    engine::Ref<engine::Node> checkInMask;
    engine::Ref<engine::Node> leadTalk;
    PortRef<GuideSteps> noviceGuide;  // the tutorial's step runner
    int isNewGuide = 0;
    engine::Ref<engine::Node> content;  // the opinion list
    engine::Ref<engine::Node> allRoom;
    engine::Ref<engine::Node> diamondEffect, coinEffect;
    float singleRent = 0;
    float finishedNumber = 0;
    engine::Ref<BuildDetail> buildDetail;
    engine::Ref<AllBuildUi> allBuildUi;
    std::array<engine::Ref<engine::Node>, kPanelCount> pages;             // in PanelName order
    std::array<engine::Ref<engine::Image>, kPanelCount> pageBg;           // each page's "Bg"
    std::array<engine::Ref<engine::Node>, kPanelCount> pageBoard;         // each page's "Bg/Board"
    std::array<engine::Ref<engine::Node>, kNamedPanelCount> namedPanels;  // by NamedPanel
    int languageSetNum = 0;
    engine::Ref<engine::Text> setLanguageText, guideLanguageText;
    engine::Ref<engine::Scrollbar> opnionScrollBar;
    engine::Ref<engine::Scrollbar> allRoomBuildScroll;
    std::vector<AdButton> adBtn;
    std::array<engine::Ref<engine::Node>, 4> Hints;  // ad milestones, satisfaction, tasks, events
    std::array<bool, 3> isUnlock{};

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // A page or a named panel, as remembered for Escape.
    struct Opened {
        bool isPage;
        int index;
        bool operator==(const Opened&) const = default;
    };

    void OpenDetailAnim(PanelName page, bool isOpen);
    engine::Sequence& PageSequence(PanelName page);
    void Remember(Opened panel, bool isOpen);
    void ApplyLanguage(int index);

    engine::Ref<ConstManager> variable;
    std::array<engine::Sequence, kPanelCount> anims_;
    std::vector<Opened> openOrder_;  // panels in the order they opened
};

}  // namespace game
