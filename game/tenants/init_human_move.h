#pragma once
// InitHumanMove: the tenant roster. It owns every room's tenant record and the tenants' scene
// nodes: at creation it restores a tenant into every occupied room from the saved records (a
// room whose state and record disagree is left empty and lettable), it turns a newly signed
// tenant who has walked in into a resident, and it removes a tenant the player kicks out. It
// keeps the residents' schedules and the kinds present, by which the clock runs each kind's
// timetable.
//
// Each room has a slot (a node with the room's HumanMove); a resident's pose set is a child of
// its slot and the figure is the pose set's last child.

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/ports.h"
#include "game/core/room_detail.h"
#include "game/core/types.h"
#include "game/core/wiring.h"

namespace engine {
class Node;
}

namespace game {

class ConstManager;
class HumanMove;
class TimeControll;

class InitHumanMove : public engine::Component,
                      public TenantRoster,
                      public TenantEviction,
                      public Wired {
public:
    static InitHumanMove* Instance(const engine::Scene& scene);

    // Makes the figure that walked into slot `num` a resident with the pose set of look
    // `humanType`, and puts it into the state of the hour.
    void InstantiateHumanAction(int num, int humanType);
    // Removes a room's tenant for good: the record is marked gone and saved, the tenant leaves
    // the scene. The kick-out action writes the room's state.
    void KickOutTenant(int room) override;

    // --- What the clock reads ---
    const std::vector<HumanJob>& JobList() const override { return humanJob; }
    std::vector<HumanJob> ResidentJobs() const override;

    void CheckWiring(WiringCheck& check) const override;

    // The record of a room's tenant; an empty record for a room out of range.
    const RoomDetail& Record(int room) const;
    // The schedule of a room's slot, or null.
    HumanMove* Slot(int room) const;

    std::vector<std::string> humanTypeMoves;         // pose-set templates by look number
    std::vector<RoomDetail> roomHumanDetail;         // by room
    engine::Ref<engine::Node> tenant;                // the figure created last
    HumanJob job = HumanJob::Gourmet;                // the kind of the tenant kicked out last
    std::vector<engine::Ref<HumanMove>> humanMoves;  // residents, in the order they came
    std::vector<HumanJob> humanJob;                  // each kind present, once, in arrival order
    engine::Ref<TimeControll> time;
    std::vector<engine::Ref<HumanMove>> slots;  // by room

protected:
    void Awake() override;

private:
    bool IsWorkTime(HumanJob job) const;
    ConstManager* Resources() const;
    void Reconcile(int room, std::optional<RoomDetail>& stored);
    void Restore(int room);
    engine::Node* MakePoseSet(HumanMove& slot, int look);
    void AddResident(HumanMove& slot);
    void NoteJob(HumanJob job);
    // The stored record of a room, checked; its look number follows its kind and variant,
    // which the figure is made from.
    std::optional<RoomDetail> StoredRecord(int room) const;
};

}  // namespace game
