/*
 * Works out the arrow's place and draws it between two changes of projection. hud_aim_pointer
 * hands its point to draw_arrow, which takes the centre of view 0, asks view_edge_intersection for
 * a crossing and calls view_projection before and after the sprite. The view is read from the room
 * arrays on each call, so no state is kept here.
 */
#include "Software/Code/hud/HudAimPointer.h"

#include "Software/Code/shared_scripts/camera/ViewEdges.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;

constexpr double kArrowSprite = qwv2::catalogue::ToIndex(qwv2::catalogue::SpriteId::sprite_4061);

void view_projection(double angle)
{
    Value x(gml::room_array_number(gml::kViewXView, 0)), y(gml::room_array_number(gml::kViewYView, 0));
    Value w(gml::room_array_number(gml::kViewWView, 0)), h(gml::room_array_number(gml::kViewHView, 0));
    Value turned(angle);
    gml::d3d_set_projection_ortho(x.get(), y.get(), w.get(), h.get(), turned.get());
}

GMLValue* draw_arrow(GMLValue* result, const GMLValue* x, const GMLValue* y)
{
    const double cx = gml::room_array_number(gml::kViewXView, 0) + gml::room_array_number(gml::kViewWView, 0) / 2.0;
    const double cy = gml::room_array_number(gml::kViewYView, 0) + gml::room_array_number(gml::kViewHView, 0) / 2.0;
    // A point the line from the centre does not leave the view for (the
    // locked target inside it) has the arrow on itself.
    double ax = gml::value_number(x), ay = gml::value_number(y);
    Value centreX(cx), centreY(cy), crossing, found;
    // crossing is read only when found is not 0; otherwise ax and ay keep the given point.
    view_edge_intersection(found.out(), centreX.get(), centreY.get(), x, y, crossing.get());
    if (found.Number() != 0.0) {
        ax = gml::value_number(gml::value_element_get(crossing.get(), 0));
        ay = gml::value_number(gml::value_element_get(crossing.get(), 1));
    }
    view_projection(0.0);
    Value sprite(kArrowSprite), frame(0.0), px(ax), py(ay), scale(1.0), colour(kWhite), alpha(1.0);
    // For an arrow at the middle of the right edge the direction back to the centre is 180, so the
    // sprite is turned to 270.
    Value angle(gml::point_direction(ax, ay, cx, cy) + 90.0);
    gml::draw_sprite_ext(sprite.get(), frame.get(), px.get(), py.get(), scale.get(), scale.get(), angle.get(),
                         colour.get(), alpha.get());
    // Puts the view's own angle back; without this, what is drawn next under the projection would
    // lose the view's rotation.
    view_projection(gml::room_array_number(gml::kViewAngle, 0));
    return gml::value_init_real(result, 0.0);
}

}  // namespace

gml::GMLValue* hud_aim_pointer(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*, const gml::GMLValue* x,
                               const gml::GMLValue* y)
{
    return draw_arrow(result, x, y);
}
