#include "Software/Code/world/level_overlays/ShadeOverlay.h"

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kNoSurface = -1234;
constexpr ObjectId kLightProps[] = {ObjectId::object_1491, ObjectId::object_1487, ObjectId::object_1488,
                                    ObjectId::object_1502};

double shade_mask_w(gml::GMLInstance* self) { return get(self, VariableId::x2) - get(self, VariableId::x1); }
double shade_mask_h(gml::GMLInstance* self) { return get(self, VariableId::y2) - get(self, VariableId::y1); }

bool shade_mask_live(gml::GMLInstance* self)
{
    Value live;
    gml::surface_exists(live.out(), slot(self, VariableId::surf));
    return live.Number() > 0;
}

void shade_fill(gml::GMLInstance* self)
{
    gml::draw_set_colour(Value(kWhite));
    gml::surface_set_target(slot(self, VariableId::surf));
    gml::draw_rectangle(Value(0), Value(0), Value(shade_mask_w(self)), Value(shade_mask_h(self)), Value(0));
    gml::surface_reset_target();
}

void shade_make_mask(gml::GMLInstance* self)
{
    Value made;
    gml::surface_create(made.out(), Value(shade_mask_w(self)), Value(shade_mask_h(self)));
    gml::value_set(slot(self, VariableId::surf), made.get());
    shade_fill(self);
}

void shade_cut(gml::GMLInstance* self)
{
    gml::draw_set_colour(Value(kWhite));
    gml::draw_set_alpha(Value(1));
    gml::surface_set_target(slot(self, VariableId::surf));
    gml::draw_rectangle(Value(0), Value(0), Value(shade_mask_w(self)), Value(shade_mask_h(self)), Value(0));
    gml::draw_set_blend_mode(Value(gml::bm_subtract));
    // The rectangle's corner, which each prop's draw subtracts.
    const double ox = get(self, VariableId::x1);
    const double oy = get(self, VariableId::y1);
    for (ObjectId prop : kLightProps)
        with_object(prop, [&](gml::GMLInstance* light) {
            gml::draw_sprite_ext(Value(get(light, Builtin::sprite_index)), Value(1), Value(get(light, Builtin::x) - ox),
                                 Value(get(light, Builtin::y) - oy), Value(1), Value(1), Value(0), Value(kLtGray),
                                 Value(1));
        });
    with_object(ObjectId::object_1500, [&](gml::GMLInstance* marker) {
        gml::draw_circle_colour(Value(get(marker, Builtin::x) - ox), Value(get(marker, Builtin::y) - oy),
                                Value(2 * get(marker, VariableId::size)), Value(kLtGray), Value(kBlack), Value(0));
    });
    gml::surface_reset_target();
    gml::draw_set_blend_mode(Value(gml::bm_normal));
    set(self, VariableId::drawn, 1);
}

}  // namespace

void shade_overlay_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::dir, 0);
    set(self, VariableId::tint, kAqua);
    shade_make_mask(self);
    set(self, VariableId::drawn, 0);
}

void shade_overlay_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (!shade_mask_live(self)) {
        shade_make_mask(self);
        set(self, VariableId::drawn, 0);
    }
    if (get(self, VariableId::drawn) == 0) shade_cut(self);
}

void shade_overlay_draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double col =
        merge_colour(kLtGray, get(self, VariableId::tint), 0.5 + gml::lengthdir_x(0.5, get(self, VariableId::dir)));
    set(self, VariableId::col, col);
    gml::draw_set_colour(Value(col));
    gml::draw_set_blend_mode(Value(gml::bm_subtract));
    if (shade_mask_live(self))
        gml::draw_surface_ext(slot(self, VariableId::surf), Value(get(self, VariableId::x1)),
                              Value(get(self, VariableId::y1)), Value(1), Value(1), Value(0), Value(col), Value(1));
    gml::draw_set_blend_mode(Value(gml::bm_normal));
    const double dir = get(self, VariableId::dir);
    set(self, VariableId::dir, dir < 360 ? dir + 1 : 0);
    if (get(self, VariableId::dir) != 180) return;
    const double tint = get(self, VariableId::tint);
    if (tint == kAqua) set(self, VariableId::tint, kFuchsia);
    else if (tint == kRed) set(self, VariableId::tint, kAqua);
    else if (tint == kFuchsia) set(self, VariableId::tint, kRed);
}

void shade_overlay_room_end(gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::surface_free(slot(self, VariableId::surf));
    set(self, VariableId::surf, kNoSurface);
}
