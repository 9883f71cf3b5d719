/*
 * Draws the chase's dark sides and its hopping debris from values held on each instance. The
 * curtain fills one side with solid black up to 16 px short of its x, then band fades that last
 * strip in a second blend mode. For the wreck piece image_speed serves as height: the step wears
 * it down and the draw turns it into an upward offset, leaving the instance's own y alone.
 */
#include "Software/Code/scenes/set_pieces/CurtainAndWreck.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace curtain_and_wreck {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kEdge = 16;
constexpr double kBeyondTop = -10;

void band(double x1, double x2, double left, double right)
{
    using namespace curtain_and_wreck;
    const double bottom = gml::value_number(&gml::room_height_global());
    // The corner colours run clockwise from the top left, so left, right, right, left gives a
    // purely horizontal gradient.
    gml::draw_rectangle_colour(Value(x1), Value(kBeyondTop), Value(x2), Value(bottom), Value(left), Value(right),
                               Value(right), Value(left), Value(0));
}

}  // namespace curtain_and_wreck

using gml::GMLInstance;

void objSideCurtain_Draw(GMLInstance* self, GMLInstance*)
{
    using namespace curtain_and_wreck;
    const double flip = get(self, VariableId::flip);
    if (flip != 0 && flip != 1) return;
    const double x = get(self, Builtin::x);
    const double bottom = gml::value_number(&gml::room_height_global());
    gml::draw_set_colour(Value(kBlack));
    if (flip == 0) gml::draw_rectangle(Value(-10), Value(kBeyondTop), Value(x - kEdge), Value(bottom), Value(0));
    else
        gml::draw_rectangle(Value(x + kEdge), Value(kBeyondTop), Value(gml::value_number(&gml::room_width_global())),
                            Value(bottom), Value(0));
    qwv2::props::set_blend_mode(2);
    if (flip == 0) band(x - kEdge, x, kWhite, kBlack);
    else band(x, x + kEdge, kBlack, kWhite);
    // Mode 0 has to come back here, or whatever is drawn next would still blend in mode 2.
    qwv2::props::set_blend_mode(0);
}

void objWreckPiece_Step(GMLInstance* self, GMLInstance*)
{
    using namespace curtain_and_wreck;
    double lift = get(self, Builtin::image_speed);
    if (!(lift > 0)) return;
    // A lift of 0.1 is drawn 1 px high and lasts about 50 steps in motion or 20 at rest; the clamp
    // below keeps it from turning negative.
    lift -= get(self, Builtin::speed) > 0 ? 0.002 : 0.005;
    set(self, Builtin::image_speed, lift < 0 ? 0.0 : lift);
}

void objWreckPiece_Draw(GMLInstance* self, GMLInstance*)
{
    using namespace curtain_and_wreck;
    qwv2::props::SpriteDraw draw = qwv2::props::self_sprite_draw(self);
    draw.y -= get(self, Builtin::image_speed) * 10;
    qwv2::props::draw_sprite_with(draw);
}
