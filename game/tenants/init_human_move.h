#pragma once
// InitHumanMove: the tenant roster. It owns every room's tenant record and the tenants' scene
// nodes: at creation it restores a tenant into every occupied room from the saved records, it
// turns a newly signed tenant who has walked in into a resident, and it removes a tenant the
// player kicks out. It keeps the residents' schedules and the kinds present, by which the clock
// runs each kind's timetable.
//
// Each room has a slot (a node with the room's HumanMove); a resident's pose set is a child of
// its slot and the figure is the pose set's last child.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/ports.h"
#include "game/core/room_detail.h"
#include "game/core/types.h"

namespace engine {
class Node;
}

namespace game {

class ConstManager;
class HumanMove;
class TimeControll;

class InitHumanMove : public engine::Component, public TenantRoster, public TenantEviction {
public:
    static InitHumanMove* Instance(const engine::Scene& scene);

    // Makes the figure that walked into slot `num` a resident with the pose set of look
    // `humanType`, and puts it into the state of the hour.
    void InstantiateHumanAction(int num, int humanType);
    // Removes the tenant of the selected room (ConstManager.roomNum) for good.
    void KickOutTenant() override;

    // --- What the clock reads ---
    const std::vector<std::string>& JobNames() const override { return humanJob; }
    std::vector<HumanJob> ResidentJobs() const override;

    // The record of a room's tenant; an empty record for a room out of range.
    const RoomDetail& Record(int room) const;
    // The schedule of a room's slot, or null.
    HumanMove* Slot(int room) const;
    // Whether a record read from the store can be a tenant: kind, look and name in range. The
    // look number is repaired from kind and variant, which the figure is made from.
    static bool IsUsableRecord(RoomDetail& record);

    std::vector<std::string> humanTypeMoves;  // pose-set templates by look number
    std::vector<RoomDetail> roomHumanDetail;  // by room
    engine::Ref<engine::Node> tenant;         // the figure created last
    std::string job;
    std::vector<engine::Ref<HumanMove>> humanMoves;  // residents, in the order they came
    std::vector<std::string> humanJob;               // each kind present, once
    engine::Ref<TimeControll> time;
    engine::Ref<ConstManager> variables;
    std::vector<engine::Ref<HumanMove>> slots;  // by room

protected:
    void Awake() override;

private:
    bool IsWorkTime(HumanJob job) const;
    void Restore(int room);
    engine::Node* MakePoseSet(HumanMove& slot, int look);
    void AddResident(HumanMove& slot);
    void NoteJob(HumanJob job);
    RoomDetail LoadRecord(int room) const;
};

}  // namespace game
