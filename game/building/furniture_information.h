#pragma once
// FurnitureInformation: the room panel. It shows a room's six pieces of furniture with their
// levels, one selected piece in detail (picture, name, description, level, upgrade price), the
// room's completion and rent, and the tenant's card or the empty-room block. Upgrading a piece
// raises its level against coin; this panel is the one place furniture levels change. Every
// action of the panel is for the room it shows, and it shows the selected room: it refills when
// asked to show and when the selection changes, and refreshes its button and labels when the
// coins or the room's records change.

#include <array>
#include <string>
#include <vector>

#include "engine/i18n/change_notice.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/price.h"
#include "game/core/room_detail.h"
#include "game/core/types.h"
#include "game/core/wiring.h"
#include "game/ui/panel_contents.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class ConstManager;
class RoomManager;
struct DataManager;

class FurnitureInformation : public engine::Component, public PanelContents, public Wired {
public:
    static FurnitureInformation* Instance(const engine::Scene& scene);

    // Highest level of each kind, in FurnitureTypes order; their sum is the completion's 26.
    static constexpr std::array<int, kFurnitureKinds> maxLevel = kFurnitureMaxLevels;

    // The upgrade price of a kind at a level, from the content's price tables (bedPrice, ...);
    // 0 at or above its cap.
    static int UpgradePrice(const DataManager& data, int kind, int level);
    // The completion percentage of a room with these six levels (8 for a fresh room).
    static float CompletionPercent(const std::array<int, kFurnitureKinds>& levels);

    // Shows the panel's contents for the selected room (ConstManager.roomNum) and selects the
    // bed.
    void Refill() override;
    void SelectFurniture(int num);
    // Raises the selected piece of the shown room by a level (free during the tutorial).
    void UpgradeFurniture();
    // Asks whether to send the shown room's tenant away (the card's "Move out"): the tenant and
    // its rent are gone for good once confirmed.
    void AskKickOut();
    // Sends the shown room's tenant away (the question's confirmation).
    void KickOutTenant();
    // Keeps the tenant (the question's other answer).
    void CancelKickOut();
    // The room the panel was filled for; -1 before its first showing.
    int ShownRoom() const { return shownRoom_; }
    void CheckWiring(WiringCheck& check) const override;

    // The in-room sprite of a kind at a level ("furniture/bed_3").
    const std::string& InRoomSprite(int kind, int level) const;
    // The not-owned / owned icons of a kind.
    const std::array<std::string, 2>& UnlockIcons(int kind) const;

    // Sprite tables by kind and level.
    std::vector<std::string> bedSprite, tableSprite, toiletSprite, bathSprite, kitSprite,
        decoSprite;
    std::vector<std::string> bedUI, tableUI, toiletUI, bathUI, kitUI, decoUI;
    std::array<std::string, 2> bedUnlock, tableUnlock, toiletUnlock, bathroomUnlock, kitchenUnlock,
        decorateUnlock;
    // The panel.
    std::array<engine::Ref<engine::Image>, kFurnitureKinds> furnitureImageAll;
    std::array<engine::Ref<engine::Node>, kFurnitureKinds> furnitureSelected;  // highlights
    std::array<engine::Ref<engine::Text>, kFurnitureKinds> furnitureText;
    engine::Ref<engine::Image> furnitureImage;
    engine::Ref<engine::Text> furnitureLevel, furnitureName, furnitureIntroduce, upPriceText;
    engine::Ref<engine::Button> upBtn;
    engine::Ref<engine::Text> FinishedText, rentText;
    std::array<float, kFurnitureKinds> rentCount{};
    float rentNum = 0;
    int finishedNum = 0;
    engine::Ref<engine::Text> tenantName, tenantJob;
    engine::Ref<engine::Image> tenantHead, tenantHobby;
    engine::Ref<engine::Node> emptyBtn, full;
    engine::Ref<engine::Node> kickOutConfirm;  // the question before a kick-out
    engine::Ref<engine::Text> kickOutName;     // the tenant it names
    int number = 0;
    int level = 0;
    int upPriceNum = 0;
    std::string furnitureSprite;
    RoomDetail roomDetail;
    engine::Ref<ConstManager> variables;
    engine::Ref<RoomManager> roomManager;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const std::vector<std::string>& PanelPictures(int kind) const;
    void OnResourcesChanged();
    void ShowRoom();
    void ShowUpgrade();
    Verdict CheckUpgrade() const;
    void ComputeSummary();
    void FillTenantCard();
    void ShowNewPiece(int kind, int newLevel);

    int shownRoom_ = -1;
    engine::Subscription changes_;
};

}  // namespace game
