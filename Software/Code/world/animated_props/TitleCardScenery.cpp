/*
 * Runs the scenery of a card that appears in two rooms: a skyline that recolours itself as it
 * draws, ground tiles that scroll and wrap, and sparks of random pace and width. Wide and narrow
 * tiles share one create and one step and differ only in the TileRow passed in. The current room
 * decides the direction of travel, and in any other room the tiles get no speed and no wrap. The
 * skyline keeps its colour clock in wave_phase, which its create seeds and its draw moves on.
 */
#include "Software/Code/world/animated_props/TitleCardScenery.h"

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/BuiltinVariable.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;

constexpr int32_t kCardRoom = 5;
constexpr int32_t kTransitionRoom = 182;

// Hands over the instance's own slot, as the draw calls take pointers to values; nothing is
// converted to a number on the way.
const gml::GMLValue* own(gml::GMLInstance* self, int32_t builtin) { return self->Slot(builtin); }

// Turns a phase in degrees into a merge share from 0 to 1: phase 0 gives 1, 90 gives 0.5 and 180
// gives 0.
double scenery_wave(double phase) { return 0.5 * cosd(phase) + 0.5; }

// A tile row's travel: the speed in room 5 and in room 182, and the width
// it wraps by.
struct TileRow {
    // Speeds are in pixels per step, and a negative one goes left. The signs must fit the edge
    // that tile_step tests for the same room.
    double cardSpeed;
    double transitionSpeed;
    double wrap;
};
constexpr TileRow kWideRow = {-7, 5, 240};
constexpr TileRow kNarrowRow = {-7.5, 5.35, 120};

// With the animation stopped, the random index gives each tile one lasting picture, so that a row
// does not look uniform.
void tile_create(gml::GMLInstance* self, const TileRow& row)
{
    if (current_room() == kCardRoom) set(self, Builtin::hspeed, row.cardSpeed);
    if (current_room() == kTransitionRoom) set(self, Builtin::hspeed, row.transitionSpeed);
    set(self, Builtin::image_speed, 0);
    set(self, Builtin::image_index, gml::random_real(100));
    set(self, VariableId::wave_phase, 0);
}

void tile_step(gml::GMLInstance* self, const TileRow& row)
{
    const double width = gml::value_number(&gml::room_width_global());
    const double x = get(self, Builtin::x);
    // The tile is moved by a fixed distance, not to a fixed place, so its overshoot is kept and
    // the gaps in the row stay equal. In a room 640 wide, a wide tile at -243 goes to -243 + 640 +
    // 240 = 637.
    if (current_room() == kCardRoom && x <= -row.wrap) set(self, Builtin::x, x + width + row.wrap);
    // The mirror case: in a room 640 wide, a wide tile at 645 goes to 645 - 880 = -235.
    if (current_room() == kTransitionRoom && x >= width) set(self, Builtin::x, x - (width + row.wrap));
    set(self, VariableId::wave_phase, get(self, VariableId::wave_phase) + 4);
}

// Paints the top left 160 by 64 region of one frame with a colour for each corner, in the order
// top left, top right, bottom right, bottom left.
void skyline_overlay(gml::GMLInstance* self, double frame, const double (&colours)[4])
{
    gml::draw_sprite_general(own(self, gml::kVarSpriteIndex), Value(frame), Value(0), Value(0), Value(160), Value(64),
                             own(self, gml::kVarX), own(self, gml::kVarY), own(self, gml::kVarImageXScale),
                             own(self, gml::kVarImageYScale), own(self, gml::kVarImageAngle), Value(colours[0]),
                             Value(colours[1]), Value(colours[2]), Value(colours[3]), own(self, gml::kVarImageAlpha));
}

}  // namespace

// The random start keeps several skylines from changing colour in step.
void title_skyline_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::wave_phase, gml::random_real(1000));
}

void title_skyline_draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double v = get(self, VariableId::wave_phase);
    // Different rates and the offset of 110 degrees keep the four corners apart. The clock gains 2
    // a draw, so c repeats after 180 draws and b, at 0.8 of the rate, after 225.
    const double a = scenery_wave(v * 0.8 + 110);
    const double b = scenery_wave(v * 0.8);
    const double c = scenery_wave(v + 110);
    const double d = scenery_wave(v * 0.7);
    // The plain frame 0 has to come first, since both tinted overlays are laid over it at the same
    // place.
    gml::draw_sprite_ext(own(self, gml::kVarSpriteIndex), Value(0), own(self, gml::kVarX), own(self, gml::kVarY),
                         own(self, gml::kVarImageXScale), own(self, gml::kVarImageYScale),
                         own(self, gml::kVarImageAngle), own(self, gml::kVarImageBlend),
                         own(self, gml::kVarImageAlpha));
    skyline_overlay(self, 1,
                    {merge_colour(kOrange, kAqua, d), merge_colour(kOrange, kAqua, c), merge_colour(kOlive, kTeal, b),
                     merge_colour(kOlive, kTeal, a)});
    skyline_overlay(self, 2,
                    {merge_colour(kAqua, kWhite, d), merge_colour(kAqua, kWhite, c), merge_colour(kFuchsia, kAqua, b),
                     merge_colour(kFuchsia, kAqua, a)});
    set(self, VariableId::wave_phase, v + 2);
}

void objCardGroundTileWide_Create(gml::GMLInstance* self, gml::GMLInstance*) { tile_create(self, kWideRow); }
void objCardGroundTileWide_Step(gml::GMLInstance* self, gml::GMLInstance*) { tile_step(self, kWideRow); }
void objCardGroundTileNarrow_Create(gml::GMLInstance* self, gml::GMLInstance*) { tile_create(self, kNarrowRow); }
void objCardGroundTileNarrow_Step(gml::GMLInstance* self, gml::GMLInstance*) { tile_step(self, kNarrowRow); }

// Only the width varies, from 0.5 to 1.5; the height scale is left as it is.
void objCardSpark_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, Builtin::image_speed, gml::random_real(0.3) + 0.2);
    set(self, Builtin::image_xscale, gml::random_real(1) + 0.5);
}
