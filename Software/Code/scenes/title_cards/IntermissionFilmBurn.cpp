/*
 * Takes the player over near the left edge of the room, walks it off, and then burns the frozen
 * view until the next scene is entered. burn_phase divides the two halves: until it is 1 the step
 * runs the walk-off and the draw shows nothing, and from then on both hand over to the shared film
 * burn. The capture is the turning point, since it sets the phase and starts the two alarms that
 * carry the rest of the sequence.
 */
#include "Software/Code/scenes/title_cards/IntermissionFilmBurn.h"

#include <string>

#include "Software/Code/scenes/title_cards/FilmBurn.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/core/RuntimeConstants.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// The bound itself is outside: a player at x 64 keeps its control.
constexpr double kIntermissionTakeOverX = 64;
constexpr double kIntermissionStopX = 48;
constexpr double kIntermissionWalkStep = 0.5;
constexpr double kIntermissionBurning = 1;
constexpr int32_t kIntermissionSecondSound = 180;
// If one draw runs per step, the picture is fully white about 400 steps after the freeze, so
// roughly the last 300 steps stay white.
constexpr int32_t kIntermissionLeave = 700;
constexpr double kIntermissionOverlay = ToIndex(SpriteId::sprite_3473);

void intermission_text(GlobalSlot slot, const std::string& text) { gml::value_set(global(slot), Value(text.c_str())); }

// Runs once per instance life cycle, because the phase it sets turns the step away from the
// walk-off; a second run would restart both alarms.
void intermission_capture(GMLInstance* self)
{
    qwv2::cards::film_burn_capture(self, kIntermissionOverlay);
    set(self, VariableId::burn_phase, kIntermissionBurning);
    play_sound(ToIndex(SoundId::sound_116));
    gml::instance_alarm_set_steps(self->alarms, 0, kIntermissionSecondSound);
    gml::instance_alarm_set_steps(self->alarms, 1, kIntermissionLeave);
}

// The player below x 64 faces left, loses its control and walks on at half
// a pixel a step; at x 48 or less the view is frozen. Without a player
// nothing happens.
void intermission_walk_off(GMLInstance* self)
{
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    // The null test has to come first, as the position is read through the pointer.
    if (player == nullptr || get(player, Builtin::x) >= kIntermissionTakeOverX) return;
    set(player, VariableId::control_enabled, 0);
    set(player, VariableId::aim_enabled, 0);
    set(player, Builtin::image_angle, 180);
    set(player, VariableId::facing, 180);
    // A player taken over at x 63.5 is moved 31 times to reach 48, and the step after that
    // captures. The body advances a frame in 10 steps and the legs one in 5.
    if (get(player, Builtin::x) > kIntermissionStopX) {
        set(player, Builtin::x, get(player, Builtin::x) - kIntermissionWalkStep);
        set(player, Builtin::image_index, get(player, Builtin::image_index) + 0.1);
        set(player, VariableId::leg_frame, get(player, VariableId::leg_frame) + 0.2);
        return;
    }
    intermission_capture(self);
}

}  // namespace

void objIntermissionFilmBurn_Create(GMLInstance* self, GMLInstance*) { qwv2::cards::film_burn_create(self); }

void objIntermissionFilmBurn_Step(GMLInstance* self, GMLInstance*)
{
    // Like its twin, the burn makes a lost surface again rather than
    // burning into nothing.
    qwv2::cards::film_burn_keep_surface(self);
    // On the step that captures, the burn itself does not run yet; it starts with the next one.
    if (get(self, VariableId::burn_phase) != kIntermissionBurning) intermission_walk_off(self);
    else qwv2::cards::film_burn_step(self);
}

void objIntermissionFilmBurn_Draw(GMLInstance* self, GMLInstance*)
{
    if (get(self, VariableId::burn_phase) != kIntermissionBurning) return;
    qwv2::cards::film_burn_draw_frame(self);
    qwv2::cards::film_burn_grain_and_vignette(self);
}

void objIntermissionFilmBurn_Alarm0(GMLInstance*, GMLInstance*) { play_sound(ToIndex(SoundId::sound_117)); }

void objIntermissionFilmBurn_Alarm1(GMLInstance*, GMLInstance*)
{
    // The globals are written before the room change is requested, so the room that follows finds
    // them in place.
    set_global(GlobalSlot::transition_from_menu, 0);
    set_global(GlobalSlot::current_level_room, ToIndex(RoomId::rmActTitle));
    intermission_text(GlobalSlot::act_subtitle_text, "INTERVAL");
    intermission_text(GlobalSlot::act_label, "Act Five");
    intermission_text(GlobalSlot::scene_title, "FIRST SCAR");
    intermission_text(GlobalSlot::scene_number_text, "17TH SCENE");
    set_global(GlobalSlot::act_card_next_room, ToIndex(RoomId::room_247));
    // A std::string cannot be built from a null pointer, so a missing folder text becomes an empty
    // prefix and the track is then just "\Orbit.mp3".
    const TxString* folder = gml::value_text(&gml::working_directory_global());
    intermission_text(GlobalSlot::scene_music_track,
                      std::string(folder != nullptr ? folder->CStr() : "") + "\\Orbit.mp3");
    Value ignored;
    gml::room_goto(ignored.out(), Value(ToIndex(RoomId::rmSceneTitleCard)));
}
