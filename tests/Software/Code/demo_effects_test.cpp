// The demo level's debris, run in this process with the game's own handlers
// and the level's own floor controller: hit particles thrown across the
// floor settle and flag themselves settled, casings slide to rest, and the
// controller paints both into the floor surface and removes them; a
// wall-side piece placed under something solid stays while the one in the
// open is gone.
#include <gtest/gtest.h>

#include <vector>

#include "Software/Code/DemoApp.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "platform/CRand.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

namespace script = gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;
using script::Builtin;

constexpr int32_t kDemoRoom = 179;

class DemoEffects : public ::testing::Test, protected demoapp::DemoApp {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OpenDemo(folder_));
        ASSERT_EQ(app_->Init(), 1) << "every loader stage ran";
        app_->Frame();
        app_->Step();
        app_->Frame();
        platform::CSrand(3);
        GoTo(kDemoRoom);
        app_->Frame();
        app_->Step();
        app_->Frame();
        ASSERT_EQ(Current(), kDemoRoom);
    }
    void TearDown() override { Close(); }

    // One of the object, thrown from the open floor of the lower corridor.
    gml::GMLInstance* Throw(ObjectId object, double x, double direction, double speed)
    {
        gml::GMLInstance* made = script::instance_of(script::create(x, 330, object));
        if (made == nullptr) return nullptr;
        script::set(made, Builtin::direction, direction);
        script::set(made, Builtin::speed, speed);
        return made;
    }

    filetest::TempFolder folder_;
};

TEST_F(DemoEffects, HitParticlesAndCasingsSettleIntoTheFloor)
{
    ASSERT_EQ(Instances(ObjectId::objFloorDecals).size(), 1u) << "the level's floor controller";
    const double surface = script::get(Instances(ObjectId::objFloorDecals)[0], VariableId::surf);

    std::vector<gml::GMLInstance*> particles, casings;
    for (int i = 0; i < 3; ++i) {
        particles.push_back(Throw(ObjectId::objHitParticle, 96 + 24 * i, 30.0 * i, 2.5));
        particles.push_back(Throw(ObjectId::objHitSpray, 560 - 24 * i, 180 + 30.0 * i, 2.5));
        casings.push_back(Throw(ObjectId::objEjectedCasing, 120 + 40 * i, 90.0 * i, 3));
    }
    for (gml::GMLInstance* made : particles) ASSERT_NE(made, nullptr);
    for (gml::GMLInstance* made : casings) ASSERT_NE(made, nullptr);
    for (int i = 0; i < 90; ++i) {
        app_->Step();
        app_->Frame();
    }
    // Once settled (the particles' frames played, the casings at rest) the
    // floor decal controller paints them into the floor and they go.
    for (ObjectId object : {ObjectId::objHitParticle, ObjectId::objHitSpray, ObjectId::objEjectedCasing})
        EXPECT_TRUE(Instances(object).empty()) << ToIndex(object) << ": painted into the floor surface " << surface;

    // The level's walls are passable while it runs (the characters' steps
    // make them so), so a piece stays only under something solid: the patch
    // under the sight blockers' column stays, the piece in the open is gone.
    EXPECT_EQ(Instances(ObjectId::objWallShadowPatch).size(), 1u) << "the patch under the sight blockers";
    EXPECT_EQ(Instances(ObjectId::objWallEdgePiece).size(), 0u) << "the piece in the open is gone";
}

// The player's unarmed swing pose (sprite 126) has a positive sprite kind:
// pressed against a pane it breaks it. The long pane only shows its broken
// frame; the pane of the right-hand room bursts into its fragments and
// flickering puffs.
TEST_F(DemoEffects, TheChargePoseBreaksThePanesItIsPressedInto)
{
    constexpr double kChargePose = 126;
    gml::GMLInstance* player = Instances(ObjectId::objPlayerWithUseKey).at(0);
    struct Case {
        const char* name;
        ObjectId pane;
        size_t fragments;
    } cases[] = {
        {"the long pane", ObjectId::objSolidObstacleAlt, 0},
        {"the pane along y", ObjectId::objPaneVertical, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<gml::GMLInstance*> panes = Instances(c.pane);
        ASSERT_EQ(panes.size(), 1u);
        gml::GMLInstance* pane = panes[0];
        ASSERT_EQ(script::get(pane, Builtin::image_index), 0) << "intact";
        const size_t fragmentsBefore = Instances(ObjectId::objSpinningFragment).size();
        script::set(player, Builtin::x, X(pane) - 8);
        script::set(player, Builtin::y, Y(pane) + 16);
        script::set(player, Builtin::sprite_index, kChargePose);
        app_->Step();
        EXPECT_EQ(script::get(pane, Builtin::image_index), 2) << "the broken frame";
        EXPECT_EQ(Instances(ObjectId::objSpinningFragment).size() - fragmentsBefore, c.fragments);
        if (c.fragments > 0) {
            EXPECT_FALSE(Instances(ObjectId::objFlickerPuff).empty());
        }
    }
}

}  // namespace
