/*
 * Runs one cursor step on the shared aim globals: refresh, clamp to the view, copy to self, snap
 * to the target, draw. The order matters, because self receives the clamped aim while the sprite
 * is drawn at the snapped one.
 */
#include "Software/Code/menus/hud/CompanionCursor.h"

#include "Software/Code/menus/hud/HudDrawing.h"
#include "Software/Code/kit/aim/AimNatives.h"
#include "catalogue/Globals.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/object/InstanceResolve.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::hud;

constexpr double kCompanionNoTarget = -1234;

}  // namespace

gml::GMLValue* companion_cursor_draw(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    if (!exists(ObjectId::objCompanionFighter) || !exists(ObjectId::objPlayerVariantParent))
        return gml::value_init_real(result, 0.0);
    Value ignored;
    // Comes first so that the clamping below works on this step's aim.
    aim_cursor_update(ignored.out());
    const double vx = view0(gml::kViewXView), vy = view0(gml::kViewYView);
    const double vw = view0(gml::kViewWView), vh = view0(gml::kViewHView);
    if (global_number(GlobalSlot::aim_x) < vx) set_global(GlobalSlot::aim_x, vx);
    if (global_number(GlobalSlot::aim_y) < vy) set_global(GlobalSlot::aim_y, vy);
    if (global_number(GlobalSlot::aim_x) > vx + vw) set_global(GlobalSlot::aim_x, vx + vw);
    if (global_number(GlobalSlot::aim_y) > vy + vh) set_global(GlobalSlot::aim_y, vy + vh);
    set(self, Builtin::x, global_number(GlobalSlot::aim_x));
    set(self, Builtin::y, global_number(GlobalSlot::aim_y));
    GMLValue* target = global(GlobalSlot::aim_target);
    // The target's position replaces the aim after clamping, so a locked cursor may lie outside
    // the view. A target that no longer exists is reset to the no-target value.
    if (exists(target)) {
        GMLInstance* locked = gml::value_to_instance(target);
        set_global(GlobalSlot::aim_x, get(locked, Builtin::x));
        set_global(GlobalSlot::aim_y, get(locked, Builtin::y));
    } else {
        set_global(GlobalSlot::aim_target, kCompanionNoTarget);
    }
    const double sprite = get(self, Builtin::sprite_index), frame = get(self, Builtin::image_index);
    const double x = global_number(GlobalSlot::aim_x), y = global_number(GlobalSlot::aim_y);
    // Cancels the view's rotation.
    const double angle = -view0(gml::kViewAngle);
    // The shadow needs normal blending, since black adds nothing in additive mode.
    hud_blend(gml::bm_normal);
    hud_sprite_ext(sprite, frame, x + 1, y + 1, angle, kBlack, 0.5);
    hud_blend(gml::bm_add);
    hud_sprite_ext(sprite, frame, x, y, angle, kWhite, 1);
    hud_blend(gml::bm_normal);
    return gml::value_init_real(result, 0.0);
}
