#pragma once
// World: the frame loop and everything it drives. One frame, in this order:
//   1 input (systems of Phase::kInput)
//   2 fixed steps: scaled time is cut into 0.02 s steps, each runs every FixedUpdate
//   3 Start of components that have not started, then every Update
//   4 timed callbacks that are due
//   5 routines whose wait is over
//   6 tweens (systems of Phase::kTweens)
//   7 every LateUpdate
//   8 deferred destroys, then scene activations
//   9 store commit (Phase::kCommit)
//  10 drawing (Phase::kDraw)
// Step() runs one frame for a given length of real time, so the loop can follow the real clock
// or be stepped deterministically by tests and the headless mode.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "engine/time/pass_list.h"
#include "engine/time/routine_runner.h"
#include "engine/time/time.h"
#include "engine/time/timers.h"

namespace engine {

class Component;
class Node;
class SceneManager;

enum class Phase { kInput, kTweens, kCommit, kDraw };

class World {
public:
    explicit World(Services services = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Time& GetTime() { return time_; }
    const Time& GetTime() const { return time_; }
    Services& GetServices() { return services_; }
    TimerQueue& Timers() { return timers_; }
    RoutineRunner& Routines() { return routines_; }
    SceneManager& GetSceneManager() { return *sceneManager_; }

    // One frame of realSeconds of real time.
    void Step(double realSeconds);
    // Adds a system to a phase; systems of a phase run in the order they were added.
    void AddSystem(Phase phase, std::function<void()> system);

    // --- Scenes ---
    // A new scene under construction: its components wake when it is activated.
    Scene& CreateScene(std::string name, int buildIndex = -1);
    void ActivateScene(Scene& scene);  // Awake and OnEnable for everything built so far
    void UnloadScene(Scene& scene);    // destroys every node of the scene at once
    Scene& PersistentScene();          // survives scene changes
    void DontDestroyOnLoad(Node& node);
    // Every scene, oldest first. Pitfall: creating or unloading a scene changes the list, so
    // copy it before doing either while walking it.
    const std::vector<Scene*>& Scenes() const { return sceneList_; }
    Scene* ActiveScene() const { return activeScene_; }
    void SetActiveScene(Scene* scene) { activeScene_ = scene; }

    // --- Destruction ---
    void Destroy(Object& object);           // at the end of this frame
    void DestroyImmediate(Object& object);  // now

    // While a batch is open, new components wait; when the last batch closes they wake.
    class CreationBatch {
    public:
        explicit CreationBatch(World& world);
        ~CreationBatch();
        CreationBatch(const CreationBatch&) = delete;
        CreationBatch& operator=(const CreationBatch&) = delete;

    private:
        World& world_;
    };

    // --- What is drawn ---
    // Grows whenever what the tree draws, or its order, may have changed other than by a value:
    // a node added, moved, reordered, shown or hidden, a component added, enabled or disabled,
    // a sorting setting changed. Drawing keeps its walk of the tree until it grows.
    // Versions are unique across worlds, so a cache made for another world never matches.
    std::uint64_t StructureVersion() const { return structureVersion_; }
    void TouchStructure();

    std::size_t ComponentCount() const { return components_.size(); }
    // Components a pass holds now: those it calls, and any that stopped belonging since the
    // last pass or end of frame.
    std::size_t PassSize(UpdatePass pass) const { return passes_[static_cast<int>(pass)].Size(); }

private:
    friend class Node;
    friend class Component;

    void Register(std::shared_ptr<Component> component);
    void Wake(Component& component);
    void OnBecameActive(Node& node);
    void OnBecameInactive(Node& node);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void DestroyNode(Node& node);
    void DestroyComponent(Component& c);
    void RetireComponent(Component& c);
    void RunSystems(Phase phase);
    void RunFixedSteps();
    void RunStartAndUpdate();
    void RunLateUpdate();
    PassList& PassOf(UpdatePass pass) { return passes_[static_cast<int>(pass)]; }
    void JoinPasses(Component& c);             // every pass c belongs to
    void MarkPassesStale(const Component& c);  // c may have left the lists that hold it
    void FlushDestroys();

    Services services_;
    Time time_;
    TimerQueue timers_;
    RoutineRunner routines_;
    std::unique_ptr<SceneManager> sceneManager_;
    std::vector<std::function<void()>> systems_[4];
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<Scene*> sceneList_;  // the same, for walking without a copy
    Scene* activeScene_ = nullptr;
    Scene* persistent_ = nullptr;
    std::vector<std::shared_ptr<Component>> components_;  // creation order; owns them
    // What each pass has to visit. toStart_ holds the components enabled and active but not
    // started, in enabling order, and is sorted by creation before each start pass; the update
    // passes hold only what they call (see PassList).
    std::vector<Component*> toStart_;
    PassList passes_[3] = {PassList(UpdatePass::kFixed), PassList(UpdatePass::kUpdate),
                           PassList(UpdatePass::kLate)};
    std::uint64_t created_ = 0;
    std::uint64_t structureVersion_;
    bool retired_ = false;  // a component was destroyed since the last end of frame
    std::vector<Ref<Object>> pendingDestroys_;
    std::vector<std::shared_ptr<Object>> graveyard_;  // freed at the end of the frame
    int batchDepth_ = 0;
    std::vector<Ref<Component>> batch_;
};

// Shorthands for the world that owns the object.
void Destroy(Node& node);
void Destroy(Component& component);
void DestroyImmediate(Node& node);

}  // namespace engine
