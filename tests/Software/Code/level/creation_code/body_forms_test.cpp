// The statement forms of creation-code bodies on a small world: the setters
// and hooks the assignments run, user variables and their elements, other
// instances read through the guarded path, the exact tests, and the one
// loop, which stretches an exit until it meets a wall and never runs away.
#include <gtest/gtest.h>

#include "Software/Code/base/ResourceConstants.h"
#include "Software/Code/level/creation_code/BodyForms.h"
#include "Software/Code/level/creation_code/BodyShapes.h"
#include "tests/support/LevelRoom.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/collision/CollisionManager.h"

namespace choicetest {
namespace {

namespace cc = qwv2::creation_code;
using B = gml::script::Builtin;

// Fixture for calling the forms directly on instances in a small collision world. Options fixes
// the shapes, SetUp prepares the grid and the resource constants after the base has set up, and
// Block places an instance with a known box. Results are read back through the script getters, the
// instance's core fields or its user variables, so a form is judged by the state it leaves.
class BodyForms : public LevelRoom {
protected:
    // Every object collides; sprite 1 is 8 x 8 with its origin at the top
    // left, sprite 2 a single pixel.
    gml::HeadlessOptions Options() override
    {
        gml::HeadlessOptions options = LevelRoom::Options();
        options.tables = [](gml::ResourceDatabase& data) {
            std::vector<gml::ObjectRecord> objects = game_objects();
            for (gml::ObjectRecord& record : objects) record.collision = 1;
            data.SetObjects(objects);
            // The whole table is filled with 8 x 8 boxes first and entry 2 is then overwritten, so
            // an object's sprite has a shape whichever index it uses, apart from 2 and -1.
            std::vector<gml::SpriteSize> sprites(static_cast<size_t>(qwv2::catalogue::kSpriteIdCount), {1, 8, 8});
            sprites[2] = {1, 1, 1};  // a box of one pixel at the origin: it does not grow with its scale
            data.SetSprites(sprites);
        };
        return options;
    }

    void SetUp() override
    {
        LevelRoom::SetUp();
        // The grid extends 64 pixels beyond the room on both axes.
        gml::CollisionManager::Instance()->SetupGrid(static_cast<int32_t>(kRoomWidth) + 64,
                                                     static_cast<int32_t>(kRoomHeight) + 64, 32, 32);
        // The general binding comes first and the rooms are then set one by one. A test that
        // resolves a further room constant needs that room in the list below: the target 149
        // expected of the exit test is the value bound here for rmFlashBackdrop.
        for (ResourceKind kind : {ResourceKind::Sprite, ResourceKind::Object, ResourceKind::Room})
            bind_resource_constants(kind);
        // The world has no room records: the rooms named here are bound by hand.
        for (RoomId room : {RoomId::room_139, RoomId::room_140, RoomId::rmFlashBackdrop})
            gml::value_set_real(resource_constant(ResourceKind::Room, ToIndex(room)), ToIndex(room));
    }

    // An exit of 8 x 8 pixels at (x, y), or a wall (solid).
    static gml::GMLInstance* Block(ObjectId object, double x, double y, bool solid)
    {
        // Sprite and solidity are both set explicitly, so the box and the blocking don't depend on
        // what the object's record holds.
        gml::GMLInstance* block = Create(object, x, y);
        gml::script::set(block, B::sprite_index, 1);
        gml::script::set(block, B::solid, solid ? 1 : 0);
        return block;
    }
    static double Get(gml::GMLInstance* instance, B variable) { return gml::script::get(instance, variable); }
};

TEST_F(BodyForms, AssignmentsRunTheirSettersAndHooks)
{
    gml::GMLInstance* prop = Block(ObjectId::objLevelExitTrigger, 300, 300, false);
    // A reduced angle would read 180. Direction, below, is the contrast: 450 wraps to 450 - 360 =
    // 90.
    cc::set_builtin(prop, B::image_angle, -180);
    EXPECT_EQ(Get(prop, B::image_angle), -180) << "no reduction to 0-360";
    EXPECT_EQ(prop->core->imageAngle, -180);
    cc::set_builtin(prop, B::direction, 450);
    EXPECT_EQ(Get(prop, B::direction), 90);
    cc::set_builtin(prop, B::solid, 1);
    EXPECT_EQ(prop->core->solid, 1);
    // The addition starts from the default scale of 1, hence 1.25. The core field is checked
    // beside the getter because both must show the new value.
    cc::add_to_builtin(prop, B::image_yscale, 0.25);
    EXPECT_EQ(Get(prop, B::image_yscale), 1.25);
    EXPECT_EQ(prop->core->imageYScale, 1.25);
    cc::set_depth(prop, 2.7);
    EXPECT_EQ(prop->core->depth, 2) << "depth is truncated";
}

TEST_F(BodyForms, UserVariablesTakeElementZeroAndGrowIntoArrays)
{
    gml::GMLInstance* exit = Block(ObjectId::objLevelExitTrigger, 300, 300, false);
    cc::set_variable(exit, VariableId::target_room, 12);
    EXPECT_EQ(VariableNumber(exit, VariableId::target_room), 12);
    // Nothing has been assigned to this variable yet: writing elements 0 and 1 has to make the
    // array itself.
    cc::set_element(exit, VariableId::spawn_block_left, 0, 5);
    cc::set_element(exit, VariableId::spawn_block_left, 1, 6);
    gml::GMLValue* list = Variable(exit, VariableId::spawn_block_left);
    // Fatal on purpose, since the element reads below only make sense on an array.
    ASSERT_EQ(gml::value_tag(list), gml::ValueTag::Array);
    EXPECT_EQ(gml::value_number(gml::value_element(list, 0)), 5);
    EXPECT_EQ(gml::value_number(gml::value_element(list, 1)), 6);
    cc::set_variable_from(exit, VariableId::rect_left, B::x);
    EXPECT_EQ(VariableNumber(exit, VariableId::rect_left), 300);
}

TEST_F(BodyForms, AnObjectWithoutAnInstanceReadsZeroAndTakesNoWrite)
{
    // The first half depends on there being no instance, so it must stay ahead of the Create that
    // makes the target.
    ASSERT_TRUE(Instances(ObjectId::objExitGuardSetPropC).empty());
    EXPECT_EQ(cc::object_x(ObjectId::objExitGuardSetPropC), 0);
    EXPECT_EQ(cc::object_y(ObjectId::objExitGuardSetPropC), 0);
    cc::set_variable_of(ObjectId::objExitGuardSetPropC, VariableId::control_enabled, 1);
    gml::GMLInstance* marker = Create(ObjectId::objExitMarker, 10, 10);
    // The missing target reads as (0, 0), so the marker at (10, 10) turns up and left to the
    // room's origin, 135 degrees, instead of keeping its angle.
    cc::marker_body<ObjectId::objExitGuardSetPropC>(marker, marker);
    EXPECT_EQ(Get(marker, B::image_angle), gml::point_direction(10, 10, 0, 0));

    gml::GMLInstance* target = Create(ObjectId::objExitGuardSetPropC, 110, 10);
    // The target shares the marker's y of 10, which gives angle 0; the marker held 135 before, so
    // the 0 shows it was aimed again. The second template argument ends up in image_index.
    cc::marker_body<ObjectId::objExitGuardSetPropC, 3>(marker, marker);
    EXPECT_EQ(Get(marker, B::image_angle), 0) << "towards the first instance, due east";
    EXPECT_EQ(Get(marker, B::image_index), 3);
    cc::set_variable_of(ObjectId::objExitGuardSetPropC, VariableId::control_enabled, 1);
    EXPECT_EQ(VariableNumber(target, VariableId::control_enabled), 1);
}

TEST_F(BodyForms, TheModeTestsAreExact)
{
    // 0.5 and -1 must match neither mode: a test that rounded, truncated or took any nonzero value
    // as true would fail on one of them.
    for (double mode : {0.0, 1.0, 2.0, 0.5, -1.0}) {
        SetGlobal(GlobalSlot::hard_mode, mode);
        EXPECT_EQ(cc::mode_is(0), mode == 0) << mode;
        EXPECT_EQ(cc::mode_is(1), mode == 1) << mode;
    }
    EnterRoom(RoomId::room_139);
    EXPECT_TRUE(cc::room_is(RoomId::room_139));
    EXPECT_FALSE(cc::room_is(RoomId::room_140));
}

TEST_F(BodyForms, TheStretchLoopEndsAtTheFirstSolidMet)
{
    // The exit's mask spans rows 0 to 7 from y = 100; the wall's top is at
    // 120. Moved 2 pixels down, the box's last row is 102.5 + 7 x scale
    // truncated, so the first scale that reaches row 120 is 2.5 (2.25 ends
    // at row 118).
    gml::GMLInstance* exit = Block(ObjectId::objLevelExitTrigger, 100, 100, false);
    Block(ObjectId::objWall, 100, 120, true);
    cc::stretch_until_solid(exit, exit, 0, 2);
    EXPECT_EQ(Get(exit, B::image_yscale), 2.5);
    EXPECT_EQ(Get(exit, B::image_xscale), 1) << "only the probe's axis";
    EXPECT_EQ(Get(exit, B::y), 100) << "the exit never moves";

    // At scale 1 the probe's last row is 114.5 + 7 = 121.5, already past the wall's top at 120, so
    // no stretching step is kept.
    gml::GMLInstance* against = Block(ObjectId::objLevelExitTrigger, 100, 112, false);
    cc::stretch_until_solid(against, against, 0, 2);
    EXPECT_EQ(Get(against, B::image_yscale), 1) << "a wall met at once leaves the scale as placed";

    // At 1.25 the last column is 202.5 + 8.75 = 211.25, one short of the wall at 212; at 1.5 it is
    // 213. The wall shares the exit's y, so the boxes meet on the x axis alone.
    gml::GMLInstance* sideways = Block(ObjectId::objLevelExitTrigger, 200, 100, false);
    Block(ObjectId::objWall, 212, 100, true);
    cc::stretch_until_solid(sideways, sideways, 2, 0);
    EXPECT_EQ(Get(sideways, B::image_xscale), 1.5) << "the last column 202.5 + 7 x 1.5 reaches 212";
}

TEST_F(BodyForms, TheStretchLoopEndsWithoutAShapeOrAWall)
{
    gml::GMLInstance* shapeless = Create(ObjectId::objLevelExitTrigger, 100, 100);
    gml::script::set(shapeless, B::sprite_index, -1);
    // A placed scale other than 1 tells "left as placed" apart from "reset to 1"; the 0.75 below
    // serves the same purpose.
    gml::script::set(shapeless, B::image_yscale, 1.5);
    cc::stretch_until_solid(shapeless, shapeless, 0, -2);
    EXPECT_EQ(Get(shapeless, B::image_yscale), 1.5) << "no shape: place_free answers 1 for ever";

    gml::GMLInstance* open = Block(ObjectId::objLevelExitTrigger, 100, 100, false);
    gml::script::set(open, B::image_xscale, 0.75);
    cc::stretch_until_solid(open, open, 4, 0);
    EXPECT_EQ(Get(open, B::image_xscale), 0.75) << "no wall in the room: back to the placed scale";
    // Reuses the exit of the horizontal run, which works because that run put its x scale back.
    cc::stretch_until_solid(open, open, 0, -4);
    EXPECT_EQ(Get(open, B::image_yscale), 1);

    gml::GMLInstance* point = Block(ObjectId::objLevelExitTrigger, 300, 300, false);
    // Replaces the 8 x 8 sprite Block gave it with the one-pixel entry of the fixture's table.
    gml::script::set(point, B::sprite_index, 2);
    cc::stretch_until_solid(point, point, 0, 2);
    EXPECT_EQ(Get(point, B::image_yscale), 1) << "a box that never outgrows the room: the count of passes ends it";
}

TEST_F(BodyForms, ExitsWriteTheirVariablesInTheRoomTheyAreIn)
{
    // The entry offsets are computed from this width of 960: -960 + 40 = -920 here, and 960 - 40 =
    // 920 below. A fixed offset ignores it.
    worldsupport::set_room_globals(960, 640);
    gml::GMLInstance* exit = Block(ObjectId::objLevelExitTrigger, 100, 100, false);
    // moveDy is left out, and the check below expects move_dy to read 0.
    cc::run_exit(
        exit, exit,
        {.target = cc::fixed_target(RoomId::rmFlashBackdrop), .moveDx = 2, .entryX = cc::minus_width_plus(40)});
    EXPECT_EQ(VariableNumber(exit, VariableId::target_room), 149);
    EXPECT_EQ(VariableNumber(exit, VariableId::move_dx), 2);
    EXPECT_EQ(VariableNumber(exit, VariableId::move_dy), 0);
    EXPECT_EQ(VariableNumber(exit, VariableId::entry_offset_x), -920);
    EXPECT_EQ(cc::entry_offset_value(cc::width_plus(-40)), 920);
    EXPECT_EQ(cc::entry_offset_value(cc::minus_width_plus(0)), -960);
    EXPECT_EQ(cc::entry_offset_value(cc::fixed(256)), 256);
}

}  // namespace
}  // namespace choicetest
