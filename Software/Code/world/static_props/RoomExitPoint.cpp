/*
 * Draws the exit point and hands the cop character over to a room change. The draw runs in any
 * room but adds its marker only in room 234, and there it alone moves the marker's phase on. The
 * step does nothing outside that room or without contact. It leaves its results in the cop's and
 * the controller's variables, with has_control marking whether the takeover is already done.
 */
#include "Software/Code/world/static_props/RoomExitPoint.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/draw/DrawMarkerSprite.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kExitAnimationEnd = 24;
constexpr double kExitFrameStep = 0.15;
constexpr double kExitFadeBack = 14;

bool in_exit_room() { return current_room() == ToIndex(RoomId::room_234); }

}  // namespace

void exit_point_draw(GMLInstance* self, GMLInstance*)
{
    // The extra sprite is drawn before the shadow and the prop itself, so it lies beneath both.
    if (get(self, Builtin::image_index) == 1.0) {
        qwv2::props::SpriteDraw layer = qwv2::props::self_sprite_draw(self);
        layer.sprite = ToIndex(SpriteId::sprite_3375);
        layer.frame = 0;
        qwv2::props::draw_sprite_with(layer);
    }
    qwv2::props::draw_shadow_of(self, 1);
    qwv2::props::draw_own_sprite(self);
    if (!in_exit_room()) return;
    const double phase = get(self, VariableId::marker_phase);
    // lengthdir_x gives 2 times the cosine of the phase, so the marker slides sideways between x +
    // 30 and x + 34. At 4 degrees a draw, one swing takes 90 draws.
    draw_marker_sprite(2, get(self, Builtin::x) + 32 + gml::lengthdir_x(2, phase), get(self, Builtin::y) + 12, 0);
    set(self, VariableId::marker_phase, phase + 4);
}

void exit_point_step(GMLInstance* self, GMLInstance*)
{
    if (!in_exit_room()) return;
    if (!place_meeting_at(self, get(self, Builtin::x) + 12, get(self, Builtin::y), ObjectId::objPlayableCop)) return;
    GMLInstance* cop = first_instance(ObjectId::objPlayableCop);
    GMLInstance* controller = first_instance(ObjectId::objGameController);
    // Clearing has_control at once makes this block run a single time. Repeating it would put
    // image_index back to 0 on each step and hold the animation at its start.
    if (get(cop, VariableId::has_control) == 1.0) {
        set(cop, VariableId::has_control, 0.0);
        set(cop, VariableId::aim_follows_cursor, 0.0);
        set(cop, Builtin::sprite_index, ToIndex(SpriteId::sprite_3383));
        set(cop, Builtin::image_index, 0.0);
        set(cop, VariableId::legs_index, 0.0);
        set(cop, VariableId::aim_direction, 180.0);
        if (controller != nullptr) {
            set(controller, VariableId::transition_active, 1.0);
            set(controller, VariableId::transition_to_room, 1.0);
            set(controller, VariableId::transition_room, ToIndex(RoomId::room_236));
            set(controller, VariableId::transition_fade_only, 1.0);
        }
    }
    if (controller != nullptr)
        set(controller, VariableId::screen_fade, get(controller, VariableId::screen_fade) + kExitFadeBack);
    // From 0 in steps of 0.15 the animation needs about 160 steps of contact to reach 24, then
    // holds there.
    if (get(cop, Builtin::image_index) < kExitAnimationEnd)
        set(cop, Builtin::image_index, get(cop, Builtin::image_index) + kExitFrameStep);
}
