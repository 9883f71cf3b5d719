#include "Software/Code/world/animated_props/HostFinish.h"

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/SoundBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kHostFinishStep = 0.15;
constexpr double kHostFinishLastFrame = 10.0;
constexpr double kHostFinishSoundFrame = 7.0;
constexpr double kHostFinishCorpseAngle = 90.0;
constexpr double kHostFinishPlayerBelow = 16.0;

// The corpse where the host stood, the playable character 16 pixels below;
// the finish is gone.
void host_finish_leave(GMLInstance* self)
{
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    const double corpse = create(x, y, ObjectId::objEnemyCorpse);
    set(self, VariableId::last_created, corpse);
    if (GMLInstance* body = instance_of(corpse)) {
        set(body, Builtin::image_angle, kHostFinishCorpseAngle);
        set(body, Builtin::sprite_index, ToIndex(SpriteId::sprite_1614));
    }
    set(self, VariableId::last_created, create(x, y + kHostFinishPlayerBelow, ObjectId::objPlayerWithUseKey));
    gml::instance_destroy(self);
}

// Sound 77 once, in the first step that ends at frame 7 or more (the flag
// keeps it from playing again while the frame stays there).
void host_finish_sound(GMLInstance* self)
{
    if (get(self, Builtin::image_index) < kHostFinishSoundFrame || get(self, VariableId::sound_done) != 0.0) return;
    set(self, VariableId::sound_done, 1.0);
    Value sound(ToIndex(SoundId::sound_77)), ignored;
    gml::sound_play(ignored.out(), sound);
}

}  // namespace

void objScriptedKillIntro_Create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::sound_done, 0.0);
}

void objScriptedKillIntro_Step(GMLInstance* self, GMLInstance*)
{
    const double frame = get(self, Builtin::image_index);
    if (frame < kHostFinishLastFrame) {
        set(self, Builtin::image_index, frame + kHostFinishStep);
        host_finish_sound(self);
        return;
    }
    host_finish_sound(self);
    host_finish_leave(self);
}
