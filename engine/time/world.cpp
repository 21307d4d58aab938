/*
 * Drives the frame and the life of components. Register numbers a component and wakes it now or
 * later, EnableComponent queues it for Start or rejoins its update passes, and Step runs those
 * passes between the other phases. Destruction has two stages: RetireComponent makes the last
 * callbacks and marks the component destroyed, then FlushDestroys frees the memory near the end of
 * the frame. In between, toStart_ and the pass lists may still hold raw pointers to it, so they
 * are swept before anything is freed.
 */
#include "engine/time/world.h"

#include <algorithm>
#include <cassert>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"

namespace engine {

namespace {
// Shared by all worlds and incremented before use, so the first version handed out is 1.
std::uint64_t lastStructureVersion = 0;
}

World::World(Services services)
    : services_(services),
      sceneManager_(std::make_unique<SceneManager>(*this)),
      structureVersion_(++lastStructureVersion) {}

void World::TouchStructure() {
    structureVersion_ = ++lastStructureVersion;
}

World::~World() {
    // Done in the body while timers_, routines_ and the pass lists still exist, because retiring
    // components uses them.
    while (!scenes_.empty())
        UnloadScene(*scenes_.back());
    graveyard_.clear();
    components_.clear();
}

void World::AddSystem(Phase phase, std::function<void()> system) {
    systems_[static_cast<int>(phase)].push_back(std::move(system));
}

void World::RunSystems(Phase phase) {
    auto& list = systems_[static_cast<int>(phase)];
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i]();
}

void World::Step(double realSeconds) {
    if (realSeconds < 0) realSeconds = 0;
    // Advanced before anything runs: a routine that suspends during this Step records this number,
    // and the routine pass below then leaves it for the next frame.
    time_.frameCount_++;
    time_.unscaledDeltaTime_ = static_cast<float>(realSeconds);
    time_.unscaledTime_ += realSeconds;
    // The cap applies before the scale: a 1 s stall at scale 3 adds about 1 s of scaled time, not
    // 3, while unscaled time gains the full second.
    const double scaled = std::min(realSeconds, double{Time::kMaximumDeltaTime}) * time_.timeScale_;
    time_.deltaTime_ = static_cast<float>(scaled);
    time_.time_ += scaled;

    RunSystems(Phase::kInput);
    RunFixedSteps();
    RunStartAndUpdate();
    timers_.Run(time_.time_);
    routines_.Run(time_);
    RunSystems(Phase::kTweens);
    RunLateUpdate();
    FlushDestroys();
    RunSystems(Phase::kCommit);
    RunSystems(Phase::kDraw);
}

void World::RunFixedSteps() {
    constexpr double kStep = Time::kFixedDeltaTime;
    // Steps are counted rather than subtracted from a remainder. At scaled time 0.05, steps 1 and
    // 2 run (0.02, 0.04) and step 3 waits until time reaches 0.06.
    while (static_cast<double>(time_.fixedSteps_ + 1) * kStep <= time_.time_ + 1e-9) {
        time_.fixedSteps_++;
        time_.inFixedStep_ = true;
        PassOf(UpdatePass::kFixed).Run(&Component::FixedUpdate);
        time_.inFixedStep_ = false;
    }
}

void World::RunStartAndUpdate() {
    // Enabling order can differ from creation order; Starts keep the latter.
    std::sort(toStart_.begin(), toStart_.end(),
              [](const Component* a, const Component* b) { return a->creation_ < b->creation_; });
    // Components created during this pass start next frame; ones enabled during it, now.
    const std::uint64_t createdBefore = created_;
    // Indexed, because a Start that enables another component appends to this list.
    for (std::size_t i = 0; i < toStart_.size(); ++i) {
        Component* c = toStart_[i];
        // A component disabled and enabled again before its Start is listed twice; started_ lets
        // only the first entry through.
        if (c->creation_ < createdBefore && !c->started_ && c->IsActiveAndEnabled()) {
            c->started_ = true;
            JoinPasses(*c);
            c->Start();
        }
    }
    // Those disabled before their Start come back through EnableComponent.
    std::erase_if(toStart_, [](const Component* c) { return c->started_ || !c->enabledCalled_; });
    PassOf(UpdatePass::kUpdate).Run(&Component::Update);
}

void World::RunLateUpdate() {
    PassOf(UpdatePass::kLate).Run(&Component::LateUpdate);
}

void World::JoinPasses(Component& c) {
    for (UpdatePass pass : {UpdatePass::kFixed, UpdatePass::kUpdate, UpdatePass::kLate}) {
        if (c.BelongsTo(pass)) PassOf(pass).Join(c);
    }
}

// Only the lists that hold c have anything to sweep.
void World::MarkPassesStale(const Component& c) {
    for (UpdatePass pass : {UpdatePass::kFixed, UpdatePass::kUpdate, UpdatePass::kLate}) {
        if (c.listedPasses_ & Component::Bit(pass)) PassOf(pass).MarkStale();
    }
}

void World::FlushDestroys() {
    // Destroying can queue more destroys (OnDestroy of one object destroying another).
    while (!pendingDestroys_.empty()) {
        // Moved out so that destroys queued by callbacks go into a fresh list, which the outer
        // loop picks up next.
        auto batch = std::move(pendingDestroys_);
        pendingDestroys_.clear();
        for (auto& ref : batch) {
            if (Object* object = ref.Get()) DestroyImmediate(*object);
        }
    }
    // The lists let go of the destroyed before they are freed.
    for (PassList& pass : passes_)
        pass.Sweep();
    // toStart_ must be filtered before components_, since its test reads components that the
    // second erase may free.
    if (retired_) {
        retired_ = false;
        std::erase_if(toStart_, [](const Component* c) { return c->IsDestroyed(); });
        std::erase_if(components_, [](const auto& c) { return c->IsDestroyed(); });
    }
    graveyard_.clear();
    sceneManager_->Update();
}

Scene& World::CreateScene(std::string name, int buildIndex) {
    scenes_.push_back(std::make_unique<Scene>(*this, std::move(name), buildIndex));
    Scene& scene = *scenes_.back();
    sceneList_.push_back(&scene);
    if (!activeScene_) activeScene_ = &scene;
    return scene;
}

void World::ActivateScene(Scene& scene) {
    if (scene.loaded_) return;
    // Set before waking, so components that an Awake adds to this scene no longer join the pending
    // list.
    scene.loaded_ = true;
    TouchStructure();
    auto pending = std::move(scene.pendingAwake_);
    scene.pendingAwake_.clear();
    for (auto& ref : pending) {
        if (Component* c = ref.Get()) Wake(*c);
    }
}

void World::UnloadScene(Scene& scene) {
    Node& root = scene.Root();
    TouchStructure();
    // DestroyNode detaches the child, which shrinks the count; nodes added by an OnDestroy are
    // caught as well.
    while (root.ChildCount() > 0)
        DestroyNode(*root.Child(root.ChildCount() - 1));
    auto it = std::find_if(scenes_.begin(), scenes_.end(),
                           [&](const auto& s) { return s.get() == &scene; });
    if (it == scenes_.end()) return;
    // No other scene takes over here; the next CreateScene fills an empty active slot.
    if (activeScene_ == &scene) activeScene_ = nullptr;
    if (persistent_ == &scene) persistent_ = nullptr;
    graveyard_.push_back(scene.root_);  // components may still point at the root this frame
    std::erase(sceneList_, &scene);
    scenes_.erase(it);
}

Scene& World::PersistentScene() {
    if (!persistent_) {
        Scene* previous = activeScene_;
        persistent_ = &CreateScene("DontDestroyOnLoad");
        persistent_->loaded_ = true;
        // CreateScene makes the new scene active when none is, so the earlier state, including
        // null, is put back.
        activeScene_ = previous ? previous : activeScene_;
        if (activeScene_ == persistent_ && previous == nullptr) activeScene_ = nullptr;
    }
    return *persistent_;
}

void World::DontDestroyOnLoad(Node& node) {
    node.SetParent(PersistentScene().Root());
}

World::CreationBatch::CreationBatch(World& world) : world_(world) {
    ++world_.batchDepth_;
}

World::CreationBatch::~CreationBatch() {
    // Only the outermost batch wakes anything: with two open, closing the inner one takes the
    // depth from 2 to 1 and returns.
    if (--world_.batchDepth_ > 0) return;
    auto batch = std::move(world_.batch_);
    world_.batch_.clear();
    for (auto& ref : batch) {
        if (Component* c = ref.Get()) world_.Wake(*c);
    }
}

void World::Register(std::shared_ptr<Component> component) {
    Component& c = *component;
    components_.push_back(std::move(component));
    c.creation_ = created_++;
    TouchStructure();
    Scene& scene = c.GetNode().GetScene();
    // An unloaded scene takes precedence over an open batch: its components wait for ActivateScene
    // even after the batch closes.
    if (!scene.loaded_) {
        scene.pendingAwake_.emplace_back(&c);
    } else if (batchDepth_ > 0) {
        batch_.emplace_back(&c);
    } else {
        Wake(c);
    }
}

void World::Wake(Component& c) {
    if (c.awoken_ || c.IsDestroyed()) return;
    // Set first so that a nested call cannot run Awake twice. Awake does not depend on the node
    // being active; only OnEnable does.
    c.awoken_ = true;
    c.Awake();
    EnableComponent(c);
}

void World::EnableComponent(Component& c) {
    if (c.enabledCalled_ || !c.IsActiveAndEnabled()) return;
    // Pairs the callbacks: OnDisable runs only after an OnEnable, and neither runs twice in a row.
    c.enabledCalled_ = true;
    TouchStructure();
    if (c.started_) {
        JoinPasses(c);
    } else {
        toStart_.push_back(&c);
    }
    c.OnEnable();
}

void World::DisableComponent(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    TouchStructure();
    MarkPassesStale(c);
    c.OnDisable();
}

void World::OnBecameActive(Node& node) {
    // A copy, because callbacks may add or remove components; its shared pointers also keep them
    // alive during the loop.
    const auto components = node.components_;
    for (const auto& c : components)
        EnableComponent(*c);
}

void World::OnBecameInactive(Node& node) {
    const auto components = node.components_;
    for (const auto& c : components) {
        DisableComponent(*c);
        // Timers are not cancelled here, so they keep firing on an inactive node; only
        // RetireComponent cancels them all.
        routines_.StopAll(*c);
    }
}

void World::RetireComponent(Component& c) {
    if (c.IsDestroyed()) return;
    DisableComponent(c);
    routines_.StopAll(c);
    timers_.CancelAll(c);
    // A component that never woke gets no OnDestroy.
    if (c.awoken_) c.OnDestroy();
    c.MarkDestroyed();
    retired_ = true;
}

void World::DestroyComponent(Component& c) {
    if (c.IsDestroyed()) return;
    RetireComponent(c);
    auto& list = c.GetNode().components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        graveyard_.push_back(*it);
        list.erase(it);
    }
}

void World::DestroyNode(Node& node) {
    if (node.IsDestroyed()) return;
    assert(node.Parent() && "scene roots go with UnloadScene");
    std::vector<Node*> subtree;
    node.CollectSubtree(subtree);
    for (Node* n : subtree) {
        const auto components = n->components_;
        for (const auto& c : components)
            RetireComponent(*c);
    }
    // Nodes are marked only after every component in the subtree has retired, so OnDestroy
    // callbacks run before this call marks any node.
    for (Node* n : subtree)
        n->MarkDestroyed();
    if (auto self = node.DetachFromParent()) graveyard_.push_back(std::move(self));
}

void World::Destroy(Object& object) {
    pendingDestroys_.emplace_back(&object);
}

void World::DestroyImmediate(Object& object) {
    if (auto* node = dynamic_cast<Node*>(&object)) {
        DestroyNode(*node);
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        DestroyComponent(*component);
    }
}

// Only queues the node. From a kCommit or kDraw system, which runs after the flush, the destroy
// happens in the next frame.
void Destroy(Node& node) {
    node.GetWorld().Destroy(node);
}
void Destroy(Component& component) {
    component.GetWorld().Destroy(component);
}
void DestroyImmediate(Node& node) {
    node.GetWorld().DestroyImmediate(node);
}

}  // namespace engine
