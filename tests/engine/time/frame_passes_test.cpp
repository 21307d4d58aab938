// Which components each frame pass visits: who starts when, in what order, and who drops out of
// an update pass for good.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/time/world.h"
#include "tests/engine/scene/recorder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Log;
using testing::Recorder;

constexpr double kFrame = 0.02;  // one fixed step per frame

// Only the entries of one hook, in order: "a:Start", "b:Start"...
Log Only(const Log& log, const std::string& hook) {
    Log out;
    for (const std::string& entry : log) {
        // The colon belongs to the suffix: without it, asking for "Update" would also pick up
        // "a:LateUpdate".
        if (entry.ends_with(":" + hook)) out.push_back(entry);
    }
    return out;
}

int Count(const Log& log, const std::string& entry) {
    // Compares whole entries, so the tag and the hook must both match.
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

// Runs a callback from its Start; the callback sees the world mid-pass.
struct OnStart : Component {
    explicit OnStart(std::function<void()> f) : fn(std::move(f)) {}
    std::function<void()> fn;
    void Start() override { fn(); }
};

// Runs a callback from its Update.
struct OnUpdate : Component {
    explicit OnUpdate(std::function<void()> f) : fn(std::move(f)) {}
    std::function<void()> fn;
    void Update() override { fn(); }
};

// Leaves the scene inactive, so a test can build and hold back components first; ActivateScene
// then brings Awake and OnEnable, and the first frame after it brings Start. Anything added after
// activation wakes at once.
class FramePassesTest : public ::testing::Test {
protected:
    FramePassesTest() : scene(world.CreateScene("Main")) {}

    Recorder& Add(Node& parent, const std::string& tag) {
        // Gives the recorder a node of its own under parent, so hiding or destroying that node
        // affects no other recorder.
        return parent.AddChild(tag).AddComponent<Recorder>(log, tag);
    }
    Recorder& Add(const std::string& tag) { return Add(scene.Root(), tag); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world.Step(kFrame);
    }

    Log log;  // outlives the world: components write to it while the world shuts down
    World world;
    Scene& scene;
};

// Pages are created a, b, c but shown c, b, a. OnEnable follows the showing, because it runs
// inside SetActive, while Start and Update go back to creation order.
TEST_F(FramePassesTest, StartsFollowCreationOrderNotTheOrderTheyWereShown) {
    std::vector<Node*> pages;
    for (const char* tag : {"a", "b", "c"}) {
        Node& page = scene.Root().AddChild(std::string("page-") + tag);
        page.SetActive(false);
        Add(page, tag);
        pages.push_back(&page);
    }
    world.ActivateScene(scene);
    Frames(1);
    // The scene is already active here, so d gets its OnEnable inside Add, ahead of the pages, yet
    // it starts last.
    Add("d");  // created last, visible at once
    pages[2]->SetActive(true);
    pages[1]->SetActive(true);
    pages[0]->SetActive(true);
    Frames(1);
    EXPECT_THAT(Only(log, "OnEnable"),
                ElementsAre("d:OnEnable", "c:OnEnable", "b:OnEnable", "a:OnEnable"));
    EXPECT_THAT(Only(log, "Start"), ElementsAre("a:Start", "b:Start", "c:Start", "d:Start"));
    EXPECT_THAT(Only(log, "Update"), ElementsAre("a:Update", "b:Update", "c:Update", "d:Update"));
}

// A component kept from starting, then let go: it starts once, at the next frame, and updates
// every frame after.
struct HeldCase {
    const char* name;
    std::function<void(Recorder&, Node& parent)> hold;     // while building; may wake the scene
    std::function<void(Recorder&, Node& parent)> release;  // after two frames
};

// Runs one scenario over several ways of holding a component back. hold must leave it unable to
// start and release must leave it able to, by whatever route.
class HeldStartTest : public FramePassesTest, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(HeldStartTest, StartsExactlyOnceWhenLetGo) {
    Node& parent = scene.Root().AddChild("Parent");
    Recorder& r = Add(parent, "r");
    GetParam().hold(r, parent);
    // Some cases have already activated the scene inside hold. For them this is a second
    // activation, and it must not let the held component go.
    world.ActivateScene(scene);
    Frames(2);
    EXPECT_THAT(Only(log, "Start"), IsEmpty());
    EXPECT_EQ(r.updates, 0);

    GetParam().release(r, parent);
    // Start and the first Update share a frame, so three frames give three updates.
    Frames(3);
    EXPECT_EQ(Count(log, "r:Start"), 1);
    EXPECT_EQ(r.updates, 3);
    EXPECT_EQ(r.fixedUpdates, 2) << "the first frame's fixed step comes before the Start";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, HeldStartTest,
    ::testing::Values(HeldCase{"DisabledBeforeTheSceneWoke",
                               [](Recorder& r, Node&) { r.SetEnabled(false); },
                               [](Recorder& r, Node&) { r.SetEnabled(true); }},
                      HeldCase{"DisabledAfterWaking",
                               [](Recorder& r, Node&) {
                                   // Awake and OnEnable come with the scene, the disable after.
                                   r.GetScene().GetWorld().ActivateScene(r.GetScene());
                                   r.SetEnabled(false);
                               },
                               [](Recorder& r, Node&) { r.SetEnabled(true); }},
                      HeldCase{"ParentHidden",
                               [](Recorder&, Node& parent) { parent.SetActive(false); },
                               [](Recorder&, Node& parent) { parent.SetActive(true); }},
                      HeldCase{"EnabledButParentHidden",
                               [](Recorder& r, Node& parent) {
                                   parent.SetActive(false);
                                   // Two things now hold the component, its own flag and its
                                   // hidden parent, so lifting only one of them must not start it.
                                   r.SetEnabled(false);
                               },
                               [](Recorder& r, Node& parent) {
                                   r.SetEnabled(true);  // still hidden: nothing to start yet
                                   parent.SetActive(true);
                               }},
                      HeldCase{"ToggledWhileHeld",
                               [](Recorder& r, Node&) {
                                   r.GetScene().GetWorld().ActivateScene(r.GetScene());
                                   // Each pass ends enabled with no frame run in between, so three
                                   // separate enablings come before the first Start. They must
                                   // still add up to a single Start after the release.
                                   for (int i = 0; i < 3; ++i) {
                                       r.SetEnabled(false);
                                       r.SetEnabled(true);
                                   }
                                   r.SetEnabled(false);
                               },
                               [](Recorder& r, Node&) {
                                   // The release toggles as well: it ends enabled, having been
                                   // enabled twice before the next frame.
                                   r.SetEnabled(true);
                                   r.SetEnabled(false);
                                   r.SetEnabled(true);
                               }}),
    [](const auto& param) { return std::string(param.param.name); });

// Here the component is never held over a frame. It ends enabled before the first one, so Start
// comes in that frame and both frames update it.
TEST_F(FramePassesTest, EnabledDisabledAndEnabledAgainBeforeItsFirstFrameStartsOnce) {
    Recorder& r = Add("r");
    world.ActivateScene(scene);
    r.SetEnabled(false);
    r.SetEnabled(true);
    r.SetEnabled(false);
    r.SetEnabled(true);
    Frames(2);
    EXPECT_EQ(Count(log, "r:Start"), 1);
    EXPECT_EQ(r.updates, 2);
}

TEST_F(FramePassesTest, ToggledInsideAnEarlierStartItStillStartsOnceThatFrame) {
    // Set only after the toggler is added, because the toggler must be created first for its Start
    // to run first. The lambda captures the pointer by reference and reads it when a frame runs,
    // by which time it is set.
    Recorder* later = nullptr;
    scene.Root().AddChild("Toggler").AddComponent<OnStart>([&] {
        later->SetEnabled(false);
        later->SetEnabled(true);
        later->SetEnabled(false);
        later->SetEnabled(true);
    });
    later = &Add("later");
    world.ActivateScene(scene);
    Frames(2);
    EXPECT_EQ(Count(log, "later:Start"), 1);
    EXPECT_EQ(later->updates, 2);
}

// Updates are 1 before the disable, 0 during the three disabled frames and 2 after, 3 in all.
// Enabling again resumes the passes without a second Start.
TEST_F(FramePassesTest, DisabledOneKeepsItsPlaceInTheUpdatePass) {
    Recorder& r = Add("r");
    world.ActivateScene(scene);
    Frames(1);
    r.SetEnabled(false);
    Frames(3);
    r.SetEnabled(true);
    Frames(2);
    EXPECT_EQ(r.updates, 3);
    EXPECT_EQ(Count(log, "r:LateUpdate"), 3);
    EXPECT_EQ(Count(log, "r:Start"), 1);
}

// Covers three moments of destruction: before any frame, inside the Start pass, and in the frame
// of creation. In each the component is destroyed once and never starts or updates, while kept
// runs through all three frames undisturbed.
TEST_F(FramePassesTest, DestroyedBeforeItsStartNeverStarts) {
    // Immediately, between frames.
    Recorder& gone = Add("gone");
    // Immediately, by an earlier component's Start in the same pass.
    Recorder* victim = nullptr;
    // The killer is created before victim, so its Start runs while the victim's is still pending
    // in the same pass.
    scene.Root().AddChild("Killer").AddComponent<OnStart>(
        [&] { DestroyImmediate(victim->GetNode()); });
    victim = &Add("victim");
    // Created during Update and destroyed at the end of that frame: its Start was a frame away.
    bool spawned = false;
    scene.Root().AddChild("Spawner").AddComponent<OnUpdate>([&] {
        // Spawns on the first Update only; otherwise each frame would add another brief and its
        // OnDestroy count would not be 1.
        if (spawned) return;
        spawned = true;
        Destroy(Add("brief"));
    });
    Add("kept");
    world.ActivateScene(scene);
    // Counts five components: gone, the killer, victim, the spawner and kept. Losing gone and
    // victim leaves three, and brief, added and removed within one frame, does not change the
    // result.
    const std::size_t before = world.ComponentCount();
    DestroyImmediate(gone.GetNode());
    Frames(3);
    EXPECT_THAT(Only(log, "Start"), ElementsAre("kept:Start"));
    EXPECT_THAT(Only(log, "Update"), ElementsAre("kept:Update", "kept:Update", "kept:Update"));
    EXPECT_EQ(Count(log, "gone:OnDestroy"), 1);
    EXPECT_EQ(Count(log, "victim:OnDestroy"), 1);
    EXPECT_EQ(Count(log, "brief:OnDestroy"), 1);
    EXPECT_EQ(world.ComponentCount(), before - 2);
}

// A component created in the middle of the Start pass wakes at once but does not join that pass,
// even though it comes last in creation order. It gets no Update in that frame either, since
// updates wait for the Start.
TEST_F(FramePassesTest, CreatedInsideAStartStartsOnTheNextFrame) {
    Recorder* child = nullptr;
    scene.Root().AddChild("Spawner").AddComponent<OnStart>([&] {
        child = &Add("child");
        // Logged after Add returns, so the expected list proves that the child's Awake and
        // OnEnable ran inside the call.
        log.push_back("spawned");
    });
    Add("sibling");  // created before the child, after the spawner
    world.ActivateScene(scene);
    Frames(1);
    ASSERT_NE(child, nullptr);
    EXPECT_THAT(log,
                ElementsAre("sibling:Awake", "sibling:OnEnable", "child:Awake", "child:OnEnable",
                            "spawned", "sibling:Start", "sibling:Update", "sibling:LateUpdate"));
    log.clear();
    Frames(1);
    // The child's Start comes before the sibling's Update because the Start pass finishes before
    // the Update pass begins. Within each update pass the older sibling goes first.
    EXPECT_THAT(log, ElementsAre("child:Start", "sibling:Update", "child:Update",
                                 "sibling:LateUpdate", "child:LateUpdate"));
}

// Contrast with creation inside a Start, which waits a frame: components that already exist and
// are enabled during the Start pass still start in that pass. This holds for earlier too, although
// its place in creation order has already gone by.
TEST_F(FramePassesTest, EnabledInsideAStartStartsInTheSameFrame) {
    // One created before the enabler (it waits for a later one in the pass) and one after.
    Recorder& earlier = Add("earlier");
    Node& page = scene.Root().AddChild("Page");
    Recorder* later = nullptr;
    scene.Root().AddChild("Enabler").AddComponent<OnStart>([&] {
        // Logged before the two calls, so the list shows that OnEnable runs inside them and that
        // both Starts come after the enabler's Start has returned.
        log.push_back("enabling");
        earlier.SetEnabled(true);
        page.SetActive(true);
    });
    later = &Add(page, "later");
    // Held back before activation, so both components get their Awake from it but no OnEnable.
    earlier.SetEnabled(false);
    page.SetActive(false);
    world.ActivateScene(scene);
    Frames(1);
    EXPECT_THAT(log, ElementsAre("earlier:Awake", "later:Awake", "enabling", "earlier:OnEnable",
                                 "later:OnEnable", "earlier:Start", "later:Start", "earlier:Update",
                                 "later:Update", "earlier:LateUpdate", "later:LateUpdate"));
    Frames(1);
    // The sum is taken over both frames: one Start each, both in the first frame and none repeated
    // in the second.
    EXPECT_EQ(Count(log, "earlier:Start") + Count(log, "later:Start"), 2);
    EXPECT_EQ(later->updates, 2);
}

// Counts every hook; the hooks it does not keep run the base, which drops it from that pass.
struct Hooks : Component {
    explicit Hooks(char keep) : kept(keep) {}
    char kept;  // 'u' Update, 'f' FixedUpdate, 'l' LateUpdate
    int updates = 0, fixedUpdates = 0, lateUpdates = 0;
    void Update() override {
        // Counted before the base is called, so the call that causes the drop is included: a
        // dropped hook reads 1, not 0.
        ++updates;
        if (kept != 'u') Component::Update();
    }
    void FixedUpdate() override {
        ++fixedUpdates;
        if (kept != 'f') Component::FixedUpdate();
    }
    void LateUpdate() override {
        ++lateUpdates;
        if (kept != 'l') Component::LateUpdate();
    }
};

// A kept Update or LateUpdate reads 6 after six frames. A kept FixedUpdate reads 5, because the
// first frame's fixed step comes before the Start. The two hooks left to the base read 1.
TEST_F(FramePassesTest, AHookLeftToTheBaseIsCalledOnceAndTheOthersEveryFrame) {
    Hooks& update = scene.Root().AddChild("U").AddComponent<Hooks>('u');
    Hooks& fixed = scene.Root().AddChild("F").AddComponent<Hooks>('f');
    Hooks& late = scene.Root().AddChild("L").AddComponent<Hooks>('l');
    world.ActivateScene(scene);
    Frames(6);  // six frames, five fixed steps after the Start
    const struct {
        const char* name;
        const Hooks& hooks;
        int updates, fixedUpdates, lateUpdates;
    } cases[] = {{"update", update, 6, 1, 1}, {"fixed", fixed, 1, 5, 1}, {"late", late, 1, 1, 6}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.hooks.updates, c.updates) << c.name;
        EXPECT_EQ(c.hooks.fixedUpdates, c.fixedUpdates) << c.name;
        EXPECT_EQ(c.hooks.lateUpdates, c.lateUpdates) << c.name;
    }
}

// LateUpdate runs 2 times before the disable, not at all during it and 2 times after, so it reads
// 4. Update stays at 1: enabling again does not put a dropped hook back in its pass.
TEST_F(FramePassesTest, ADroppedHookStaysDroppedAfterADisable) {
    Hooks& late = scene.Root().AddChild("L").AddComponent<Hooks>('l');
    world.ActivateScene(scene);
    Frames(2);
    late.SetEnabled(false);
    Frames(1);
    late.SetEnabled(true);
    Frames(2);
    EXPECT_EQ(late.updates, 1);
    EXPECT_EQ(late.lateUpdates, 4);
}

TEST_F(FramePassesTest, ComponentCountDropsAtTheEndOfTheFrameOfTheDestroy) {
    Recorder& a = Add("a");
    Recorder& b = Add("b");
    Add("c");
    world.ActivateScene(scene);
    Frames(1);
    ASSERT_EQ(world.ComponentCount(), 3u);

    // Called between frames, so the destroy takes effect at the end of the next one, and a still
    // gets that frame's Update.
    Destroy(a);
    EXPECT_EQ(world.ComponentCount(), 3u) << "a deferred destroy waits for the frame";
    Frames(1);
    EXPECT_EQ(world.ComponentCount(), 2u);
    EXPECT_EQ(Count(log, "a:Update"), 2) << "a ran its last frame";

    DestroyImmediate(b.GetNode());
    EXPECT_EQ(world.ComponentCount(), 2u) << "the list is swept at the end of a frame only";
    Frames(1);
    EXPECT_EQ(world.ComponentCount(), 1u);
    EXPECT_EQ(Count(log, "b:Update"), 2) << "an immediate destroy skips the coming passes";
    Frames(1);
    // Four single frames have run by now, and c was updated in each while its neighbours were
    // removed from the list.
    EXPECT_EQ(Count(log, "c:Update"), 4);
}

TEST_F(FramePassesTest, AComponentDestroyedInOneFrameIsNotVisitedInTheNext) {
    // The destroyed ones are freed at the end of their frame; the sanitizer sees any later touch.
    std::vector<Recorder*> made;
    scene.Root().AddChild("Spawner").AddComponent<OnUpdate>([&] {
        // The previous batch is marked before the new one is made. Its members still update later
        // in this frame, being younger than the spawner, and are freed at the end, so the pointers
        // have to be dropped here.
        for (Recorder* r : made)
            Destroy(r->GetNode());
        made.clear();
        for (int i = 0; i < 3; ++i)
            made.push_back(&Add("m" + std::to_string(i)));
    });
    world.ActivateScene(scene);
    Frames(5);
    // Each batch is created in one Update, starts the next frame and is destroyed at its end.
    EXPECT_EQ(Count(log, "m0:Start"), 4);
    EXPECT_EQ(Count(log, "m0:Update"), 4) << "a destroy waits for the end of the frame";
    EXPECT_EQ(Count(log, "m0:OnDestroy"), 4);
    // The spawner and the three members of the fifth batch remain.
    EXPECT_EQ(world.ComponentCount(), 4u);
}

// --- Who the update passes hold ---

TEST_F(FramePassesTest, HiddenComponentsNeverEnterAPassAndLeaveWhenHiddenAgain) {
    // The page is hidden before its rows are added, so the fifty rows are never active before the
    // first size check.
    Node& page = scene.Root().AddChild("Page");
    page.SetActive(false);
    std::vector<Recorder*> rows;
    for (int i = 0; i < 50; ++i)
        rows.push_back(&Add(page, "row" + std::to_string(i)));
    Add("shown");
    world.ActivateScene(scene);
    Frames(2);
    for (UpdatePass pass : {UpdatePass::kFixed, UpdatePass::kUpdate, UpdatePass::kLate})
        EXPECT_EQ(world.PassSize(pass), 1u) << "only the shown one";

    page.SetActive(true);
    Frames(1);
    // Fifty rows and the shown one. The rows join on becoming visible and both start and update in
    // this same frame.
    EXPECT_EQ(world.PassSize(UpdatePass::kUpdate), 51u);
    EXPECT_EQ(rows[49]->updates, 1);

    page.SetActive(false);
    Frames(1);
    EXPECT_EQ(world.PassSize(UpdatePass::kUpdate), 1u) << "swept by the end of the frame";
    EXPECT_EQ(rows[49]->updates, 1);
    page.SetActive(true);
    Frames(1);
    // One update from the first showing and one from the second; the hidden frame adds none.
    EXPECT_EQ(rows[49]->updates, 2) << "back without a second Start";
    EXPECT_EQ(Count(log, "row49:Start"), 1);
}

// Enabled again by an earlier component's Update: the pass still calls components in creation
// order, so one created after the enabler runs this frame and one created before it waits.
TEST_F(FramePassesTest, AComponentEnabledMidPassRunsThisFrameOnlyWhenItComesLater) {
    Recorder& before = Add("before");
    Recorder* after = nullptr;
    // Keeps the enabler idle in the setup frames, so that it acts once, in the frame whose log is
    // checked.
    bool enable = false;
    scene.Root().AddChild("Enabler").AddComponent<OnUpdate>([&] {
        if (!enable) return;
        enable = false;
        before.SetEnabled(true);
        after->SetEnabled(true);
    });
    after = &Add("after");
    world.ActivateScene(scene);
    Frames(1);
    before.SetEnabled(false);
    after->SetEnabled(false);
    Frames(1);
    log.clear();
    enable = true;
    Frames(1);
    EXPECT_THAT(Only(log, "Update"), ElementsAre("after:Update"));
    // LateUpdate is a separate, later pass, so before has missed only Update in this frame and is
    // back in its place ahead of after.
    EXPECT_THAT(Only(log, "LateUpdate"), ElementsAre("before:LateUpdate", "after:LateUpdate"));
    Frames(1);
    // Over four frames before misses the disabled one and the one it was enabled in, leaving 2.
    // after misses only the disabled one, leaving 3.
    EXPECT_EQ(before.updates, 2);
    EXPECT_EQ(after->updates, 3);
}

// Pauses one pass of its own from inside it, as an idle effect does.
struct Pauser : Component {
    int lateUpdates = 0, updates = 0;
    bool pauseNow = false;
    void Update() override { ++updates; }
    void LateUpdate() override {
        ++lateUpdates;
        if (pauseNow) PausePass(UpdatePass::kLate);
    }
};

// A pause touches one pass: updates read 1 + 1 + 3 = 5 while lateUpdates stops at 2. Pausing and
// being enabled are separate states, and LateUpdate needs both a resumed pass and an enabled
// component.
TEST_F(FramePassesTest, APausedPassIsNotCalledUntilResumedAndTheOthersGoOn) {
    Pauser& p = scene.Root().AddChild("P").AddComponent<Pauser>();
    world.ActivateScene(scene);
    Frames(1);
    p.pauseNow = true;
    Frames(1);
    EXPECT_EQ(world.PassSize(UpdatePass::kLate), 0u);
    Frames(3);
    EXPECT_EQ(p.lateUpdates, 2) << "the frame it paused in, then none";
    EXPECT_EQ(p.updates, 5);

    p.SetEnabled(false);
    p.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(p.lateUpdates, 2) << "enabling does not resume";

    // Cleared before resuming, or the next LateUpdate would pause the pass again.
    p.pauseNow = false;
    p.ResumePass(UpdatePass::kLate);
    p.ResumePass(UpdatePass::kLate);  // twice: still listed once
    // Read before any frame runs: resuming lists the component at once. A duplicate would show as
    // 2 here and as extra calls in the two frames below.
    EXPECT_EQ(world.PassSize(UpdatePass::kLate), 1u);
    Frames(2);
    EXPECT_EQ(p.lateUpdates, 4);

    p.SetEnabled(false);
    p.ResumePass(UpdatePass::kLate);
    Frames(1);
    EXPECT_EQ(p.lateUpdates, 4) << "resuming does not bring back a disabled component";
}

}  // namespace
}  // namespace engine
