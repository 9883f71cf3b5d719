#include "Software/Code/kit/handlers/SharedPropHandlers.h"

#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/resources/SoundBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

using gml::script::Builtin;

void prop_stop_animation(gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::script::set(self, Builtin::image_speed, 0.0);
}

void animation_end_idle_pause(gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::script::set(self, Builtin::image_speed, 0.0);
    gml::instance_alarm_set_steps(self->alarms, 0, static_cast<int32_t>(100.0 + gml::random_real(200.0)));
}

void prop_create_still_talker(gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::script::set(self, Builtin::image_speed, 0.0);
    gml::script::set(self, qwv2::catalogue::VariableId::talk_next, 0.0);
}

void prop_create_still_marker(gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::script::set(self, Builtin::image_speed, 0.0);
    gml::script::set(self, qwv2::catalogue::VariableId::use_state, 0.0);
    gml::script::set(self, qwv2::catalogue::VariableId::pointer_phase, 0.0);
}

void prop_create_still_state(gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::script::set(self, Builtin::image_speed, 0.0);
    gml::script::set(self, qwv2::catalogue::VariableId::state, 0.0);
}

void ringing_sound_room_end(gml::GMLInstance*, gml::GMLInstance*)
{
    gml::script::Value sound(qwv2::catalogue::ToIndex(qwv2::catalogue::SoundId::sound_108)), ignored;
    gml::sound_stop(ignored.out(), sound);
}
