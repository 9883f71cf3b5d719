#include "Software/Code/level/creation_code/DemoRoomBodies.h"

#include "Software/Code/level/creation_code/BodyForms.h"
#include "Software/Code/level/creation_code/SpawnRectangles.h"
#include "Software/Code/state/tables/RoomTables.h"

namespace {

using namespace qwv2::creation_code;

// The demo strip's sprite has four frames; the last one closes the strip.
constexpr double kDemoStripEndFrame = 3;

// Where the two exits of room 265 put the player in room 300: the vehicle
// near the middle, the gate lower left (both clear of the room's walls).
constexpr double kDemoVehicleArrivalX = 320, kDemoVehicleArrivalY = 180;
constexpr double kDemoGateArrivalX = 160, kDemoGateArrivalY = 280;

void demo_exit_target(GMLInstance* self, double arrivalX, double arrivalY)
{
    set_variable_value(self, VariableId::target_room, room_constant(RoomId::room_300));
    set_variable(self, VariableId::arrival_x, arrivalX);
    set_variable(self, VariableId::arrival_y, arrivalY);
}

// The light wall of room 3: seven bars from x 264 (the door gap, 288 to
// 352, in its middle), from the room's top down to the door row.
constexpr double kDemoWallLeft = 264, kDemoWallTop = 0, kDemoWallBottom = 96;

// The ambush scene's door of room 75: shut until the scene opens it, and
// turned to lie across the doorway (32 wide from its hinge at x 640).
constexpr double kDemoAmbushDoorAngle = 90;

// The demo content's mafioso with a gun (sprDemoMafioso), a sprite the
// catalogue does not name.
constexpr double kDemoMafiosoSprite = 580;

// The glint area of the spark room 38, right of and below its corner.
constexpr double kDemoGlintAreaWidth = 96, kDemoGlintAreaHeight = 48;

// The first fight's second walk-in piece: any angle but 0 walks left.
constexpr double kDemoLeftWalkInAngle = 180;

// The scenes that follow a level's results on the first act's story road,
// as its progression table names them: the dockside lot after BELOW DECK,
// the back alley after CASEFILE, the talk after COLD PRESS.
constexpr RoomId kStoryRoomsAfterTheResults[] = {RoomId::room_66, RoomId::room_243, RoomId::room_72};

bool results_go_on_into_a_story_room()
{
    const double room = global_number(GlobalSlot::continue_room);
    for (RoomId story : kStoryRoomsAfterTheResults)
        if (room == qwv2::catalogue::ToIndex(story)) return true;
    return false;
}

// The content ends the first act's levels on their last floor, through the
// exit zone, which names the scene of a later act (room 249) for the
// results to go on to. Played in order, the results of such a level go on
// to the scene its progression row names for the level's own room (held in
// target_room since the level was entered): BELOW DECK into the dockside
// lot, CASEFILE into the back alley, COLD PRESS into the talk.
bool results_go_on_by_the_levels_row()
{
    if (global_number(GlobalSlot::continue_room) != qwv2::catalogue::ToIndex(RoomId::room_249)) return false;
    const double next = level_results_way_on(global_number(GlobalSlot::target_room), room_table_mode());
    if (next < 0) return false;
    set_global(GlobalSlot::continue_room, next);
    set_global(GlobalSlot::target_room, next);
    return true;
}

}  // namespace

void icc_304_218305(GMLInstance* self, GMLInstance*)
{
    set_variable_from(self, VariableId::end_sprite, Builtin::sprite_index);
    set_variable(self, VariableId::end_frame, kDemoStripEndFrame);
}

void icc_265_165197(GMLInstance* self, GMLInstance*)
{
    demo_exit_target(self, kDemoVehicleArrivalX, kDemoVehicleArrivalY);
}

void icc_265_165198(GMLInstance* self, GMLInstance*) { demo_exit_target(self, kDemoGateArrivalX, kDemoGateArrivalY); }

void icc_3_155003(GMLInstance* self, GMLInstance*)
{
    set_variable(self, VariableId::x1, kDemoWallLeft);
    set_variable(self, VariableId::y1, kDemoWallTop);
    set_variable(self, VariableId::y2, kDemoWallBottom);
}

void icc_209_209003(GMLInstance* self, GMLInstance* other) { icc_3_155003(self, other); }

void icc_38_138010(GMLInstance* self, GMLInstance*) { set_variable(self, VariableId::stretch, 1); }

void icc_38_138012(GMLInstance* self, GMLInstance*)
{
    set_variable(self, VariableId::width, kDemoGlintAreaWidth);
    set_variable(self, VariableId::height, kDemoGlintAreaHeight);
}

// The animated decor room's two roofs, where no rain falls, for both its
// rain controllers: over the proximity doors on the left and over the
// shutter pair.
void icc_39_139024(GMLInstance* self, GMLInstance*)
{
    set_spawn_rectangles(self, 2, EdgeOrder::LeftTopRightBottom, {{16, 120, 100, 250}, {440, 540, 140, 200}});
}

// The conversation partners of the lounges 251 and 252: three parts each
// (the proximity partner of room 252 starts at part 1).
void icc_251_151901(GMLInstance* self, GMLInstance*) { set_variable(self, VariableId::part_count, 3); }
void icc_252_152901(GMLInstance* self, GMLInstance*) { set_variable(self, VariableId::part_count, 3); }

// The gunners that carry empty guns (their objects' own guns are loaded):
// the ambush room's one enemy and the demo level's two gunners nearest the
// start. The code runs before their create, which keeps a sprite that is
// not its gun choice and takes the rounds from it: the gang's unarmed
// gunner has none, and the mafioso of the demo content is no gun sprite.
void icc_75_160005(GMLInstance* self, GMLInstance*) { set_sprite(self, SpriteId::sprWeaponChooser); }
void icc_179_101222(GMLInstance* self, GMLInstance*) { set_builtin(self, Builtin::sprite_index, kDemoMafiosoSprite); }

void icc_75_160006(GMLInstance* self, GMLInstance*)
{
    set_builtin(self, Builtin::solid, 1);
    set_builtin(self, Builtin::image_angle, kDemoAmbushDoorAngle);
}
void icc_247_168203(GMLInstance* self, GMLInstance*) { set_builtin(self, Builtin::image_index, 1); }
// The room the results screen leaves to (through the unlock room when the
// level granted an item) and the room its track is chosen by: the story
// scene that follows the level, when the level's end or its progression
// row names one; else both the level select.
void icc_67_170000(GMLInstance*, GMLInstance*)
{
    if (results_go_on_into_a_story_room() || results_go_on_by_the_levels_row()) return;
    set_global_value(GlobalSlot::continue_room, room_constant(RoomId::rmContinueRoom));
    set_global_value(GlobalSlot::target_room, room_constant(RoomId::rmContinueRoom));
}

void icc_351_185010(GMLInstance* self, GMLInstance*) { set_builtin(self, Builtin::image_angle, kDemoLeftWalkInAngle); }
