/*
 * Advances a short animation by hand and ends it in the same handler. Create zeroes the runtime's
 * speed so that step alone moves the frame, and clears blow_landed, which lets the sounds play
 * once.
 */
#include "Software/Code/characters/executions/ShortExecution.h"

#include "Software/Code/characters/executions/ExecutionBlows.h"
#include "Software/Code/characters/weapons/RestoreCharacter.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::SoundId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kShortSpeed = 0.2;
constexpr double kShortLastFrame = 4;
constexpr double kShortSoundFrame = 2;
constexpr double kShortCorpseFrame = 5;

}  // namespace

void objShortExecution_Create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::blow_landed, 0.0);
    set(self, VariableId::finisher_flag, 0.0);
    set(self, VariableId::body_flip, 1.0);
    set(self, VariableId::kill_count, 0.0);
}

void objShortExecution_Step(GMLInstance* self, GMLInstance* other)
{
    const double frame = get(self, Builtin::image_index);
    if (frame < kShortLastFrame) {
        set(self, Builtin::image_index, frame + kShortSpeed);
    } else {
        // The corpse and the restore both work from self, so they come before the destroy.
        qwv2::executions::leave_corpse(self, get(self, VariableId::body_sprite), kShortCorpseFrame,
                                       VariableId::new_instance);
        player_restore_from_sprite(self, other);
        gml::instance_destroy(self);
    }
    // Tested after the advance. The flag, not a frame window, prevents repeats, so it does not
    // matter whether the sums of 0.2 land exactly on 2.
    if (get(self, Builtin::image_index) > kShortSoundFrame && get(self, VariableId::blow_landed) == 0) {
        play_sound(ToIndex(SoundId::sound_103));
        play_sound(ToIndex(SoundId::sound_17));
        set(self, VariableId::blow_landed, 1.0);
    }
}
