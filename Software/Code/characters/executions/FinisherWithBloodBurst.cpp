/*
 * Ties a finisher's single blow to a frame of its sprite, with blow_landed as the latch. Create
 * clears the latch and starts the animation, the step bursts once, and the animation end trades
 * the finisher for a corpse and the restored character.
 */
#include "Software/Code/characters/executions/FinisherWithBloodBurst.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/characters/executions/ExecutionBlows.h"
#include "Software/Code/characters/weapons/RestoreCharacter.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::executions;
using qwv2::catalogue::VariableId;

constexpr double kFinisherSpeed = 0.25;
constexpr double kFinisherBlowFrame = 14;
constexpr double kFinisherReach = 13;

}  // namespace

void objFinisherWithBloodBurst_Create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::layer_frame, 0.0);
    set(self, Builtin::image_speed, kFinisherSpeed);
    set(self, VariableId::blow_landed, 0.0);
    set(self, VariableId::finisher_flag, 0.0);
    set(self, VariableId::body_flip, 1.0);
}

void objFinisherWithBloodBurst_Step(GMLInstance* self, GMLInstance*)
{
    // At or past the frame, not equal to it, so a frame value that jumps over 14 still lands the
    // blow.
    if (get(self, Builtin::image_index) < kFinisherBlowFrame || get(self, VariableId::blow_landed) != 0) return;
    blood_burst(self, kFinisherReach, JitterOrder::YFirst);
    set(self, VariableId::blow_landed, 1.0);
}

void objFinisherWithBloodBurst_AnimationEnd(GMLInstance* self, GMLInstance* other)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_index, 0.0);
    const double lastFrame = qwv2::props::sprite_frames(get(self, Builtin::sprite_index)) - 1.0;
    // The frame number is counted on the finisher's sprite but applied to body_sprite: a 20-frame
    // finisher leaves the body at frame 19.
    leave_corpse(self, get(self, VariableId::body_sprite), lastFrame, VariableId::new_instance);
    gml::instance_destroy(self);
    player_restore_from_sprite(self, other);
}
