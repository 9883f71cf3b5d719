#include "Software/Code/world/animated_props/HostFinish.h"

#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/SoundBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kHostFinishStep = 0.15;
constexpr double kHostFinishLastFrame = 9.0;
constexpr double kHostFinishSoundFrame = 7.0;
constexpr double kHostFinishCorpseAngle = 90.0;
constexpr double kHostFinishPlayerBelow = 16.0;

void host_finish_leave(GMLInstance* self)
{
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    if (GMLInstance* corpse = instance_of(create(x, y, ObjectId::objEnemyCorpse))) {
        set(corpse, Builtin::sprite_index, ToIndex(SpriteId::sprite_1614));
        set(corpse, Builtin::image_angle, kHostFinishCorpseAngle);
    }
    create(x, y + kHostFinishPlayerBelow, ObjectId::objPlayerWithUseKey);
    gml::instance_destroy(self);
}

}  // namespace

void objScriptedKillIntro_Create(GMLInstance* self, GMLInstance*) { set(self, Builtin::image_speed, 0.0); }

void objScriptedKillIntro_Step(GMLInstance* self, GMLInstance*)
{
    const double frame = get(self, Builtin::image_index);
    if (frame >= kHostFinishLastFrame) {
        host_finish_leave(self);
        return;
    }
    const double next = frame + kHostFinishStep;
    set(self, Builtin::image_index, next);
    if (frame < kHostFinishSoundFrame && next >= kHostFinishSoundFrame) {
        Value sound(ToIndex(SoundId::sound_77)), ignored;
        gml::sound_play(ignored.out(), sound);
    }
}
