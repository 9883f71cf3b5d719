/*
 * Paints a sky with a pulsing sun over the whole room, and runs a fade to black that ends in a
 * room change. The sky advances its own phase inside the draw, so its pace follows the draw calls.
 * The fade is split: the step advances the count once closing is 1, and the draw just turns that
 * count into an opacity.
 */
#include "Software/Code/world/effects/BackdropStandIns.h"

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kClosingFrames = 36;

double backdrop_w() { return gml::value_number(&gml::room_width_global()); }
double backdrop_h() { return gml::value_number(&gml::room_height_global()); }

}  // namespace

void sky_backdrop_draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double phase = get(self, VariableId::wave_angle);
    // Half a cosine around 0.5 keeps glow between 0 and 1: phase 0 gives 1, 90 gives 0.5 and 180
    // gives 0.
    const double glow = 0.5 + gml::lengthdir_x(0.5, phase);
    const double top = merge_colour(kNavy, kPurple, glow);
    gml::draw_rectangle_colour(Value(0), Value(0), Value(backdrop_w()), Value(backdrop_h()), Value(top), Value(top),
                               Value(kMaroon), Value(kMaroon), Value(0));
    // The radius follows glow from 40 to 48 pixels.
    gml::draw_circle_colour(Value(backdrop_w() / 2), Value(backdrop_h() * 0.6), Value(40 + 8 * glow), Value(kYellow),
                            Value(kOrange), Value(0));
    set(self, VariableId::wave_angle, phase + 0.5);
}

void transition_overlay_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::closing, 0);
    set(self, VariableId::countdown, 0);
}

void transition_overlay_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (get(self, VariableId::closing) != 1) return;
    const double frames = get(self, VariableId::countdown) + 1;
    set(self, VariableId::countdown, frames);
    // Tested for equality so that the room change is requested once; the count may go on past 36.
    if (frames != kClosingFrames) return;
    Value ignored;
    gml::room_goto_next(ignored.out());
}

void transition_overlay_draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double share = get(self, VariableId::countdown) / kClosingFrames;
    if (share <= 0) return;
    // A count of 18 gives alpha 0.5, and the cap holds later counts at 1.
    gml::draw_set_alpha(Value(share > 1 ? 1 : share));
    gml::draw_set_colour(Value(kBlack));
    gml::draw_rectangle(Value(0), Value(0), Value(backdrop_w()), Value(backdrop_h()), Value(0));
    // Alpha is shared drawing state: left lowered, it would fade whatever is drawn next.
    gml::draw_set_alpha(Value(1));
}
