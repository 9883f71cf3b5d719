// The draw calls the HUD's overlays make, over plain numbers: the blend
// mode, filled four-colour rectangles, circles and ellipses, sprites, the
// view's numbers and the two projections the overlays switch between; and
// the count of an object's instances that their rules test.
#pragma once

#include "catalogue/Objects.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace qwv2::hud {

// Element 0 of a view array (view_wview, view_xview and the rest).
inline double view0(gml::RoomArrayGlobal which) { return gml::room_array_number(which, 0); }

// instance_number: the live instances of the object and its descendants.
inline double hud_instance_count(qwv2::catalogue::ObjectId object)
{
    gml::script::Value n;
    gml::instance_number(n.out(), gml::script::Value(qwv2::catalogue::ToIndex(object)));
    return n.Number();
}

inline void hud_blend(double mode) { gml::draw_set_blend_mode(gml::script::Value(mode)); }

// Corners c1 top left, c2 top right, c3 bottom right, c4 bottom left; filled.
inline void hud_rectangle_colour(double x1, double y1, double x2, double y2, double c1, double c2, double c3, double c4)
{
    using gml::script::Value;
    gml::draw_rectangle_colour(Value(x1), Value(y1), Value(x2), Value(y2), Value(c1), Value(c2), Value(c3), Value(c4),
                               Value(0));
}

inline void hud_circle_colour(double x, double y, double r, double centre, double edge)
{
    using gml::script::Value;
    gml::draw_circle_colour(Value(x), Value(y), Value(r), Value(centre), Value(edge), Value(0));
}

inline void hud_ellipse_colour(double x1, double y1, double x2, double y2, double centre, double edge)
{
    using gml::script::Value;
    gml::draw_ellipse_colour(Value(x1), Value(y1), Value(x2), Value(y2), Value(centre), Value(edge), Value(0));
}

inline void hud_sprite(double sprite, double frame, double x, double y)
{
    using gml::script::Value;
    gml::draw_sprite(Value(sprite), Value(frame), Value(x), Value(y));
}

inline void hud_sprite_ext(double sprite, double frame, double x, double y, double angle, double colour, double alpha)
{
    using gml::script::Value;
    gml::draw_sprite_ext(Value(sprite), Value(frame), Value(x), Value(y), Value(1), Value(1), Value(angle),
                         Value(colour), Value(alpha));
}

// (0, 0)-(W, H) of view 0, unturned: where the HUD draws.
inline void hud_screen_projection()
{
    using gml::script::Value;
    gml::d3d_set_projection_ortho(Value(0), Value(0), Value(view0(gml::kViewWView)), Value(view0(gml::kViewHView)),
                                  Value(0));
}

// View 0's rectangle and angle: room coordinates as the level is drawn.
inline void hud_room_projection()
{
    using gml::script::Value;
    gml::d3d_set_projection_ortho(Value(view0(gml::kViewXView)), Value(view0(gml::kViewYView)),
                                  Value(view0(gml::kViewWView)), Value(view0(gml::kViewHView)),
                                  Value(view0(gml::kViewAngle)));
}

}  // namespace qwv2::hud
