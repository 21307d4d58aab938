/*
 * Builds the tenants' figures from saved records and keeps three things in step: the records by
 * room, the list of resident schedules and the list of kinds present. Awake takes each room
 * through Restore, which reconciles the stored record with the room's state before making a pose
 * set and a figure. InstantiateHumanAction does similar work for a figure already in its slot, and
 * both pass through AddResident. KickOutTenant undoes this, saving the record first and destroying
 * the nodes after the slot is vacated.
 */
#include "game/tenants/init_human_move.h"

#include <algorithm>
#include <string>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "engine/scene/templates.h"
#include "engine/store/save_store.h"
#include "engine/time/world.h"
#include "game/clock/time_controll.h"
#include "game/clock/timetable.h"
#include "game/core/const_manager.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/save_keys.h"
#include "game/core/stored_record.h"
#include "game/tenants/figures.h"
#include "game/tenants/human_manager.h"
#include "game/tenants/human_move.h"

namespace game {

InitHumanMove* InitHumanMove::Instance(const engine::Scene& scene) {
    return scene.Instance<InitHumanMove>();
}

// Restores before any first frame, so every schedule starts with its tenant in place.
void InitHumanMove::Awake() {
    GetScene().RegisterInstance(*this);
    const engine::ContentLibrary& content = *GetServices().content;
    roomHumanDetail.resize(slots.size());
    for (int room = 0; room < static_cast<int>(slots.size()); ++room) {
        // The template comes first, so a room without a stored record still has its basic details;
        // Restore replaces it when there is one.
        roomHumanDetail[room] = LoadRoomTemplate(content, room);
        Restore(room);
    }
    // A room repaired to empty pays no rent from the first hour on.
    if (ConstManager* resources = Resources()) resources->CalculateRent();
}

ConstManager* InitHumanMove::Resources() const {
    GameManager* hub = GameManager::Instance(GetScene());
    return hub ? hub->variable.Get() : nullptr;
}

std::optional<RoomDetail> InitHumanMove::StoredRecord(int room) const {
    std::optional<RoomDetail> record = Read(*GetServices().save, keys::kRoomDetail, room);
    // The look is worked out anew from kind and sex, so a saved number that disagrees is
    // overwritten before it picks a template.
    if (record) record->humanNum = LookNumber(record->humanJob, record->humanSex);
    return record;
}

// A room's state and its tenant record are two records that must agree. The one that claims
// a tenant the other denies gives way: a room in state 4 without a tenant would pay rent for
// nobody and could never be let again, and a tenant in a room not let would pay none.
void InitHumanMove::Reconcile(int room, std::optional<RoomDetail>& stored) {
    ConstManager* resources = Resources();
    if (!resources) return;
    const bool occupied = resources->RoomStateOf(room) == static_cast<int>(RoomStates::Full);
    const bool tenant = stored && stored->isFull;
    if (occupied && !tenant) {
        ReportReplaced(std::string(keys::kRoomUnlockList.name) + "[" + std::to_string(room) + "]",
                       "4", "the rooms with a tenant record", "3");
        resources->SetRoomState(room, RoomStates::Nobody);
    } else if (tenant && !occupied) {
        ReportReplaced(keys::kRoomDetail.Name(room), "a tenant", "the occupied rooms", "no tenant");
        // stored is the caller's own variable, so Restore sees the cleared flag and creates no
        // figure; writing it back settles the save too.
        stored->isFull = false;
        Write(*GetServices().save, keys::kRoomDetail, room, *stored);
    }
}

void InitHumanMove::Restore(int room) {
    std::optional<RoomDetail> stored = StoredRecord(room);
    Reconcile(room, stored);
    HumanMove* slot = Slot(room);
    if (!stored || !slot) {
        roomHumanDetail[room].isFull = false;  // no record that can be a tenant: empty
        return;
    }
    // Copied even when isFull is false, so the room has its stored details and not the template's.
    roomHumanDetail[room] = *stored;
    if (!stored->isFull) return;
    const RoomDetail& record = *stored;
    slot->humanState = HumanState::RoomMove;
    // MakePoseSet returns null for a look outside its templates, and the check below then stops
    // before that number indexes allTenant.
    engine::Node* poses = MakePoseSet(*slot, record.humanNum);
    GameManager* hub = GameManager::Instance(GetScene());
    engine::TemplateLibrary* templates = GetServices().templates;
    if (!poses || !hub || !templates) return;
    engine::Node* figure =
        templates->Instantiate(hub->dataManager.allTenant[record.humanNum], *poses);
    if (!figure) return;
    tenant = figure;
    HumanManager* walker = figure->GetComponent<HumanManager>();
    if (walker) {
        walker->humanState = HumanState::RoomMove;  // restored at home: no walk in
        walker->move = slot;
    }
    // The slot is filled in before AddResident, which reads humanJob from it to note the kind.
    slot->humanJob = static_cast<HumanJob>(record.humanJob);
    slot->human = figure;
    slot->humanManager = walker;
    slot->animationParent = poses;
    AddResident(*slot);
}

engine::Node* InitHumanMove::MakePoseSet(HumanMove& slot, int look) {
    engine::TemplateLibrary* templates = GetServices().templates;
    if (!templates || look < 0 || look >= static_cast<int>(humanTypeMoves.size())) return nullptr;
    return templates->Instantiate(humanTypeMoves[look], slot.GetNode());
}

void InitHumanMove::AddResident(HumanMove& slot) {
    slot.Register();
    if (std::find(humanMoves.begin(), humanMoves.end(), &slot) == humanMoves.end())
        humanMoves.emplace_back(&slot);
    NoteJob(slot.humanJob);
}

void InitHumanMove::NoteJob(HumanJob kind) {
    if (std::find(humanJob.begin(), humanJob.end(), kind) == humanJob.end())
        humanJob.push_back(kind);
}

void InitHumanMove::InstantiateHumanAction(int num, int humanType) {
    HumanMove* slot = Slot(num);
    // The walk-in must have put the figure into the slot already; without one there is nothing to
    // attach to a pose set.
    if (!slot || !slot->HasTenant()) return;
    if (std::optional<RoomDetail> record = StoredRecord(num)) roomHumanDetail[num] = *record;
    engine::Node* poses = MakePoseSet(*slot, humanType);
    if (!poses) return;
    engine::Node& figure = *slot->human;
    figure.SetParent(*poses);  // the figure is the pose set's last child
    slot->animationParent = poses;
    slot->humanManager = figure.GetComponent<HumanManager>();
    if (HumanManager* walker = slot->humanManager.Get()) walker->move = slot;
    slot->humanState = HumanState::RoomMove;
    const int kind = roomHumanDetail[num].humanJob;
    // A number outside the known kinds must not be cast to HumanJob, so the slot then keeps the
    // kind it had.
    if (kind >= 0 && kind < kTenantKinds) slot->humanJob = static_cast<HumanJob>(kind);
    AddResident(*slot);
    if (IsWorkTime(slot->humanJob)) {
        // In working hours the newcomer goes straight to work and skips TellStartUpState: a Worker
        // arriving at 10 takes this way, one arriving at 17 does not.
        slot->GoToWork(slot->humanJob, false);
        return;
    }
    // Only the newcomer takes the state of the hour; the others go on with their day.
    const int minuteOfDay = time ? time->hours * 60 + time->minute : 0;
    // The last argument counts minutes from midnight: 18:30 is 18 * 60 + 30 = 1110.
    TellStartUpState(*slot, slot->humanJob, minuteOfDay);
}

void InitHumanMove::CheckWiring(WiringCheck& check) const {
    check.Need(time, "InitHumanMove.time");
    check.NeedAll(slots, "InitHumanMove.slots");
    if (slots.size() != static_cast<std::size_t>(kRoomCount)) check.Missing("a slot per room");
    if (humanTypeMoves.size() != static_cast<std::size_t>(kFigureLooks))
        check.Missing("a pose set per look");
}

// The end hour is excluded: a Worker works from 9 through 16. Without a clock the hour counts as
// 0, when no kind works.
bool InitHumanMove::IsWorkTime(HumanJob kind) const {
    const int h = time ? time->hours : 0;
    switch (kind) {
        case HumanJob::Gourmet:
            return false;
        case HumanJob::Model:
            return h >= 8 && h < 14;
        case HumanJob::Student:
            return h >= 10 && h < 22;
        case HumanJob::Worker:
            return h >= 9 && h < 17;
    }
    return false;
}

void InitHumanMove::KickOutTenant(int room) {
    HumanMove* slot = Slot(room);
    if (!slot) return;
    RoomDetail& record = roomHumanDetail[room];
    record.isFull = false;
    Write(*GetServices().save, keys::kRoomDetail, room, record);
    // Copied before Vacate, so both nodes can still be destroyed even when the slot lets go of
    // them.
    const engine::Ref<engine::Node> figure = slot->human;
    const engine::Ref<engine::Node> poses = slot->animationParent;
    slot->Vacate();
    // Dead references go out in the same pass as the leaving slot.
    std::erase_if(humanMoves,
                  [slot](const engine::Ref<HumanMove>& m) { return !m || m.Get() == slot; });
    const bool knownKind = record.humanJob >= 0 && record.humanJob < kTenantKinds;
    job = knownKind ? static_cast<HumanJob>(record.humanJob) : slot->humanJob;
    // Gone at once, so nothing of the tenant acts again this frame.
    for (const auto& node : {figure, poses}) {
        if (engine::Node* n = node.Get()) engine::DestroyImmediate(*n);
    }
    // The kind is taken out and then noted again from the remaining residents, so it stays if
    // another tenant shares it: with two Students, removing one keeps Student in the list.
    if (const auto it = std::find(humanJob.begin(), humanJob.end(), job); it != humanJob.end())
        humanJob.erase(it);
    for (const auto& resident : humanMoves) {
        if (const HumanMove* m = resident.Get()) NoteJob(m->humanJob);
    }
}

// One entry per resident, repeats included: two Students and a Worker give three entries, where
// JobList gives two.
std::vector<HumanJob> InitHumanMove::ResidentJobs() const {
    std::vector<HumanJob> jobs;
    for (const auto& resident : humanMoves) {
        if (const HumanMove* m = resident.Get()) jobs.push_back(m->humanJob);
    }
    return jobs;
}

const RoomDetail& InitHumanMove::Record(int room) const {
    static const RoomDetail kNoRecord;
    return room >= 0 && room < static_cast<int>(roomHumanDetail.size()) ? roomHumanDetail[room]
                                                                        : kNoRecord;
}

HumanMove* InitHumanMove::Slot(int room) const {
    return room >= 0 && room < static_cast<int>(slots.size()) ? slots[room].Get() : nullptr;
}

}  // namespace game
