/*
 * Passes the player's touch on to the scene car by setting a variable on it, then removes itself
 * so that the touch cannot repeat.
 */
#include "Software/Code/world/scene_effects/CarBlastTrigger.h"

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// The barrel blast's sound, the catalogue's explosion.
constexpr SoundId kExplosionSound = SoundId::sound_107;

}  // namespace

void car_blast_trigger_touch(gml::GMLInstance* self, gml::GMLInstance*)
{
    GMLInstance* car = first_instance(ObjectId::objSceneCarBlast);
    // Returning before the sound and the destroy leaves the trigger able to work on a later touch.
    if (car == nullptr) return;
    set(car, VariableId::menuHover, 1.0);
    play_sound(ToIndex(kExplosionSound));
    gml::instance_destroy(self);
}
