/*
 * Resets three audio globals through progress_global, the track as a string and both volumes as
 * the real 1, and hands back real 0 through result; neither instance is read.
 */
#include "Software/Code/controls_config/MusicStateReset.h"

#include "catalogue/Globals.h"
#include "engine/core/TxString.h"
#include "Software/Code/progress/ProgressFile.h"

gml::GMLValue* music_state_reset(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    using qwv2::catalogue::GlobalSlot;
    using qwv2::progress::progress_global;
    gml::value_set_string(progress_global(GlobalSlot::music_track), TxString(""));
    gml::value_set_real(progress_global(GlobalSlot::music_volume), 1.0);
    gml::value_set_real(progress_global(GlobalSlot::sound_volume), 1.0);
    return gml::value_init_real(result, 0.0);
}
