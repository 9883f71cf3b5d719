/*
 * Passes scene controllers' plain C++ arguments on to the engine's music and sound calls, which
 * take GMLValues: each wrapper boxes its argument and gives the call a second Value whose result
 * is dropped. The two music calls get self as other too.
 */
#include "Software/Code/kit/sound/SceneMusic.h"

#include "Software/Code/state/music/HudMusic.h"
#include "Software/Code/state/LevelExitRequest.h"
#include "Software/Code/state/music/RestartMusic.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/resources/SoundBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::story {

using gml::script::Value;

void change_track(gml::GMLInstance* self, const char* file)
{
    Value track(progress::track_path(file)), ignored;
    music_change_track(ignored.out(), self, self, track);
}

void music_level(gml::GMLInstance* self, double fraction)
{
    Value level(fraction), ignored;
    set_music_volume_relative(ignored.out(), self, self, level);
}

void stop_sound(catalogue::SoundId sound)
{
    Value index(catalogue::ToIndex(sound)), ignored;
    gml::sound_stop(ignored.out(), index);
}

void loop_sound(catalogue::SoundId sound)
{
    Value index(catalogue::ToIndex(sound)), ignored;
    gml::sound_loop(ignored.out(), index);
}

// A draw of about 1.5 to 2.5 rounds to 2, so n = 10 gives 1 in 10.
bool chance_in(double n) { return gml::round_real(gml::random_real(n)) == 2.0; }

}  // namespace qwv2::story
