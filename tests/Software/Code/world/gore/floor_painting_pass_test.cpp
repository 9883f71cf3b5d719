// The painting pass of the floor decal controller: which pieces it takes,
// how each is stamped into the floor surface (at twice the room's
// resolution) and which it destroys; and the controller around it: the
// draw-only layers it makes, the rooms without decals, the surfaces after a
// room's end and after a loss, and a step that paints settled pieces away.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/world/gore/FloorDecals.h"
#include "Software/Code/world/gore/FloorPaintingPass.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/variables/BuiltinVariable.h"
#include "tests/support/worlds/PropsWorld.h"
#include "tests/support/ScriptWorld.h"

namespace qwv2 {
SubsystemTables gore_registrations();
SubsystemTables gore_shared_users_registrations();
}  // namespace qwv2

namespace {

using namespace props_test;
using qwv2::props::SpriteDraw;

constexpr double kNoPartner = -123854985.0;
constexpr double kFuchsia = 0xFF00FF;
constexpr double kGrey = 0x808080;
constexpr double kGoneSprite = kPropsSpriteCount + 10;

std::vector<SpriteDraw> g_stamps;
void Record(const SpriteDraw& stamp) { g_stamps.push_back(stamp); }

class FloorPaintingPass : public ::testing::Test, public PropsRuntime {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start({qwv2::gore_shared_users_registrations(), qwv2::gore_registrations()}));
        g_stamps.clear();
    }
    void TearDown() override { EXPECT_TRUE(Stop()); }

    static void Pass()
    {
        paint_settled_pieces(&Record);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
    static void Set(GMLInstance* i, VariableId v, double value) { script::set(i, v, value); }
    static void Set(GMLInstance* i, Builtin v, double value) { script::set(i, v, value); }
};

// One piece of each kind the pass knows, in the state that matters, and
// what one pass does to it: the stamps it gets and whether it is left.
TEST_F(FloorPaintingPass, EachPieceIsTakenOnlyInItsSettledState)
{
    struct Case {
        const char* what;
        ObjectId object;
        std::function<void(GMLInstance*)> setup;
        size_t stamps;
        bool left;
    };
    const Case cases[] = {
        {"a decal still playing (drawn 0) is neither painted nor destroyed", ObjectId::objHitDecal,
         [](GMLInstance* p) { Set(p, VariableId::drawn, 0); }, 0, true},
        {"a settled decal: its stamp and its partner over it, then gone", ObjectId::objHitDecal,
         [](GMLInstance* p) {
             Set(p, VariableId::drawn, 1);
             Set(p, Builtin::sprite_index, ToIndex(SpriteId::sprite_113));
         },
         2, false},
        {"a settled stain without a partner: its stamp only", ObjectId::objStainParent,
         [](GMLInstance* p) {
             Set(p, VariableId::drawn, 1);
             Set(p, Builtin::sprite_index, 836);
         },
         1, false},
        {"a settled stain whose sprite is gone: destroyed unpainted", ObjectId::objHitSpray,
         [](GMLInstance* p) {
             Set(p, VariableId::drawn, 1);
             Set(p, Builtin::sprite_index, kGoneSprite);
         },
         0, false},
        {"object 1178 with no sprite and drawn 1: destroyed unpainted", ObjectId::object_1178,
         [](GMLInstance* p) {
             Set(p, VariableId::drawn, 1);
             Set(p, Builtin::sprite_index, -1);
         },
         0, false},
        {"object 1178 with drawn 0 stays", ObjectId::object_1178, [](GMLInstance* p) { Set(p, VariableId::drawn, 0); },
         0, true},
        {"a trail mark, moving or not: stamped twice and gone", ObjectId::objTrailMark,
         [](GMLInstance* p) { Set(p, Builtin::speed, 3); }, 2, false},
        {"a casing at rest: stamped in its blend and gone", ObjectId::objEjectedCasing,
         [](GMLInstance* p) { Set(p, Builtin::speed, 0); }, 1, false},
        {"a fragment still sliding stays", ObjectId::objSpinningFragment,
         [](GMLInstance* p) { Set(p, Builtin::speed, 1); }, 0, true},
        {"a gore piece at rest whose wait is over: stamped and gone", ObjectId::objGorePiece,
         [](GMLInstance* p) {
             Set(p, Builtin::speed, 0);
             Set(p, VariableId::timer, 0);
         },
         1, false},
        {"falling debris landed but still settling stays", ObjectId::objFallingDebris,
         [](GMLInstance* p) {
             Set(p, Builtin::speed, 0);
             Set(p, VariableId::landed, 1);
             Set(p, VariableId::settle_count, 3);
         },
         0, true},
        {"falling debris not landed stays", ObjectId::objFallingDebris,
         [](GMLInstance* p) {
             Set(p, Builtin::speed, 0);
             Set(p, VariableId::landed, 0);
             Set(p, VariableId::settle_count, 0);
         },
         0, true},
        {"a snapshot whose sprite is gone: hidden and destroyed unpainted", ObjectId::objRoomSnapshot,
         [](GMLInstance* p) { Set(p, Builtin::sprite_index, kGoneSprite); }, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_stamps.clear();
        GMLInstance* piece = Put(c.object, 100, 60);
        ASSERT_NE(piece, nullptr);
        c.setup(piece);
        paint_settled_pieces(&Record);
        // Read while a piece the pass destroyed is only queued: the flush
        // gives its record back to the pool.
        if (c.object == ObjectId::objRoomSnapshot) {
            EXPECT_EQ(Get(piece, Builtin::visible), 0);
        }
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        EXPECT_EQ(g_stamps.size(), c.stamps);
        EXPECT_EQ(Alive(piece, c.object), c.left);
        if (c.left) gml::instance_destroy(piece);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

// A settled decal's stamp lands within a room pixel of twice its place, at
// twice its scale, in fuchsia; its partner (sprite 112 gives 121) lies
// exactly there; a sprite without a partner is given -123854985, which is
// never drawn.
TEST_F(FloorPaintingPass, ASettledDecalIsStampedAtTwiceItsPlaceWithItsPartner)
{
    GMLInstance* decal = Put(ObjectId::objHitDecal, 100, 60);
    Set(decal, Builtin::sprite_index, ToIndex(SpriteId::sprite_112));
    Set(decal, Builtin::image_xscale, 1.5);
    Set(decal, Builtin::image_angle, 30);
    Set(decal, VariableId::drawn, 1);
    GMLInstance* lone = Put(ObjectId::objHitDecal, 10, 10);
    Set(lone, Builtin::sprite_index, 836);
    Set(lone, VariableId::drawn, 1);
    Pass();
    ASSERT_EQ(g_stamps.size(), 3u) << "the decal's stamp, the lone one's stamp, the decal's partner";
    const SpriteDraw& stamp = g_stamps[0];
    EXPECT_EQ(stamp.sprite, 112);
    EXPECT_GE(stamp.x, 198);
    EXPECT_LT(stamp.x, 202);
    EXPECT_GE(stamp.y, 118);
    EXPECT_LT(stamp.y, 122);
    EXPECT_EQ(stamp.xscale, 3);
    EXPECT_EQ(stamp.yscale, 2);
    EXPECT_EQ(stamp.angle, 30);
    EXPECT_EQ(stamp.colour, kFuchsia);
    const SpriteDraw& partner = g_stamps[2];
    EXPECT_EQ(partner.sprite, 121);
    EXPECT_EQ(partner.x, 200);
    EXPECT_EQ(partner.y, 120);
    EXPECT_EQ(partner.colour, kFuchsia);
    EXPECT_EQ(Count(ObjectId::objHitDecal), 0u);
}

// Rows with a wait: a gore piece at rest with timer 3 is painted in the
// fourth pass after it stopped; moving again pauses the countdown, which
// resumes from where it was.
TEST_F(FloorPaintingPass, AGorePieceWaitsItsTimerAtRestAndPausesWhileMoving)
{
    for (ObjectId object :
         {ObjectId::objGorePiece, ObjectId::objGorePieceAlt, ObjectId::objGorePieceC, ObjectId::objSpinningDebris}) {
        SCOPED_TRACE(ToIndex(object));
        g_stamps.clear();
        GMLInstance* piece = Put(object, 50, 50);
        Set(piece, Builtin::speed, 0);
        Set(piece, VariableId::timer, 3);
        Pass();
        Pass();
        EXPECT_EQ(Get(piece, VariableId::timer), 1);
        Set(piece, Builtin::speed, 2);
        Pass();
        Pass();
        EXPECT_EQ(Get(piece, VariableId::timer), 1) << "paused while it moves";
        Set(piece, Builtin::speed, 0);
        Pass();
        ASSERT_TRUE(Alive(piece, object)) << "the third pass at rest";
        EXPECT_TRUE(g_stamps.empty());
        Pass();
        EXPECT_FALSE(Alive(piece, object)) << "painted in the fourth pass at rest";
        EXPECT_EQ(g_stamps.size(), 1u);
    }
}

// Falling debris that has landed and settled is painted at its stored spot,
// at 1.8 and in grey, not at its position.
TEST_F(FloorPaintingPass, LandedDebrisIsPaintedAtItsSpotInGrey)
{
    GMLInstance* debris = Put(ObjectId::objFallingDebris, 300, 300);
    Set(debris, Builtin::speed, 0);
    Set(debris, VariableId::landed, 1);
    Set(debris, VariableId::settle_count, 0);
    Set(debris, VariableId::spot_x, 40);
    Set(debris, VariableId::spot_y, 25);
    Pass();
    ASSERT_EQ(g_stamps.size(), 1u);
    EXPECT_EQ(g_stamps[0].x, 80);
    EXPECT_EQ(g_stamps[0].y, 50);
    EXPECT_EQ(g_stamps[0].xscale, 1.8);
    EXPECT_EQ(g_stamps[0].colour, kGrey);
    EXPECT_EQ(Count(ObjectId::objFallingDebris), 0u);
}

// With nothing to paint the pass draws nothing.
TEST_F(FloorPaintingPass, NothingListedDrawsNothing)
{
    Put(ObjectId::objEnemyCorpse, 10, 10);
    Pass();
    EXPECT_TRUE(g_stamps.empty());
    EXPECT_EQ(Count(ObjectId::objEnemyCorpse), 1u);
}

// The controller: it makes its five draw-only layers at its place in every
// room; where a room keeps no decals it is gone after its creation; after a
// room's end both surfaces read -1234, and its next step makes the floor
// surface again, empty; a step paints settled pieces away.
TEST_F(FloorPaintingPass, TheControllerMakesItsLayersAndKeepsItsFloorSurface)
{
    const ObjectId layers[] = {ObjectId::objSpeedFlashRenderer, ObjectId::objProjectileGlow,
                               ObjectId::objFlickerGlowRenderer, ObjectId::objObstacleDrawLayer,
                               ObjectId::objShotGlowLayer};
    struct Case {
        const char* what;
        RoomId room;
        bool decals;
    };
    const Case cases[] = {{"a level room", RoomId::room_179, true},
                          {"room 19", RoomId::room_19, false},
                          {"room 336", RoomId::room_336, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        worldsupport::enter_room(ToIndex(c.room));
        GMLInstance* controller = Put(ObjectId::objFloorDecals, 16, 24);
        double before = -1;
        for (ObjectId layer : layers) {
            const std::vector<GMLInstance*> made = All(layer);
            ASSERT_EQ(made.size(), 1u) << ToIndex(layer);
            EXPECT_EQ(Get(made[0], Builtin::x), 16);
            EXPECT_GT(Get(made[0], Builtin::id), before) << "made in this order";
            before = Get(made[0], Builtin::id);
            gml::instance_destroy(made[0]);
        }
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        EXPECT_EQ(Alive(controller, ObjectId::objFloorDecals), c.decals);
        if (!c.decals) continue;
        script::Value live;
        gml::surface_exists(live.out(), script::slot(controller, VariableId::surf));
        EXPECT_EQ(live.Number(), 1);
        EXPECT_EQ(Get(controller, VariableId::pulse), 0);

        objFloorDecals_RoomEnd(controller, controller);
        EXPECT_EQ(Get(controller, VariableId::surf), -1234);
        EXPECT_EQ(Get(controller, VariableId::scene_surf), -1234);

        GMLInstance* decal = Put(ObjectId::objHitDecal, 30, 30);
        Set(decal, VariableId::drawn, 1);
        GMLInstance* pending = Put(ObjectId::objHitDecal, 40, 30);
        Set(pending, VariableId::drawn, 0);
        objFloorDecals_Step(controller, controller);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        gml::surface_exists(live.out(), script::slot(controller, VariableId::surf));
        EXPECT_EQ(live.Number(), 1) << "made again after the room's end";
        EXPECT_FALSE(Alive(decal, ObjectId::objHitDecal)) << "painted into the floor";
        EXPECT_TRUE(Alive(pending, ObjectId::objHitDecal));

        // A lost floor surface is made again, empty, by the next step.
        gml::surface_free(script::slot(controller, VariableId::surf));
        objFloorDecals_Step(controller, controller);
        gml::surface_exists(live.out(), script::slot(controller, VariableId::surf));
        EXPECT_EQ(live.Number(), 1) << "made again after a loss";
        objFloorDecals_RoomEnd(controller, controller);
        gml::instance_destroy(controller);
        gml::instance_destroy(pending);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

}  // namespace
