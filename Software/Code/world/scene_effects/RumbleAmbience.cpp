/*
 * Runs a looping sound, handled at room starts and ends, beside random tremors rolled in the step.
 * The tremors_on variable gates the tremors alone; the sound handlers do not read it.
 */
#include "Software/Code/world/scene_effects/RumbleAmbience.h"

#include <cmath>

#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/resources/SoundBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

using namespace gml::script;
using namespace qwv2::catalogue;

namespace {

constexpr double kLoop = ToIndex(SoundId::sound_115);

// Rounding gives 2 for draws from about 1.5 to 2.5, a span of 1 out of k, hence a chance of 1/k:
// 1/160 for the step's roll. This needs k to be at least 2.5.
bool one_in(double k) { return std::round(gml::random_real(k)) == 2; }

void stop_loop()
{
    Value ignored;
    gml::sound_stop(ignored.out(), Value(kLoop));
}

}  // namespace

void rumble_ambience_create(GMLInstance* self, GMLInstance*) { set(self, VariableId::tremors_on, 1.0); }

void rumble_ambience_step(GMLInstance* self, GMLInstance*)
{
    if (get(self, VariableId::tremors_on) != 1 || !one_in(160)) return;
    set_global(GlobalSlot::screen_shake, 8.0);
    play_sound(ToIndex(SoundId::sound_28));
    with_object(ObjectId::objDebrisDropper, [](GMLInstance* dropper) {
        // Each dropper rolls for itself, and one that misses keeps the drop_count it had.
        if (one_in(15)) set(dropper, VariableId::drop_count, std::floor(gml::random_real(8)) + 5);
    });
}

void rumble_ambience_room_start(GMLInstance*, GMLInstance*)
{
    Value playing, ignored;
    gml::sound_isplaying(playing.out(), Value(kLoop));
    // Without the test, a room start during playback would start the loop a second time.
    if (!(playing.Number() > 0)) gml::sound_loop(ignored.out(), Value(kLoop));
}

void rumble_ambience_room_end(GMLInstance*, GMLInstance*)
{
    GMLInstance* controller = first_instance(ObjectId::objGameController);
    if (controller != nullptr && get(controller, VariableId::closing) == 1 &&
        get(controller, VariableId::exit_room) == ToIndex(RoomId::room_201) &&
        current_room() == ToIndex(RoomId::room_199))
        stop_loop();
    if (global_number(GlobalSlot::special_enemy_met) == 1) stop_loop();
}
