#pragma once
// HumanOpnion: what a tenant says. Comments about the room's furniture come from the pose
// routine: low levels draw from a family's complaints, high levels from its praises. Comments
// about the shop come after shopping: the food, a missing or unfinished public building, or a
// full queue. Each shows in the tenant's bubble for two seconds; then, except for idle remarks,
// it is listed in the opinion list and counted towards the satisfaction rating.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/time/routine.h"
#include "game/core/room_detail.h"
#include "game/core/wiring.h"

namespace engine {
class Button;
class Canvas;
class Node;
class Random;
class Text;
}  // namespace engine

namespace game {

class OpnionUi;
struct DataManager;

class HumanOpnion : public engine::Component, public Wired {
public:
    // A room comment's text and mark as drawn for a talk type and furniture level.
    struct RoomComment {
        const std::vector<std::string>* family = nullptr;  // null for an unknown talk type
        int index = 0;
        int isGood = 0;  // 1 good, 0 bad
    };
    static RoomComment ChooseRoomComment(const DataManager& data, int language,
                                         std::string_view talkType, int level,
                                         engine::Random& random);
    // The family's language for a language index: its own for 0..8, German for the rest.
    static int FamilyLanguage(int language);
    // The food comment for a food level: its index in the cafe or dining talk and its mark.
    static int FoodTalk(int foodLevel);

    // A comment about the furniture (talk type "Bed", "Table", "Toilet", "BathRoom", "Kitchen",
    // "Deco" or "Stand" with level 999).
    void AddOpnion(std::string typeName, int furnitureLevel, int roomNum);
    // A comment after shopping: isNoLine when the queue was full; typeNum the public building's
    // stage (0 none, 1 cafe, 2 dining hall).
    void ShopOpnion(bool isNoLine, int typeNum, int roomNum);
    // The tenant goes out of sight (asleep, setting off): a remark being shown closes at once
    // and is recorded now, as the player saw it.
    void CutShort();
    // The tenant's event button: asks the player to talk.
    void EventOnClick();
    engine::Node* EventButtonNode() const;
    void CheckWiring(WiringCheck& check) const override;

    engine::Ref<engine::Canvas> canvas;
    std::string roomNumText;
    std::array<std::string, 16> head;  // portraits by look number
    engine::Ref<OpnionUi> opnionUi;
    int roomNumber = 0;
    std::array<std::string, 2> mark;  // 0 bad, 1 good
    engine::Ref<engine::Text> opnionText;
    engine::Ref<engine::Node> opnionPop;
    engine::Ref<engine::Node> content;  // the opinion list
    int commonDataNum = 0;
    engine::Ref<engine::Button> eventBtn;
    int furniLevel = 0;
    std::string chatType;
    engine::Ref<engine::Node> opnion;
    std::vector<std::string> texts{""};
    int isGoodOpnion = 0;
    int goodCommonNum = 0, allCommonNum = 0;
    bool isNoneLine = false;
    int buildLevel = 0;
    int talkNum = 0;
    std::string buildTexts;
    std::string shopSpeakType;
    int language = 0;
    std::array<int, 3> foodsLevel{1, 1, 1};

    // An entry holds at most this many older ones before a new one comes in.
    static constexpr int kListedComments = 30;

protected:
    void Start() override;
    void OnDisable() override;

private:
    engine::Routine ShowOpnion(bool isShop);
    void CloseBubble();
    void ShowShopOpnion();
    void SetOpnionMessage(bool isShop);
    void TrimList(engine::Node& list) const;
    const RoomDetail* Record() const;

    bool shownIsShop_ = false;  // what the remark being shown is about
};

}  // namespace game
