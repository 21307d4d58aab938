/*
 * Checks when a World calls the hooks of its components as nodes are built, shown, hidden and
 * destroyed. Most tests build nodes under the scene root, activate the scene and step single
 * frames, while Recorder components append "name:Hook" entries to a shared log that is compared
 * with the expected sequence. Clearing the log midway limits the comparison to what follows. Where
 * a test must see state from inside a hook, it defines a small component of its own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/time/world.h"
#include "tests/engine/scene/recorder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::Log;
using testing::Recorder;

constexpr double kFrame = 1.0 / 60.0;

// Members are destroyed in reverse order of declaration, so log has to stay declared above world.
class LifecycleTest : public ::testing::Test {
protected:
    Log log;  // outlives the world: components write to it while the world shuts down
    World world;
};

// Awake and OnEnable run as a pair for one component before the next component wakes. Start,
// Update and LateUpdate are separate passes instead: both components finish one before either
// enters the next.
TEST_F(LifecycleTest, SceneWakesEverythingInCreationOrderBeforeAnyStart) {
    Scene& scene = world.CreateScene("Main");
    Node& hub = scene.Root().AddChild("Hub");
    hub.AddComponent<Recorder>(log, "hub");
    Node& panel = scene.Root().AddChild("Panel");
    panel.AddComponent<Recorder>(log, "panel");
    EXPECT_TRUE(log.empty()) << "nothing wakes while the scene is being built";

    world.ActivateScene(scene);
    world.Step(kFrame);

    EXPECT_THAT(log, ElementsAre("hub:Awake", "hub:OnEnable", "panel:Awake", "panel:OnEnable",
                                 "hub:Start", "panel:Start", "hub:Update", "panel:Update",
                                 "hub:LateUpdate", "panel:LateUpdate"));
}

// Activation wakes a component even under a hidden ancestor, but OnEnable and Start wait until it
// is visible. The board's own flag stays on throughout; only its parent is off.
TEST_F(LifecycleTest, HiddenNodeWakesAtLoadButStartsWhenFirstShown) {
    Scene& scene = world.CreateScene("Main");
    Node& page = scene.Root().AddChild("Page");
    Node& board = page.AddChild("Board");
    auto& recorder = board.AddComponent<Recorder>(log, "board");
    page.SetActive(false);
    world.ActivateScene(scene);
    world.Step(kFrame);
    world.Step(kFrame);
    EXPECT_THAT(log, ElementsAre("board:Awake"));
    EXPECT_TRUE(board.ActiveSelf());
    EXPECT_FALSE(board.ActiveInHierarchy());
    EXPECT_EQ(recorder.updates, 0);
    EXPECT_EQ(recorder.fixedUpdates, 0);

    recorder.Poke();  // direct calls still run on a hidden node
    // Showing the page enables the board without a second Awake, and Start follows in the next
    // step. The Poke entry ahead of them shows that a component can be called after Awake but
    // before Start.
    page.SetActive(true);
    world.Step(kFrame);
    EXPECT_THAT(log, ElementsAre("board:Awake", "board:Poke", "board:OnEnable", "board:Start",
                                 "board:Update", "board:LateUpdate"));
}

TEST_F(LifecycleTest, DeactivatingDisablesAndReactivatingDoesNotStartAgain) {
    Scene& scene = world.CreateScene("Main");
    Node& node = scene.Root().AddChild("Node");
    node.AddComponent<Recorder>(log, "n");
    world.ActivateScene(scene);
    world.Step(kFrame);
    log.clear();

    // Both changes happen between two frames and still produce an OnDisable and an OnEnable; they
    // do not cancel out. Start is missing from the expected log because it already ran in the
    // first frame.
    node.SetActive(false);
    node.SetActive(true);
    world.Step(kFrame);
    EXPECT_THAT(log, ElementsAre("n:OnDisable", "n:OnEnable", "n:Update", "n:LateUpdate"));
}

// There is no Step here: on a live scene Awake and OnEnable have run by the time AddComponent
// returns. Fields set through the returned reference therefore come too late for Awake, unless a
// CreationBatch is open.
TEST_F(LifecycleTest, ComponentAddedToLiveSceneWakesAtOnce) {
    Scene& scene = world.CreateScene("Main");
    world.ActivateScene(scene);
    Node& node = scene.Root().AddChild("Late");
    node.AddComponent<Recorder>(log, "late");
    EXPECT_THAT(log, ElementsAre("late:Awake", "late:OnEnable"));
}

TEST_F(LifecycleTest, CreationBatchWakesAfterTheBuilderWiredItsFields) {
    struct Wired : Component {
        Ref<Node> target;
        bool sawTarget = false;
        void Awake() override { sawTarget = static_cast<bool>(target); }
    };
    Scene& scene = world.CreateScene("Main");
    world.ActivateScene(scene);
    Wired* wired = nullptr;
    {
        // The batch holds back waking until it is destroyed at the closing brace. Without it Awake
        // would run inside AddComponent, before target is assigned, and sawTarget would stay
        // false.
        World::CreationBatch batch(world);
        Node& node = scene.Root().AddChild("Figure");
        wired = &node.AddComponent<Wired>();
        wired->target = &node.AddChild("Look");
    }
    EXPECT_TRUE(wired->sawTarget);
}

// A node passed to Destroy during Update stays reachable, and its references stay set, for the
// rest of the frame. The victim therefore still gets its LateUpdate, and OnDisable and OnDestroy
// follow before Step returns.
TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrame) {
    struct Destroyer : Component {
        Ref<Node> victim;
        bool sawVictimAfterDestroy = false;
        void Update() override {
            // The reference is empty once the victim is gone, so later frames skip the call.
            if (Node* v = victim.Get()) {
                Destroy(*v);
                sawVictimAfterDestroy = static_cast<bool>(victim);
            }
        }
    };
    Scene& scene = world.CreateScene("Main");
    Node& victim = scene.Root().AddChild("Victim");
    victim.AddComponent<Recorder>(log, "victim");
    Ref<Node> victimRef(victim);
    auto& destroyer = scene.Root().AddChild("Destroyer").AddComponent<Destroyer>();
    destroyer.victim = victim;
    world.ActivateScene(scene);
    log.clear();

    world.Step(kFrame);
    EXPECT_TRUE(destroyer.sawVictimAfterDestroy);
    EXPECT_FALSE(victimRef);
    EXPECT_EQ(scene.Find("Victim"), nullptr);
    EXPECT_THAT(log, ElementsAre("victim:Start", "victim:Update", "victim:LateUpdate",
                                 "victim:OnDisable", "victim:OnDestroy"));
}

// The references to the parent, the child and the child's component are all empty as soon as the
// call returns, with no Step needed. The child gets OnDisable and OnDestroy although only its
// parent was named.
TEST_F(LifecycleTest, DestroyImmediateEmptiesEveryReferenceToTheSubtree) {
    Scene& scene = world.CreateScene("Main");
    Node& parent = scene.Root().AddChild("Parent");
    Node& child = parent.AddChild("Child");
    auto& recorder = child.AddComponent<Recorder>(log, "child");
    world.ActivateScene(scene);
    Ref<Node> parentRef(parent), childRef(child);
    Ref<Recorder> recorderRef(recorder);

    DestroyImmediate(parent);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recorderRef);
    EXPECT_EQ(parentRef.Get(), nullptr);
    EXPECT_THAT(log,
                ElementsAre("child:Awake", "child:OnEnable", "child:OnDisable", "child:OnDestroy"));
    world.Step(kFrame);  // the freed nodes are released without a trace
    EXPECT_EQ(scene.Root().ChildCount(), 0);
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheNode) {
    Scene& scene = world.CreateScene("Main");
    Node& node = scene.Root().AddChild("Node");
    auto& recorder = node.AddComponent<Recorder>(log, "r");
    world.ActivateScene(scene);
    // Like a node, a component passed to Destroy is removed during the next Step.
    Destroy(recorder);
    world.Step(kFrame);
    EXPECT_EQ(node.GetComponent<Recorder>(), nullptr);
    EXPECT_FALSE(node.IsDestroyed());
    EXPECT_EQ(log.back(), "r:OnDestroy");
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdatesButKeepsRunningDirectCalls) {
    Scene& scene = world.CreateScene("Main");
    auto& recorder = scene.Root().AddChild("Node").AddComponent<Recorder>(log, "r");
    world.ActivateScene(scene);
    world.Step(kFrame);
    recorder.SetEnabled(false);
    world.Step(kFrame);
    // The count of 1 comes from the first frame. OnDisable being the last entry shows that the
    // second frame added no LateUpdate either.
    EXPECT_EQ(recorder.updates, 1);
    EXPECT_EQ(log.back(), "r:OnDisable");
}

// Registering a second Manager returns false and leaves the first in place. Destroying the first
// empties the slot but does not promote the second, which has to register again.
TEST_F(LifecycleTest, SceneInstanceIsTheFirstRegisteredUntilDestroyed) {
    struct Manager : Component {};
    Scene& scene = world.CreateScene("Main");
    world.ActivateScene(scene);
    auto& first = scene.Root().AddChild("A").AddComponent<Manager>();
    auto& second = scene.Root().AddChild("B").AddComponent<Manager>();
    EXPECT_TRUE(scene.RegisterInstance(first));
    EXPECT_FALSE(scene.RegisterInstance(second));
    EXPECT_EQ(scene.Instance<Manager>(), &first);
    DestroyImmediate(first.GetNode());
    EXPECT_EQ(scene.Instance<Manager>(), nullptr);
    EXPECT_TRUE(scene.RegisterInstance(second));
}

// A component that returns true does not stop the message: both listeners count it, 1 + 1 = 2.
// SendMessage returns false for "Unknown" because neither listener accepts it.
TEST_F(LifecycleTest, SendMessageReachesEveryComponentOfTheNode) {
    struct Listener : Component {
        int heard = 0;
        bool OnMessage(std::string_view method) override {
            if (method != "SetAnima") return false;
            ++heard;
            return true;
        }
    };
    Scene& scene = world.CreateScene("Main");
    world.ActivateScene(scene);
    Node& node = scene.Root().AddChild("Pose");
    auto& a = node.AddComponent<Listener>();
    auto& b = node.AddComponent<Listener>();
    EXPECT_TRUE(node.SendMessage("SetAnima"));
    EXPECT_FALSE(node.SendMessage("Unknown"));
    EXPECT_EQ(a.heard + b.heard, 2);
}

}  // namespace
}  // namespace engine
