// What the two tape screens (the pause screen and the tape transition) do
// alike: a surface of the room's size, a sound built-in called on a sound,
// and a colour from hue, saturation and value.
#pragma once

#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/GMLColor.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace qwv2 {

inline double tape_screen_surface()
{
    gml::script::Value made;
    gml::surface_create(made.out(), gml::script::Value(gml::value_number(&gml::room_width_global())),
                        gml::script::Value(gml::value_number(&gml::room_height_global())));
    return made.Number();
}

// sound_play, sound_stop or sound_loop on the sound.
inline void tape_screen_sound(gml::GMLValue* (*call)(gml::GMLValue*, const gml::GMLValue*), catalogue::SoundId sound)
{
    gml::script::Value ignored;
    call(ignored.out(), gml::script::Value(catalogue::ToIndex(sound)));
}

inline double tape_screen_hsv(double h, double s, double v)
{
    gml::script::Value colour;
    gml::make_colour_hsv(colour.out(), gml::script::Value(h), gml::script::Value(s), gml::script::Value(v));
    return colour.Number();
}

}  // namespace qwv2
