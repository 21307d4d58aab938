// The tenants' templates as the scene registers them: every figure and pose set is wired, the
// poses stand in the order the pose routine counts on, on their pieces of furniture.

#include "engine/scene/templates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/animator.h"
#include "game/core/wiring.h"
#include "game/scenes/room_layout.h"
#include "game/scenes/tenant_templates.h"
#include "game/tenants/animation_set.h"
#include "game/tenants/tenant_names.h"
#include "tests/game/tenants/tenant_scene.h"

namespace game {
namespace {

using testing_support::Harness;
using testing_tenants::Hours;
using testing_tenants::StoreTower;
using testing_tenants::TenantScene;

struct PoseOrder {
    const char* name;
    AnimaType type;
    FurnitureTypes stands;  // the piece it stands on; Bed for the free-standing poses (unused)
    bool onFurniture;
};

// The three standing poses, the two toilet poses, the furniture, then "sleep".
const PoseOrder kPoses[] = {
    {"stand0", AnimaType::Stand, FurnitureTypes::Bed, false},
    {"stand1", AnimaType::Stand, FurnitureTypes::Bed, false},
    {"stand2", AnimaType::Stand, FurnitureTypes::Bed, false},
    {"toilet", AnimaType::Toilet, FurnitureTypes::Toilet, true},
    {"toilet2", AnimaType::Toilet, FurnitureTypes::Toilet, true},
    {"bed", AnimaType::Bed, FurnitureTypes::Bed, true},
    {"sit", AnimaType::Table, FurnitureTypes::Table, true},
    {"bathroom", AnimaType::BathRoom, FurnitureTypes::Bath, true},
    {"kitchen", AnimaType::Kitchen, FurnitureTypes::Kitchen, true},
    {"deco", AnimaType::Decorate, FurnitureTypes::Deco, true},
};

TEST(TenantTemplatesTest, EveryLookHasAWiredFigureAndItsPosesInTheRoutinesOrder) {
    Harness harness;
    StoreTower(harness, {}, Hours(12));
    TenantScene s(harness);
    engine::TemplateLibrary& templates = *harness.World().GetServices().templates;
    engine::Node& shelf = s.Scene().Root().AddChild("Shelf");
    for (int look = 0; look < 16; ++look) {
        SCOPED_TRACE("look " + std::to_string(look));
        engine::Node* figure = templates.Instantiate(s.Hub().dataManager.allTenant[look], shelf);
        ASSERT_NE(figure, nullptr);
        EXPECT_NO_THROW(CheckWiring(*figure));
        EXPECT_EQ(figure->Child(figure->ChildCount() - 1)->Name(), "Canvas");
        engine::Node* poses = templates.Instantiate(PoseSetTemplate(look), shelf);
        ASSERT_NE(poses, nullptr);
        ASSERT_EQ(poses->ChildCount(), static_cast<int>(std::size(kPoses)) + 1);
        for (std::size_t i = 0; i < std::size(kPoses); ++i) {
            const engine::Node& pose = *poses->Child(static_cast<int>(i));
            EXPECT_EQ(pose.Name(), kPoses[i].name);
            EXPECT_EQ(pose.GetComponent<AnimationSet>()->animaType, kPoses[i].type);
            EXPECT_NE(pose.Find("switch"), nullptr);
            if (kPoses[i].onFurniture) {
                EXPECT_EQ(pose.LocalPosition(),
                          layout::kFurnitureSlots[static_cast<int>(kPoses[i].stands)])
                    << pose.Name();
            }
        }
        const engine::Node& sleep = *poses->Child(poses->ChildCount() - 1);
        EXPECT_EQ(sleep.Name(), "sleep");
        EXPECT_EQ(sleep.LocalPosition(), layout::kFurnitureSlots[0]);
    }
    engine::Node* entry = templates.Instantiate(tenant_names::kOpinionEntryTemplate, shelf);
    ASSERT_NE(entry, nullptr);
    EXPECT_NO_THROW(CheckWiring(*entry));
    EXPECT_NE(templates.Instantiate(kMoneyFlyTemplate, shelf), nullptr);
}

// An animator takes parameters while its node is shown.
engine::Animator& Shown(engine::Node& node) {
    node.SetActive(true);
    return *node.GetComponent<engine::Animator>();
}

// The logic sets these parameters by the shared names; an animator without one would ignore
// it silently.
TEST(TenantTemplatesTest, TheAnimatorsKnowEveryParameterTheLogicSets) {
    namespace names = tenant_names;
    Harness harness;
    StoreTower(harness, {}, Hours(12));
    TenantScene s(harness);
    engine::TemplateLibrary& templates = *harness.World().GetServices().templates;
    engine::Node& shelf = s.Scene().Root().AddChild("Shelf");
    const HumanManager& walker = *templates.Instantiate(s.Hub().dataManager.allTenant[0], shelf)
                                      ->GetComponent<HumanManager>();
    ASSERT_EQ(&walker.anima->GetNode(), walker.walkBack.Get());
    EXPECT_TRUE(Shown(*walker.walkBack).SetInteger(names::kWalkState, names::kAtCounter));
    EXPECT_TRUE(Shown(*walker.walkBack).SetTrigger(names::kAccept));
    EXPECT_TRUE(Shown(*walker.clean).SetInteger(names::kWalkState, names::kCleaning));
    engine::Node& poses = *templates.Instantiate(PoseSetTemplate(0), shelf);
    for (int stand = 0; stand < 3; ++stand)
        EXPECT_TRUE(Shown(*poses.Child(stand)).SetInteger(names::kEventStand, 1)) << stand;
    EXPECT_TRUE(Shown(poses.Require(names::kSleepPose)).SetInteger(names::kSleep, 1));
    for (const auto* waiters : {&s.Hub().waiterAniCafe, &s.Hub().waiterAniDining}) {
        ASSERT_FALSE(waiters->empty());
        // The waiters start with their building; their controllers must know both names.
        const engine::AnimatorController& waiter = *waiters->front()->Controller();
        EXPECT_GE(waiter.ParameterIndex(names::kWait), 0);
        EXPECT_GE(waiter.ParameterIndex(names::kTrade), 0);
    }
}

}  // namespace
}  // namespace game
