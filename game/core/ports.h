#pragma once
// Ports: what the clock and the panels ask of parts built in their own folders (tenants, the
// public building, adverts, satisfaction). The scene wires the implementing components into
// the hub and the clock; tests put stand-ins in their place.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/types.h"

namespace game {

// The tenant roster: the kinds present (each name once, in order of arrival) and the job of
// every resident in roster order.
class TenantRoster {
public:
    virtual ~TenantRoster() = default;
    virtual const std::vector<std::string>& JobNames() const = 0;
    virtual std::vector<HumanJob> ResidentJobs() const = 0;
};

// The public building's opening hours.
class ShopSchedule {
public:
    virtual ~ShopSchedule() = default;
    virtual void InitBuildInsideState(bool isOpen) = 0;
};

// The full-screen adverts shown at fixed hours.
class InterstitialAds {
public:
    virtual ~InterstitialAds() = default;
    virtual void ShowInterstitialAd() = 0;
};

// The satisfaction rating, which sets the clock's bonus inputs.
class SatisfactionRating {
public:
    virtual ~SatisfactionRating() = default;
    virtual void CalculateSatisfy() = 0;
};

// The tutorial's step runner.
class GuideSteps {
public:
    virtual ~GuideSteps() = default;
    virtual void NextStep(std::string_view eventName) = 0;
    virtual void Hide() = 0;
};

// The tenant roster's kick-out of the selected room's tenant.
class TenantEviction {
public:
    virtual ~TenantEviction() = default;
    virtual void KickOutTenant() = 0;
};

// The port a wired component implements, or null when none is wired (or it is gone).
template <class Port>
Port* As(const engine::Ref<engine::Component>& component) {
    return dynamic_cast<Port*>(component.Get());
}

}  // namespace game
