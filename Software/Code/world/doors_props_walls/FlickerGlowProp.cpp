/*
 * Draws a prop and a flickering patch of light whose shape depends on a moving light point. Each
 * draw picks a new base colour, draws the sprite, and then passes the position, the global
 * sweep_light_x and that colour to glow_patch. That function only computes: it touches no instance
 * and returns the corners, edge directions and near colour. The draw handler stores the length and
 * directions on the instance and paints the patch as two triangles.
 */
#include "Software/Code/world/doors_props_walls/FlickerGlowProp.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::VariableId;

// Colours are packed with red in the lowest byte, so 255 is pure red and 16777215 is white.
constexpr double kGlowRed = 255;
constexpr double kGlowWhite = 16777215;
constexpr double kGlowBlack = 0;
constexpr double kGlowDarken = 0.8;
constexpr double kGlowLength = 64;
constexpr double kGlowFalloff = 0.2;
constexpr double kGlowLightHeight = 480;
constexpr double kGlowNearLeft = 4;
constexpr double kGlowNearRight = 60;
constexpr double kGlowNearDrop = 8;
constexpr double kGlowMiddle = 32;

// Goes from red to white by mix, then 80% of the way to black. Mix 0 gives a red of 51, and mix 1
// gives a grey of 51 in each channel, dim enough for additive drawing.
double glow_bar_colour(double mix)
{
    return merge_colour(merge_colour(kGlowRed, kGlowWhite, mix), kGlowBlack, kGlowDarken);
}

void glow_triangle(const qwv2::props::GlowCorner& p1, const qwv2::props::GlowCorner& p2,
                   const qwv2::props::GlowCorner& p3, double c1, double c2, double c3)
{
    // The last value, outline, is 0, which makes the triangle filled.
    const Value x1(p1.x), y1(p1.y), x2(p2.x), y2(p2.y), x3(p3.x), y3(p3.y), v1(c1), v2(c2), v3(c3), outline(0);
    gml::draw_triangle_colour(x1.get(), y1.get(), x2.get(), y2.get(), x3.get(), y3.get(), v1.get(), v2.get(), v3.get(),
                              outline.get());
}

}  // namespace

namespace qwv2::props {

GlowPatch glow_patch(double x, double y, double sweepX, double barColour)
{
    GlowPatch patch{};
    // Both points share the same y, so this distance is purely horizontal from the prop's middle
    // to the light. At 100 px the length is 64 - 20 = 44, and at 320 px it is 0.
    patch.len = kGlowLength - gml::point_distance(x + kGlowMiddle, y, sweepX, y) * kGlowFalloff;
    const double lightY = y - kGlowLightHeight;
    patch.edgeDirLeft = gml::point_direction(sweepX, lightY, x + kGlowNearLeft, y);
    patch.edgeDirRight = gml::point_direction(sweepX, lightY, x + kGlowNearRight, y);
    // Farther out than 320 px the length is negative. Without this clamp the far corners would be
    // thrown back toward the light and the merge amount below would fall under 0.
    if (patch.len < 0) patch.len = 0;
    // The near colour dims along with the length: at length 44 it is 44 / 64 = 0.6875 of the way
    // from black to barColour.
    patch.colour = merge_colour(kGlowBlack, barColour, patch.len * (1 / kGlowLength));
    patch.l = {x + kGlowNearLeft, y + kGlowNearDrop};
    patch.r = {x + kGlowNearRight, y + kGlowNearDrop};
    patch.a = {x + gml::lengthdir_x(patch.len, patch.edgeDirLeft), y + gml::lengthdir_y(patch.len, patch.edgeDirLeft)};
    patch.b = {x + kGlowNearRight + gml::lengthdir_x(patch.len, patch.edgeDirRight),
               y + gml::lengthdir_y(patch.len, patch.edgeDirRight)};
    return patch;
}

}  // namespace qwv2::props

void glow_prop_create(GMLInstance* self, GMLInstance*) { set(self, VariableId::bar_colour, glow_bar_colour(0.5)); }

void glow_prop_draw(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::bar_colour, glow_bar_colour(gml::random_real(1)));
    qwv2::props::draw_own_sprite(self);
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    // Only props strictly above the middle of the room go on; one exactly at half the height draws
    // just its sprite.
    if (!(y < gml::value_number(&gml::room_height_global()) / 2)) return;
    const qwv2::props::GlowPatch patch =
        qwv2::props::glow_patch(x, y, global_number(GlobalSlot::sweep_light_x), get(self, VariableId::bar_colour));
    set(self, VariableId::len, patch.len);
    set(self, VariableId::edge_dir_left, patch.edgeDirLeft);
    set(self, VariableId::edge_dir_right, patch.edgeDirRight);
    // Mode 1 adds to what is already on screen, so the black far corners add nothing and the patch
    // fades out toward them. Mode 0 has to be restored afterwards, or later drawing would be added
    // too.
    qwv2::props::set_blend_mode(1);
    // The two triangles share the edge from a to r and use the same colours at both ends, so the
    // four-cornered patch shades without a seam or a doubled strip.
    glow_triangle(patch.l, patch.a, patch.r, patch.colour, kGlowBlack, patch.colour);
    glow_triangle(patch.a, patch.b, patch.r, kGlowBlack, kGlowBlack, patch.colour);
    qwv2::props::set_blend_mode(0);
}
