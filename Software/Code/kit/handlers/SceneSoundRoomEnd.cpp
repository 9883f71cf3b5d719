/*
 * Stops one catalogue sound when a room ends; neither instance argument is read, so the handler
 * works the same for whichever object runs it.
 */
#include "Software/Code/kit/handlers/SceneSoundRoomEnd.h"

#include "catalogue/Resources.h"
#include "runekiln/lib/resources/SoundBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

void scene_sound_room_end(gml::GMLInstance*, gml::GMLInstance*)
{
    using namespace gml::script;
    Value sound(qwv2::catalogue::ToIndex(qwv2::catalogue::SoundId::sound_31)), ignored;
    gml::sound_stop(ignored.out(), sound);
}
