// A sliding corpse breaks the intact glass panes it overlaps: the pane's
// broken frame, one of the two breaking sounds, 64 shards along the pane
// pushed the way the corpse moves, crumbs beside them; a broken pane, a pane
// out of reach and a corpse touching no obstacle are left alone.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "Software/Code/kit/gore/GlassBreak.h"
#include "tests/support/HeardSounds.h"
#include "tests/support/worlds/ShootRoom.h"
#include "platform/CRand.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/object/GMLObject.h"

namespace glasstest {
namespace {

using namespace shared_test;
using qwv2::catalogue::GlobalSlot;

// The objects and sounds the scripts know only by name, at indexes of the
// test world: the panes are children of objSolidObstacle.
constexpr int32_t kPaneVertical = 682;
constexpr int32_t kPaneHorizontal = 683;
constexpr int32_t kShard = 1157;
constexpr int32_t kCrumb = 1179;
constexpr int32_t kBreak1 = 0;
constexpr int32_t kBreak2 = 1;

class GlassBreakTest : public ShootRoom {
protected:
    void SetUp() override
    {
        ShootRoom::SetUp();
        sounds_.Load({kBreak1, kBreak2});
        qwv2::shared::NamedResources named;
        named.objGlassShard = kShard;
        named.objGlassCrumb = kCrumb;
        named.sndGlassBreak1 = kBreak1;
        named.sndGlassBreak2 = kBreak2;
        qwv2::shared::named_resources_pin(named);
    }
    void TearDown() override
    {
        sounds_.Unload();
        ShootRoom::TearDown();
    }

    // A pane 32 px long along y (8 across) or along x, its corner at (x, y).
    GMLInstance* Pane(bool vertical, double x, double y)
    {
        GMLInstance* pane = Put(vertical ? ObjectId::objPaneVertical : ObjectId::objPaneHorizontal, x, y, 1);
        script::set(pane, script::Builtin::sprite_index, kWallSprite);
        script::set(pane, script::Builtin::image_xscale, vertical ? 0.5 : 2.0);
        script::set(pane, script::Builtin::image_yscale, vertical ? 2.0 : 0.5);
        return pane;
    }
    // A corpse (16 x 16 around its point) sliding in the direction.
    GMLInstance* Corpse(double x, double y, double direction)
    {
        GMLInstance* corpse = Put(ObjectId::objEnemyCorpse, x, y);
        script::set(corpse, script::Builtin::direction, direction);
        script::set(corpse, script::Builtin::speed, 3);
        return corpse;
    }
    static void Break(GMLInstance* corpse)
    {
        gml::GMLValue result;
        corpse_break_glass(&result, corpse, corpse);
        gml::value_destroy(&result);
    }

    static std::vector<GMLInstance*> Live(int32_t object)
    {
        gml::GMLObject* found = gml::HandleRegistry::Instance()->GetObject(object);
        std::vector<GMLInstance*> out;
        if (found == nullptr) return out;
        for (GMLInstance* instance : found->instances.Items())
            if (instance && instance->core && instance->core->IsLive()) out.push_back(instance);
        return out;
    }
    static void ClearAll(int32_t object)
    {
        for (GMLInstance* instance : Live(object)) gml::instance_destroy(instance);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
    static double Get(GMLInstance* i, int32_t builtin) { return gml::value_number(i->Slot(builtin)); }
    static double Playing(int32_t sound) { return HeardSounds::Playing(sound); }
    void StopSounds() const { sounds_.StopAll(); }

    HeardSounds sounds_;
};

// How a pane lies and how the corpse crosses it.
struct PaneCase {
    const char* name;
    bool vertical;
    double paneX, paneY;
    double corpseX, corpseY, direction;
    double side;  // the sign of the shards' push across the pane
};

// Panes 32 px long with their corner at (96, 96); the corpse's point lies
// 8 px across the pane's start (its coordinate across the pane is 104).
const PaneCase kPaneCases[] = {
    {"vertical pane, corpse moving right", true, 96, 96, 100, 104, 0, 1},
    {"vertical pane, corpse moving left", true, 96, 96, 100, 104, 180, -1},
    {"vertical pane, corpse moving down-left", true, 96, 96, 100, 104, 225, -1},
    {"horizontal pane, corpse moving down", false, 96, 96, 104, 100, 270, 1},
    {"horizontal pane, corpse moving up", false, 96, 96, 104, 100, 90, -1},
    {"horizontal pane, corpse moving up-right", false, 96, 96, 104, 100, 45, -1},
};

TEST_F(GlassBreakTest, AnIntactPaneBreaksIntoSixtyFourShardsPushedAlongTheCorpsesPath)
{
    for (const PaneCase& c : kPaneCases) {
        SCOPED_TRACE(c.name);
        for (uint32_t seed : {3u, 17u}) {
            platform::CSrand(seed);
            GMLInstance* pane = Pane(c.vertical, c.paneX, c.paneY);
            GMLInstance* corpse = Corpse(c.corpseX, c.corpseY, c.direction);
            const double corpseId = Get(corpse, gml::kVarId);
            Break(corpse);

            EXPECT_EQ(Get(pane, gml::kVarImageIndex), 2.0) << "the broken frame";
            EXPECT_EQ(script::global_number(GlobalSlot::scratch_id), corpseId);
            EXPECT_EQ(Playing(kBreak1) + Playing(kBreak2), 1.0) << "one of the two sounds";
            const VariableId impact = c.vertical ? VariableId::impact_y : VariableId::impact_x;
            const double across = c.vertical ? c.corpseY : c.corpseX;
            EXPECT_EQ(Var(pane, impact), across);
            EXPECT_EQ(Var(pane, VariableId::impact_direction), c.direction);
            EXPECT_EQ(Var(pane, VariableId::loop_index), 32.0) << "64 half steps";

            std::vector<GMLInstance*> shards = Live(kShard);
            ASSERT_EQ(shards.size(), 64u);
            std::set<double> shardPlaces;
            for (size_t n = 0; n < shards.size(); ++n) {
                GMLInstance* shard = shards[n];
                const double along = 0.5 * static_cast<double>(n);
                SCOPED_TRACE("shard " + std::to_string(along));
                EXPECT_EQ(Var(shard, VariableId::loop_index), along);
                EXPECT_EQ(X(shard), c.vertical ? c.paneX + 4 : c.paneX + along);
                EXPECT_EQ(Y(shard), c.vertical ? c.paneY + along : c.paneY + 4);
                shardPlaces.insert(c.vertical ? Y(shard) : X(shard));
                EXPECT_EQ(Var(shard, impact), across);
                EXPECT_EQ(Var(shard, VariableId::impact_direction), c.direction);
                const double frame = Get(shard, gml::kVarImageIndex);
                EXPECT_GE(frame, 0.0);
                EXPECT_LT(frame, 8.0);

                // The push divisor: half the distance from the shard's own
                // point to the impact, at least 1.
                const double own = c.vertical ? Y(shard) + along : X(shard) + along;
                const double divisor = std::max(1.0, std::fabs(own - across) * 0.5);
                EXPECT_NEAR(Var(shard, VariableId::sight_distance), divisor, 1e-4);

                // Take the push back out of the motion: what is left is the
                // throw across the pane, and nothing along it.
                const double push = 2 / divisor;
                const double h = Get(shard, gml::kVarHSpeed) - gml::lengthdir_x(push, c.direction);
                const double v = Get(shard, gml::kVarVSpeed) - gml::lengthdir_y(push, c.direction);
                const double thrown = c.vertical ? h : v;
                EXPECT_NEAR(c.vertical ? v : h, 0.0, 1e-4) << "the other speed stays as it was";
                if (n % 2 == 1) {
                    EXPECT_GE(thrown * c.side, 1.0 - 1e-4);
                    EXPECT_LT(thrown * c.side, 4.0 + 1e-4);
                } else {
                    const double wave = gml::lengthdir_y(1, along * 0.71 + (c.vertical ? -45 : 45)) * c.side;
                    EXPECT_GE((thrown - wave) * c.side, 0.5 - 1e-4);
                    EXPECT_LT((thrown - wave) * c.side, 1.5 + 1e-4);
                }
            }

            std::vector<GMLInstance*> crumbs = Live(kCrumb);
            EXPECT_GT(crumbs.size(), 8u) << "crumbs come on an even chance";
            EXPECT_LT(crumbs.size(), 56u);
            for (GMLInstance* crumb : crumbs) {
                const double offset = c.vertical ? 2 : 4;
                EXPECT_EQ(c.vertical ? X(crumb) : Y(crumb), (c.vertical ? c.paneX : c.paneY) + offset);
                EXPECT_EQ(shardPlaces.count(c.vertical ? Y(crumb) : X(crumb)), 1u) << "beside a shard";
                const double speed = Get(crumb, c.vertical ? gml::kVarHSpeed : gml::kVarVSpeed);
                EXPECT_GE(speed, -1.0);
                EXPECT_LT(speed, 1.0);
                EXPECT_EQ(Get(crumb, c.vertical ? gml::kVarVSpeed : gml::kVarHSpeed), 0.0);
            }
            EXPECT_EQ(Var(pane, VariableId::new_instance),
                      crumbs.empty() || Get(crumbs.back(), gml::kVarId) < Get(shards.back(), gml::kVarId)
                          ? Get(shards.back(), gml::kVarId)
                          : Get(crumbs.back(), gml::kVarId))
                << "the last made";

            StopSounds();
            ClearAll(kShard);
            ClearAll(kCrumb);
            ClearAll(object_index(ObjectId::objEnemyCorpse));
            ClearAll(object_index(ObjectId::objSolidObstacle));
        }
    }
}

TEST_F(GlassBreakTest, BothSoundsAreChosenOverManyBreaks)
{
    // One stream over the breaks: the first draw after seeding the C
    // generator with a small seed is always small.
    platform::CSrand(5);
    std::set<int32_t> heard;
    for (int breaks = 0; breaks < 16; ++breaks) {
        Pane(true, 96, 96);
        Break(Corpse(100, 104, 0));
        for (int32_t sound : {kBreak1, kBreak2})
            if (Playing(sound) == 1.0) heard.insert(sound);
        StopSounds();
        ClearAll(kShard);
        ClearAll(kCrumb);
        ClearAll(object_index(ObjectId::objEnemyCorpse));
        ClearAll(object_index(ObjectId::objSolidObstacle));
    }
    EXPECT_EQ(heard, (std::set<int32_t>{kBreak1, kBreak2}));
}

TEST_F(GlassBreakTest, OnlyIntactPanesTheCorpseOverlapsBreak)
{
    struct LeftCase {
        const char* name;
        double brokenFrame;  // the touched pane's frame before the call
        double corpseX;      // the corpse's x (the touched pane spans 96-104)
        bool scratchSet;     // whether global.scratch_id names the corpse
        size_t shards;
    };
    const LeftCase cases[] = {
        {"an intact pane is broken, the far pane is not", 0, 100, true, 64},
        {"a broken pane is left alone", 2, 100, true, 0},
        {"a corpse touching no obstacle does nothing", 0, 160, false, 0},
    };
    for (const LeftCase& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* touched = Pane(true, 96, 96);
        script::set(touched, script::Builtin::image_index, c.brokenFrame);
        GMLInstance* far = Pane(false, 300, 300);
        GMLInstance* corpse = Corpse(c.corpseX, 104, 0);
        script::set_global(GlobalSlot::scratch_id, -4);
        Break(corpse);
        EXPECT_EQ(script::global_number(GlobalSlot::scratch_id), c.scratchSet ? Get(corpse, gml::kVarId) : -4.0);
        EXPECT_EQ(Get(touched, gml::kVarImageIndex), c.shards ? 2.0 : c.brokenFrame);
        EXPECT_EQ(Get(far, gml::kVarImageIndex), 0.0) << "a pane out of reach stays intact";
        EXPECT_EQ(Var(far, VariableId::loop_index), 0.0);
        EXPECT_EQ(Live(kShard).size(), c.shards);
        EXPECT_EQ(Playing(kBreak1) + Playing(kBreak2), c.shards ? 1.0 : 0.0);
        EXPECT_TRUE(c.shards > 0 || Live(kCrumb).empty());
        StopSounds();
        ClearAll(kShard);
        ClearAll(kCrumb);
        ClearAll(object_index(ObjectId::objEnemyCorpse));
        ClearAll(object_index(ObjectId::objSolidObstacle));
    }
}

}  // namespace
}  // namespace glasstest
