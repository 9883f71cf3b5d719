/*
 * Paints a map off screen in the step and lays it over the room in the draw event with a darkening
 * blend. The map therefore reads inverted: black leaves the room as it is and white blackens it,
 * so a light is made by lowering the map's colour. blackout chooses between a grey band with
 * coloured spots and an almost even darkness with pools of light and drifting motes. Both painters
 * put the draw target and blend mode back when done, since these are shared with other drawing.
 */
#include "Software/Code/menus/main_menu/LightingOverlay.h"

#include <cstdint>

#include "Software/Code/base/ClearedSurface.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/GMLColor.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kLightingMapSize = 640;
constexpr int kLightingSpots = 20;
constexpr uint32_t kLightingMotesFilled = 100;
// Must not exceed the number filled in Create, because the mover reads the mote arrays at each
// index below this without a check.
constexpr uint32_t kLightingMotesMoved = 29;
constexpr double kLightingSpotRadius = 24;
constexpr double kLightingPoolRadius = 32;
constexpr double kLightingPropRise = 12;
constexpr double kLightingLightGrey = 0xC0C0C0;
constexpr double kLightingFlashFade = 0.05;

double lighting_room_width() { return gml::value_number(&gml::room_width_global()); }
double lighting_room_height() { return gml::value_number(&gml::room_height_global()); }
void lighting_blend(double mode) { gml::draw_set_blend_mode(Value(mode)); }

double lighting_hsv(double h, double s, double v)
{
    Value colour;
    gml::make_colour_hsv(colour.out(), Value(h), Value(s), Value(v));
    return colour.Number();
}

void lighting_circle(double x, double y, double radius, double centre, double edge)
{
    gml::draw_circle_colour(Value(x), Value(y), Value(radius), Value(centre), Value(edge), Value(0));
}

// A mote is one index across several parallel arrays. Its vertical position is kept in slide_y,
// beside mote_x.
double lighting_mote(gml::GMLInstance* self, VariableId array, uint32_t index)
{
    return gml::value_number(gml::value_element_get(slot(self, array), index));
}
void lighting_set_mote(gml::GMLInstance* self, VariableId array, uint32_t index, double value)
{
    gml::value_set_real(gml::value_element(slot(self, array), index), value);
}

// The map, made again (cleared) when it has been lost.
void lighting_keep_map(gml::GMLInstance* self)
{
    Value live;
    gml::surface_exists(live.out(), slot(self, VariableId::surface));
    if (live.Number() != 1)
        set(self, VariableId::surface, qwv2::new_cleared_surface(kLightingMapSize, kLightingMapSize));
}

void lighting_coloured_lights(gml::GMLInstance* self)
{
    gml::surface_set_target(slot(self, VariableId::surface));
    gml::draw_set_colour(Value(kGray));
    // Repainting the band wipes the last step's spots, so the map needs no clearing in this mode.
    // Outside the band it stays black, and the room there is not darkened.
    gml::draw_rectangle(Value(8), Value(168), Value(600), Value(416), Value(0));
    // Runs from black at the top to grey at y = 168, easing into the darkness instead of starting
    // with a hard edge.
    gml::draw_rectangle_colour(Value(8), Value(136), Value(600), Value(168), Value(kBlack), Value(kBlack), Value(kGray),
                               Value(kGray), Value(0));
    // Darkening the map here lightens the room later. A pure red centre turns grey (128, 128, 128)
    // into (0, 128, 128), so the room keeps all its red but only about half its green and blue.
    lighting_blend(2);
    with_object(ObjectId::objLightSpot, [](gml::GMLInstance* spot) {
        const double centre = lighting_hsv(gml::random_real(255), gml::random_real(255), 255);
        // A value of 0 is black whatever the hue and saturation, so the spot has no effect at its
        // rim and fades out smoothly.
        const double edge = lighting_hsv(gml::random_real(255), gml::random_real(255), 0);
        lighting_circle(get(spot, Builtin::x), get(spot, Builtin::y), kLightingSpotRadius, centre, edge);
    });
    gml::surface_reset_target();
    lighting_blend(0);
}

void lighting_move_mote(gml::GMLInstance* self, uint32_t i)
{
    // Drawn at its old position before moving, with a radius of 1 to 3 plus up to 0.5 of jitter
    // that makes it shimmer.
    lighting_circle(lighting_mote(self, VariableId::mote_x, i), lighting_mote(self, VariableId::slide_y, i),
                    gml::random_real(0.5) + lighting_mote(self, VariableId::mote_size, i), kWhite, kBlack);
    const double speed = lighting_mote(self, VariableId::mote_speed, i);
    const double direction = lighting_mote(self, VariableId::mote_direction, i);
    double x = lighting_mote(self, VariableId::mote_x, i) + gml::lengthdir_x(speed, direction);
    double y = lighting_mote(self, VariableId::slide_y, i) + gml::lengthdir_y(speed, direction);
    // The turn takes effect from the next step, since the movement above already used the old
    // direction.
    lighting_set_mote(self, VariableId::mote_direction, i, direction + lighting_mote(self, VariableId::mote_turn, i));
    // True about once in 30 steps; the mote then gets a new turn between -4 and 4 degrees per
    // step, which bends its path.
    if (gml::round_real(gml::random_real(30)) == 2)
        lighting_set_mote(self, VariableId::mote_turn, i, gml::random_real(8) - 4);
    // Leaving on the left brings a mote back near x = 416, not at the
    // right edge it leaves by: the two wraps differ, as the scene has it.
    if (x < -16) x += 432;
    // Each wrap lands inside the opposite limit, so it cannot set off the other one: y = -17
    // becomes 271, y = 289 becomes 1, and x = 557 becomes -15.
    if (y < -16) y += 288;
    if (y > 288) y -= 288;
    if (x > 556) x -= 572;
    lighting_set_mote(self, VariableId::mote_x, i, x);
    lighting_set_mote(self, VariableId::slide_y, i, y);
}

void lighting_darkness(gml::GMLInstance* self)
{
    gml::surface_set_target(slot(self, VariableId::surface));
    // A grey of 185 to 190 out of 255, chosen anew each step, leaves the room about a quarter of
    // its brightness and makes it flicker.
    gml::draw_clear(Value(lighting_hsv(0, 0, gml::random_real(5) + 185)));
    with_object(ObjectId::objLightSourceProp, [](gml::GMLInstance* prop) {
        // The purple centre has no green in it, so the room keeps its green there and the pool
        // looks greenish. The rim's grey of 192 is close to the map's own, which hides the edge.
        lighting_circle(get(prop, Builtin::x), get(prop, Builtin::y) - kLightingPropRise,
                        gml::random_real(4) + kLightingPoolRadius, kPurple, kLightingLightGrey);
    });
    // The scene-room player character stands in full light.
    with_object(ObjectId::objConversationScenePlayer, [](gml::GMLInstance* player) {
        lighting_circle(get(player, Builtin::x), get(player, Builtin::y), gml::random_real(4) + kLightingPoolRadius,
                        kBlack, kLightingLightGrey);
    });
    // Adding white to the map pushes it to full, so the motes show as dark specks over the room.
    // The pools above need the normal blend, so this comes after them.
    lighting_blend(1);
    for (set(self, VariableId::i, 0); get(self, VariableId::i) < kLightingMotesMoved;
         set(self, VariableId::i, get(self, VariableId::i) + 1))
        lighting_move_mote(self, static_cast<uint32_t>(get(self, VariableId::i)));
    lighting_blend(0);
    gml::surface_reset_target();
}

}  // namespace

void objLightingOverlay_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::surface, qwv2::new_cleared_surface(kLightingMapSize, kLightingMapSize));
    for (int n = 0; n < kLightingSpots; ++n) {
        const double x = gml::random_real(lighting_room_width());
        const double y = gml::random_real(lighting_room_height());
        const double spot = create(x, y, ObjectId::objLightSpot);
        set(self, VariableId::new_instance, spot);
        // Speeds lie between 2 and 3, so no spot stands still.
        set_speed(spot, gml::random_real(1) + 2);
        set_direction(spot, gml::random_real(360));
    }
    set(self, VariableId::flash_amount, 0);
    set(self, VariableId::blackout, 0);
    set(self, VariableId::i, 0);
    for (uint32_t i = 0; i < kLightingMotesFilled; ++i) {
        lighting_set_mote(self, VariableId::mote_size, i, gml::random_real(2) + 1);
        lighting_set_mote(self, VariableId::mote_x, i, gml::random_real(lighting_room_width()));
        lighting_set_mote(self, VariableId::slide_y, i, gml::random_real(lighting_room_height()));
        lighting_set_mote(self, VariableId::mote_direction, i, gml::random_real(360));
        lighting_set_mote(self, VariableId::mote_speed, i, gml::random_real(2) + 1);
        lighting_set_mote(self, VariableId::mote_turn, i, gml::random_real(8) - 4);
        set(self, VariableId::i, i + 1.0);
    }
}

void objLightingOverlay_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    // Both painters draw into this surface, so a lost one has to be replaced before either runs.
    lighting_keep_map(self);
    if (get(self, VariableId::blackout) == 0) lighting_coloured_lights(self);
    else lighting_darkness(self);
}

void objLightingOverlay_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    lighting_blend(2);
    gml::draw_surface(slot(self, VariableId::surface), Value(0), Value(0));
    lighting_blend(0);
    const double flash = get(self, VariableId::flash_amount);
    // Drawn after the map so that the darkness does not dim it. A flash of 1 lasts about 20
    // frames, and this test also ends it if the last subtraction falls slightly below 0.
    if (flash > 0) {
        lighting_blend(1);
        // With additive blending, strength is set through the colour and not through alpha: 0.5
        // adds a mid grey, and near 0 almost nothing is added.
        gml::draw_set_colour(Value(merge_colour(kBlack, kWhite, flash)));
        gml::draw_rectangle(Value(0), Value(0), Value(lighting_room_width()), Value(lighting_room_height()), Value(0));
        lighting_blend(0);
        set(self, VariableId::flash_amount, flash - kLightingFlashFade);
    }
}
