#pragma once
// SleepObserver: receives the clock's life-cycle notices through the hub. Each tenant's
// schedule implements it and reacts only to notices for its own job.

#include "game/core/types.h"

namespace game {

class SleepObserver {
public:
    virtual ~SleepObserver() = default;
    virtual void SleepNotify(HumanJob job) = 0;
    virtual void WakeUp(HumanJob job) = 0;
    virtual void GoShopping(HumanJob job) = 0;
    virtual void GoToWork(HumanJob job, bool IsInit) = 0;
    virtual void GetOffWork(HumanJob job) = 0;
    virtual void SetRandomEvent() = 0;
};

}  // namespace game
