/*
 * Keeps a sound repeating by a handler that sets its own alarm again, so a single run with
 * repeat_sound at 0 breaks the chain, and raising the variable later does not restart it.
 */
#include "Software/Code/kit/sound/SoundRepeatAlarm.h"

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/resources/SoundBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

constexpr double kRepeatedSound = 108;
constexpr int kRepeatSteps = 300;

}  // namespace

void sound_repeat_alarm(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace gml::script;
    if (get(self, qwv2::catalogue::VariableId::repeat_sound) == 0) return;
    Value ignored;
    gml::sound_play(ignored.out(), Value(kRepeatedSound));
    gml::instance_alarm_set_steps(self->alarms, 0, kRepeatSteps);
}
