/*
 * Runs a companion with two modes told apart only by its sprite. Idle, the animation end stops it
 * and sets the two alarms; the step event turns it into the walker, and nothing here turns it
 * back. The walker's frames are advanced by hand from its speed, before the shared follow code
 * changes that speed. The draw event picks the layered or the plain picture by the same sprite
 * test.
 */
#include "Software/Code/world/doors_props_walls/PuffingCompanion.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/world/doors_props_walls/PlayerFollowing.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;
using qwv2::props::draw_sprite_with;
using qwv2::props::self_sprite_draw;
using qwv2::props::SpriteDraw;

const double kCompanionIdle = ToIndex(SpriteId::sprite_1201);
const double kCompanionWalker = ToIndex(SpriteId::sprite_2242);
const double kCompanionLegs = ToIndex(SpriteId::sprite_1119);

// Body and legs turn the same way, because phase is refilled from direction on every draw;
// image_angle plays no part in the walker's picture.
void companion_walking_draw(GMLInstance* self)
{
    set(self, VariableId::legs_sprite, kCompanionLegs);
    set(self, VariableId::phase, get(self, Builtin::direction));
    SpriteDraw legs = self_sprite_draw(self);
    legs.sprite = get(self, VariableId::legs_sprite);
    legs.frame = get(self, VariableId::leg_index);
    legs.angle = get(self, Builtin::direction);
    SpriteDraw body = self_sprite_draw(self);
    body.yscale = get(self, VariableId::body_yscale);
    body.angle = get(self, VariableId::phase);
    // Both shadows go down before either layer, so the body's shadow never darkens the legs. Each
    // shadow is a copy moved by one pixel and painted black at half alpha, which leaves legs and
    // body unchanged for the draws below.
    for (const SpriteDraw* layer : {&legs, &body}) {
        SpriteDraw shadow = *layer;
        shadow.x += 1;
        shadow.y += 1;
        shadow.colour = 0;
        shadow.alpha = 0.5;
        draw_sprite_with(shadow);
    }
    draw_sprite_with(legs);
    draw_sprite_with(body);
}

}  // namespace

void puffing_companion_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.125);
    // One path is made per companion and its id kept in path_id, so this must have run before the
    // follow code needs a path.
    Value path;
    gml::path_add(path.out());
    set(self, VariableId::path_id, path.Number());
    set(self, VariableId::countdown, 0);
    set(self, VariableId::leg_index, 0);
    set(self, VariableId::path_timer, 10);
    set(self, VariableId::body_yscale, 1);
    set(self, VariableId::aux_state, 0);
}

void puffing_companion_animation_end(GMLInstance* self, GMLInstance*)
{
    // The walker's sprite can reach its end too; without this test it would set the idle alarms
    // again.
    if (get(self, Builtin::sprite_index) != kCompanionIdle) return;
    set(self, Builtin::image_speed, 0);
    qwv2::props::set_alarm(self, 0, 60);
    qwv2::props::set_alarm(self, 1, gml::random_real(40) + 200);
}

void puffing_companion_step(GMLInstance* self, GMLInstance*)
{
    if (!exists(ObjectId::objPlayableKind324)) return;
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    // An inactive player halts the companion, and the return also keeps an idle one from turning
    // into the walker.
    if (get(player, VariableId::active) != 1) {
        set(self, Builtin::speed, 0);
        set(self, Builtin::image_speed, 0);
        return;
    }
    if (get(self, Builtin::sprite_index) == kCompanionIdle) {
        set(self, Builtin::sprite_index, kCompanionWalker);
        set(self, Builtin::image_index, 0);
        set(self, Builtin::image_angle, 0);
        set(self, Builtin::image_speed, 0);
        set(self, Builtin::solid, 0);
    }
    // The change to the walker stands above this return, so it happens even while a dialogue is
    // open; the frame advance and the steering do not.
    if (exists(ObjectId::objDialogueController)) return;
    const double speed = get(self, Builtin::speed);
    // image_speed is 0, so frames move only by this. At speed 3 the body gains 0.15 of a frame per
    // step and the legs 0.3, which ties the gait to the ground covered.
    if (qwv2::props::sprite_has_pair(self)) {
        set(self, Builtin::image_index, get(self, Builtin::image_index) + speed * 0.05);
        set(self, VariableId::leg_index, get(self, VariableId::leg_index) + speed * 0.1);
    }
    // At a standstill the legs go back to frame 0, while the body keeps the frame it had.
    if (speed == 0) {
        set(self, Builtin::image_speed, 0);
        set(self, VariableId::leg_index, 0);
    }
    qwv2::props::follow_player_step(self, player);
}

void puffing_companion_draw(GMLInstance* self, GMLInstance*)
{
    if (get(self, Builtin::sprite_index) == kCompanionWalker) {
        companion_walking_draw(self);
        return;
    }
    qwv2::props::draw_shadow_of(self, 1);
    qwv2::props::draw_own_sprite(self);
}
