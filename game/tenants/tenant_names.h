#pragma once
// The names the tenants' logic and the builders of their templates share: the parameters of
// the animators (tenants and waiters), the walking look's counter states, and the names of
// template nodes the logic looks up. A name spelled differently on one side would leave an
// animator or a lookup silently doing nothing.

namespace game::tenant_names {

// --- Animator parameters ---
inline constexpr const char* kWalkState = "walkState";    // the walking and cleaning looks
inline constexpr const char* kAccept = "accept";          // trigger: served at the counter
inline constexpr const char* kSleep = "Sleep";            // the "sleep" pose: 1 asleep
inline constexpr const char* kEventStand = "eventStand";  // a standing pose: 1 during an event
inline constexpr const char* kWait = "wait";              // a waiter: 1 while serving
inline constexpr const char* kTrade = "trade";            // trigger: a waiter hands over

// --- Values of kWalkState ---
inline constexpr int kWalking = 0;
inline constexpr int kCleaning = 2;
inline constexpr int kCleaned = 3;
inline constexpr int kAtCounter = 4;
inline constexpr int kAccepting = 5;

// --- Templates and nodes ---
inline constexpr const char* kOpinionEntryTemplate = "opnion";  // an opinion list entry
inline constexpr const char* kSwitchEffect = "switch";          // a pose's puff as it starts
inline constexpr const char* kSleepPose = "sleep";              // the pose set's sleeping pose

}  // namespace game::tenant_names
