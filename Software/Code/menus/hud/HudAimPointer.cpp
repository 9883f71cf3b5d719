/*
 * Finds where the line from view 0's centre to a point leaves the view and draws an arrow there.
 * offscreen_pointer_place does the geometry and draws nothing, while hud_aim_pointer acts on its
 * answer, switching the projection around a single sprite call. The view's position and size are
 * read afresh on each call, so no state is kept between frames.
 */
#include "Software/Code/menus/hud/HudAimPointer.h"

#include "Software/Code/kit/camera/ViewEdges.h"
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

// Sets view 0's rectangle with a chosen turn; hud_aim_pointer calls it in pairs, so later drawing
// gets the view's own angle back.
void view_projection(double angle)
{
    Value x(gml::room_array_number(gml::kViewXView, 0)), y(gml::room_array_number(gml::kViewYView, 0));
    Value w(gml::room_array_number(gml::kViewWView, 0)), h(gml::room_array_number(gml::kViewHView, 0));
    Value turned(angle);
    gml::d3d_set_projection_ortho(x.get(), y.get(), w.get(), h.get(), turned.get());
}

}  // namespace

namespace qwv2::hud {

PointerPlace offscreen_pointer_place(double x, double y)
{
    using gml::script::Value;
    const double cx = gml::room_array_number(gml::kViewXView, 0) + gml::room_array_number(gml::kViewWView, 0) / 2.0;
    const double cy = gml::room_array_number(gml::kViewYView, 0) + gml::room_array_number(gml::kViewHView, 0) / 2.0;
    Value centreX(cx), centreY(cy), targetX(x), targetY(y), crossing, found;
    view_edge_intersection(found.out(), centreX.get(), centreY.get(), targetX.get(), targetY.get(), crossing.get());
    // -1 in either coordinate means no crossing; the crossing array is read only when found is
    // non-zero.
    double ax = -1.0, ay = -1.0;
    if (found.Number() != 0.0) {
        ax = gml::value_number(gml::value_element_get(crossing.get(), 0));
        ay = gml::value_number(gml::value_element_get(crossing.get(), 1));
    }
    if (ax == -1.0 || ay == -1.0) return {false, ax, ay, 0.0};
    // With the crossing straight to the right of the centre, the direction back is 180, so the
    // arrow is turned by 270.
    return {true, ax, ay, gml::point_direction(ax, ay, cx, cy) + 90.0};
}

}  // namespace qwv2::hud

gml::GMLValue* hud_aim_pointer(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*, const gml::GMLValue* x,
                               const gml::GMLValue* y)
{
    using gml::script::Value;
    const qwv2::hud::PointerPlace place =
        qwv2::hud::offscreen_pointer_place(gml::value_number(x), gml::value_number(y));
    if (place.shown) {
        view_projection(0.0);
        Value sprite(kArrowSprite), frame(0.0), px(place.x), py(place.y), scale(1.0), colour(kWhite), alpha(1.0);
        Value angle(place.angle);
        gml::draw_sprite_ext(sprite.get(), frame.get(), px.get(), py.get(), scale.get(), scale.get(), angle.get(),
                             colour.get(), alpha.get());
        view_projection(gml::room_array_number(gml::kViewAngle, 0));
    }
    return gml::value_init_real(result, 0.0);
}
