#include "Software/Code/level/creation_code/FloorExitBodies.h"

#include "Software/Code/level/creation_code/BodyShapes.h"
#include "Software/Code/state/tables/RoomTables.h"

using namespace qwv2::creation_code;
using gml::GMLInstance;
using enum qwv2::catalogue::RoomId;

namespace {

// The strip's height in cells of its 16-pixel mask.
constexpr double kStairCells = 3;
// A floor's width: what the walk-out across an edge is shifted by.
constexpr double kFloorWidth = 960;
// The room a strip that leads nowhere names: none.
constexpr double kNoRoom = -1;

// On to the next floor through the right edge, arriving at the left.
template <ExitTarget To>
void stair_on(GMLInstance* self, GMLInstance* other)
{
    exit_body<ExitRow{.target = To, .moveDx = 2, .entryX = fixed(-kFloorWidth)}>(self, other);
    set_builtin(self, Builtin::image_yscale, kStairCells);
}

// Back to the floor before through the left edge, arriving at its right.
template <ExitTarget To>
void stair_back(GMLInstance* self, GMLInstance* other)
{
    exit_body<ExitRow{.target = To, .moveDx = -2, .entryX = fixed(kFloorWidth)}>(self, other);
    set_builtin(self, Builtin::image_yscale, kStairCells);
}

// A story room's gate at its right edge (x 624, three cells tall) into
// the next room of the story road, the player arriving at (x + DX, y + DY)
// on that room's open floor (whole pixels: template arguments of floating
// type do not compile with every compiler).
template <ExitTarget To, int DX, int DY>
void gate_on(GMLInstance* self, GMLInstance* other)
{
    exit_body<ExitRow{.target = To, .moveDx = 2, .entryX = fixed(DX), .entryY = DY}>(self, other);
    set_builtin(self, Builtin::image_yscale, kStairCells);
}

// A story room's gate on the story road: as gate_on, but into the room the
// progression row of the story room returns (the scene card), which then
// goes on to the row's next room; the row stores that room and the texts
// the card shows. Without a row (no mode chosen) the gate leads straight
// to Fallback.
template <qwv2::catalogue::RoomId Fallback, int DX, int DY>
void gate_on_by_the_row(GMLInstance* self, GMLInstance* other)
{
    gate_on<fixed_target(Fallback), DX, DY>(self, other);
    gml::script::Value next;
    room_scene_title(next.out(), self, other);
    if (gml::value_tag(next.get()) == gml::ValueTag::Real) set_variable(self, VariableId::target_room, next.Number());
}

// A story room's gate whose row returns a room in between that goes on by
// what the row stores (the tape transition): the gate leads into the room
// the row returns, found without running the row, which the gate runs only
// as the player leaves through it. Without a row it leads straight to
// Fallback.
template <qwv2::catalogue::RoomId Fallback, int DX, int DY>
void gate_on_the_rows_way(GMLInstance* self, GMLInstance* other)
{
    gate_on<fixed_target(Fallback), DX, DY>(self, other);
    const double through = scene_row_returns(gml::script::current_room(), room_table_mode());
    if (through >= 0) set_variable(self, VariableId::target_room, through);
}

}  // namespace

void icc_11_111901(GMLInstance* s, GMLInstance* o) { stair_on<fixed_target(room_12)>(s, o); }
void icc_12_112901(GMLInstance* s, GMLInstance* o) { stair_back<fixed_target(rmFirstLevelRoom)>(s, o); }
void icc_311_131901(GMLInstance* s, GMLInstance* o) { stair_on<fixed_target(room_312)>(s, o); }
void icc_312_132901(GMLInstance* s, GMLInstance* o) { stair_back<fixed_target(room_311)>(s, o); }
void icc_76_176901(GMLInstance* s, GMLInstance* o) { stair_on<fixed_target(room_74)>(s, o); }
void icc_74_174901(GMLInstance* s, GMLInstance* o) { stair_back<fixed_target(room_76)>(s, o); }
void icc_318_118901(GMLInstance* s, GMLInstance* o) { stair_on<fixed_target(room_319)>(s, o); }
void icc_319_179901(GMLInstance* s, GMLInstance* o) { stair_back<fixed_target(room_318)>(s, o); }
void icc_243_143901(GMLInstance* s, GMLInstance* o) { gate_on_the_rows_way<room_65, -584, 0>(s, o); }
void icc_68_168901(GMLInstance* s, GMLInstance* o) { gate_on_by_the_row<room_69, -568, -264>(s, o); }
void icc_61_161901(GMLInstance* s, GMLInstance* o) { stair_on<fixed_target(room_64)>(s, o); }
void icc_64_164901(GMLInstance* s, GMLInstance* o) { stair_back<fixed_target(room_61)>(s, o); }
void icc_111_141902(GMLInstance* s, GMLInstance*) { set_variable(s, VariableId::target_room, kNoRoom); }
