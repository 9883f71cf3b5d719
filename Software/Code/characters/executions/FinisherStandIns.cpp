/*
 * Plays a finisher's sprite through once while the same instance also draws its victim underneath.
 * Create sets the pace, draw takes both pictures from the one image_index, and the end handler
 * puts a corpse object where the finisher stood before giving the character back. The hand step
 * moves the frame itself and then calls that same end handler, so both ways of playing finish
 * alike. None of these handlers writes victim_sprite; they only read it.
 */
#include "Software/Code/characters/executions/FinisherStandIns.h"

#include <algorithm>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/characters/weapons/RestoreCharacter.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

// Frames per step of the finish.
constexpr double kFinishSpeed = 0.25;
// Frames per step of a finish the step plays by hand.
constexpr double kFinishHandSpeed = 0.15;

double victim_sprite_of(GMLInstance* self) { return gml::value_number(slot(self, VariableId::victim_sprite)); }

// The victim's frame: the finisher's, held at the victim sprite's last.
double victim_frame(GMLInstance* self)
{
    // With 6 victim frames, finisher frame 4.5 stays 4.5 and frame 9 is held at 5. The inner max
    // keeps the upper bound at 0 for a sprite without frames, since std::clamp needs a low bound
    // no greater than the high one.
    const double frames = qwv2::props::sprite_frames(victim_sprite_of(self));
    return std::clamp(get(self, Builtin::image_index), 0.0, std::max(frames - 1.0, 0.0));
}

}  // namespace

void finisher_stand_in_create(GMLInstance* self, GMLInstance*) { set(self, Builtin::image_speed, kFinishSpeed); }

void finisher_stand_in_draw(GMLInstance* self, GMLInstance*)
{
    const double x = get(self, Builtin::x), y = get(self, Builtin::y), angle = get(self, Builtin::image_angle);
    qwv2::props::draw_sprite_with(
        {.sprite = victim_sprite_of(self), .frame = victim_frame(self), .x = x, .y = y, .angle = angle});
    qwv2::props::draw_sprite_with({.sprite = get(self, Builtin::sprite_index),
                                   .frame = get(self, Builtin::image_index),
                                   .x = x,
                                   .y = y,
                                   .angle = angle});
}

void finisher_stand_in_animation_end(GMLInstance* self, GMLInstance* other)
{
    const double corpse = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objEnemyCorpse);
    // When no instance comes back, the corpse settings are skipped but the restore and the destroy
    // still run.
    if (GMLInstance* body = instance_of(corpse)) {
        set(body, Builtin::sprite_index, victim_sprite_of(self));
        set(body, Builtin::image_index, std::max(qwv2::props::sprite_frames(victim_sprite_of(self)) - 1.0, 0.0));
        set(body, Builtin::image_angle, get(self, Builtin::image_angle));
    }
    player_restore_from_sprite(self, other);
    gml::instance_destroy(self);
}

void finisher_stand_in_hand_step(GMLInstance* self, GMLInstance* other)
{
    const double frame = get(self, Builtin::image_index) + kFinishHandSpeed;
    // With 10 frames, 9.8 moves on to 9.95; the next sum, 10.1, is never stored, so the end
    // handler runs with image_index still at 9.95.
    if (frame < qwv2::props::sprite_frames(get(self, Builtin::sprite_index))) {
        set(self, Builtin::image_index, frame);
        return;
    }
    finisher_stand_in_animation_end(self, other);
}
