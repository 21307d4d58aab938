#pragma once
// Component: behaviour attached to a node. The world calls its life-cycle hooks in this order:
//   Awake      once, when created (for a scene, after the whole scene was built)
//   OnEnable   when it becomes active and enabled (at creation when it already is)
//   Start      once, at the first frame it is active and enabled, before its first Update
//   FixedUpdate, Update, LateUpdate  every fixed step / frame while active and enabled
//   OnDisable  when its node leaves the active tree, it is disabled, or before OnDestroy
//   OnDestroy  once, when it or its node is destroyed
// Timed callbacks and routines belong to the component and end with it.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/time/pass_list.h"
#include "engine/time/routine.h"

namespace engine {

class Node;
class Scene;
class World;
struct Services;
class Time;

class Component : public Object {
public:
    Component() = default;

    Node& GetNode() const { return *node_; }
    Scene& GetScene() const;
    World& GetWorld() const;
    Services& GetServices() const;
    Time& GetTime() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // --- Timed callbacks, in scaled time ---
    // Runs fn once, delay seconds from now (0: in the coming timer pass, even at time scale 0).
    void Invoke(std::string name, float delay, std::function<void()> fn);
    // Runs fn after firstDelay and then every rate seconds; rate must be above 0.
    void InvokeRepeating(std::string name, float firstDelay, float rate, std::function<void()> fn);
    void CancelInvoke(std::string_view name);  // every pending callback of that name
    void CancelInvoke();                       // all of this component's callbacks
    bool IsInvoking(std::string_view name) const;

    // --- Routines (C++20 coroutines returning Routine) ---
    // Runs the routine at once up to its first wait; it then resumes from the frame loop.
    void StartRoutine(std::string name, Routine routine);
    void StopRoutine(std::string_view name);  // every running instance of that name
    void StopAllRoutines();
    bool IsRoutineRunning(std::string_view name) const;

    // Handles a message sent to the node by name (animation events); true when handled.
    virtual bool OnMessage(std::string_view /*method*/) { return false; }

    // --- Idle components ---
    // Takes the component out of one update pass until ResumePass: the frame loop then does
    // not visit it at all (an effect with nothing playing). Pitfall: only ResumePass brings it
    // back; enabling it again does not.
    void PausePass(UpdatePass pass);
    void ResumePass(UpdatePass pass);

protected:
    friend class Node;
    friend class World;
    friend class PassList;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The defaults mark the hook unused so the frame loop stops calling it.
    virtual void Update() { unusedPasses_ |= Bit(UpdatePass::kUpdate); }
    virtual void FixedUpdate() { unusedPasses_ |= Bit(UpdatePass::kFixed); }
    virtual void LateUpdate() { unusedPasses_ |= Bit(UpdatePass::kLate); }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Tells drawing that a setting its walk of the tree depends on changed (a sorting order).
    void TouchStructure();

private:
    static constexpr std::uint8_t Bit(UpdatePass pass) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(pass));
    }
    // Whether the frame loop calls this pass's hook now: started, enabled and active, the hook
    // its own and not paused.
    bool BelongsTo(UpdatePass pass) const {
        return started_ && enabledCalled_ && ((unusedPasses_ | pausedPasses_) & Bit(pass)) == 0;
    }

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;     // OnEnable ran without a matching OnDisable
    std::uint8_t unusedPasses_ = 0;  // passes whose base hook ran: never called again
    std::uint8_t pausedPasses_ = 0;  // passes left by PausePass
    std::uint8_t listedPasses_ = 0;  // passes whose list holds the component
    std::uint64_t creation_ = 0;     // order of creation in its world; Starts run in this order
};

}  // namespace engine
