#pragma once
// Ports: what the clock and the panels ask of parts built in their own folders (tenants, the
// public building, adverts, satisfaction). The scene wires the implementing components into
// the hub and the clock through PortRef, typed by the port, so wiring a component that does
// not implement it does not compile; tests put stand-ins in their place.

#include <concepts>
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/types.h"

namespace game {

// The tenant roster: the kinds present (each once, in order of arrival) and the job of every
// resident in roster order.
class TenantRoster {
public:
    virtual ~TenantRoster() = default;
    virtual const std::vector<HumanJob>& JobList() const = 0;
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

// The tenant roster's kick-out: marks the room's tenant record gone, saves it and removes the
// tenant from the scene. The room's state is the kick-out action's to write.
class TenantEviction {
public:
    virtual ~TenantEviction() = default;
    virtual void KickOutTenant(int room) = 0;
};

// A task entry on screen that others notify when something it counts changed.
class TaskEntry {
public:
    virtual ~TaskEntry() = default;
    virtual void ReceiveCondition(TasksType type) = 0;
};

// A reference to the component that implements Port. It reads as empty when nothing was wired
// or the component has been destroyed.
template <class Port>
class PortRef {
public:
    PortRef() = default;
    PortRef(std::nullptr_t) {}  // NOLINT: lets `port = nullptr` clear it
    template <class C>
    requires std::derived_from<C, Port> && std::derived_from<C, engine::Component> PortRef(
        C* component)
        : component_(component), port_(component) {}  // NOLINT
    template <class C>
    requires std::derived_from<C, Port> && std::derived_from<C, engine::Component> PortRef(
        C& component)
        : PortRef(&component) {}  // NOLINT

    Port* Get() const { return component_.Get() ? port_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

private:
    engine::Ref<engine::Component> component_;
    Port* port_ = nullptr;
};

}  // namespace game
