/*
 * Overwrites three script globals with fixed values, whatever they held before, and makes no call
 * here that stops or rescales a track that is already playing.
 */
#include "Software/Code/state/music/MusicStateReset.h"

#include "Software/Code/state/files/ProgressFile.h"
#include "catalogue/Globals.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/script/ScriptAccess.h"

gml::GMLValue* music_state_reset(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    using qwv2::catalogue::GlobalSlot;
    gml::value_set_string(gml::script::global(GlobalSlot::music_track), TxString(""));
    gml::script::set_global(GlobalSlot::music_volume, 1.0);
    gml::script::set_global(GlobalSlot::sound_volume, 1.0);
    return gml::value_init_real(result, 0.0);
}
