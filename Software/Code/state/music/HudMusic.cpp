/*
 * Passes the scripts' music level and stop requests on to the music natives and hands back the
 * result those leave.
 */
#include "Software/Code/state/music/HudMusic.h"

#include "Software/Code/state/music/MusicNatives.h"
#include "Software/Code/state/files/ProgressFile.h"
#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/script/ScriptAccess.h"

gml::GMLValue* set_music_volume_relative(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*,
                                         const gml::GMLValue* fraction)
{
    using qwv2::catalogue::GlobalSlot;
    gml::GMLValue percent;
    // The native takes a percentage: a fraction of 0.5 with global.music_volume at 0.8 gives 40,
    // which it turns back into a level of 0.4.
    gml::value_init_real(&percent,
                         gml::arg_real(fraction) * 100.0 * gml::script::global_number(GlobalSlot::music_volume));
    music_relative_level_set(result, gml::script::global(GlobalSlot::music_track), &percent);
    return result;
}

gml::GMLValue* stop_all_music(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    return music_stop(result);
}
