/*
 * The game controller's end step runs a fixed chain of small functions that hand each other
 * nothing directly: they work through the controller's own variables and a few globals. The
 * counters are brought up to date before a pending transition is advanced, and the transition
 * itself is spread over many steps, with fade_level as its countdown. No call reports back, so the
 * functions after the transition run even in the step that carries it out.
 */
#include "Software/Code/level/controller/GameControllerEndStep.h"

#include <string>

#include "Software/Code/base/ControlPrompts.h"
#include "Software/Code/level/controller/controller/ControlPromptTexts.h"
#include "Software/Code/state/music/HudMusic.h"
#include "Software/Code/level/controller/GameControllerEvents.h"
#include "Software/Code/state/music/MusicNatives.h"
#include "Software/Code/state/music/RestartMusic.h"
#include "Software/Code/state/ProgressServices.h"
#include "Software/Code/level/room_setup/LevelClearCheck.h"
#include "Software/Code/kit/camera/RoomSnapshot.h"
#include "Software/Code/kit/camera/LevelSurfaces.h"
#include "Software/Code/kit/choices/ObjectChoices.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/GameBuiltins.h"
#include "runekiln/lib/builtins/InputBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/builtins/SaveBuiltins.h"
#include "runekiln/lib/core/RuntimeConstants.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// The fade-out of a transition, a step.
constexpr double kTransitionFadeStep = 15.0;
// While an act card finishes, the fade-out takes back all but 0.5 a step.
constexpr double kActCardHold = 14.5;
constexpr double kFullLight = 180.0;
constexpr double kShakeDecay = 0.2;
constexpr double kRewardX = 320.0;
constexpr double kRewardY = 180.0;

// As in GameMaker, instance_number takes in descendants, so asking for a parent object counts
// every enemy derived from it.
double count_of(ObjectId object)
{
    Value index(ToIndex(object)), count;
    gml::instance_number(count.out(), index.get());
    return count.Number();
}

// The prompts are rebuilt only in a step where the device differs from the stored one, which
// spares ten text loads and their replacements in the other steps. The new device is stored first,
// so the next step finds no change.
void follow_input_device(GMLInstance* self, GMLInstance* other)
{
    Value device;
    input_last_device(device.out());
    if (get(self, VariableId::prompt_device) == device.Number()) return;
    gml::value_set(slot(self, VariableId::prompt_device), device.get());
    Value ignored;
    control_prompts(ignored.out(), self, other);
}

// Sums the signs of chase_state, not its values: states of 2, 1 and -1 give 1 + 1 - 1 = 1, so the
// total can also be negative. Enemies that have never set the variable are passed over. The global
// is overwritten each step, not added to.
void count_chasing_enemies()
{
    double chasing = 0.0;
    with_object(ObjectId::objEnemyParent, [&chasing](GMLInstance* enemy) {
        const int32_t variable = ToIndex(VariableId::chase_state);
        Value defined;
        gml::variable_local_exists(defined.out(), enemy, variable);
        if (defined.Number() == 0.0) return;
        const double state = gml::value_number(enemy->UserSlot(variable));
        chasing += state > 0.0 ? 1.0 : (state < 0.0 ? -1.0 : 0.0);
    });
    set_global(GlobalSlot::enemies_chasing, chasing);
}

void count_skip_hold(GMLInstance* self, GMLInstance* other)
{
    Value button(1.0), held;
    gml::mouse_check_button(held.out(), self, other, button.get());
    // Any step without the button sets the counter back to 0, so it measures one unbroken hold,
    // not the total time held.
    GMLValue* steps = global(GlobalSlot::skip_hold_steps);
    if (held.Number() != 0.0) gml::value_add_assign_real(steps, 1.0);
    else gml::value_set_real(steps, 0.0);
}

// Adds at most 1 a step however many enemies, downed enemies or bullets there are, and never takes
// anything back here.
void count_danger_steps()
{
    const double danger =
        count_of(ObjectId::objEnemyParent) + count_of(ObjectId::objEnemyDowned) + count_of(ObjectId::objEnemyBullet);
    if (danger > 0.0) gml::value_add_assign_real(global(GlobalSlot::danger_steps), 1.0);
}

void restart_game(GMLInstance* self, GMLInstance* other)
{
    Value ignored;
    stop_all_music(ignored.out(), self, other);
    const TxString* directory = gml::value_text(&gml::working_directory_global());
    Value flag(std::string(directory ? directory->CStr() : "") + "\\restartmusic");
    Value exists;
    gml::file_exists(exists.out(), flag.get());
    // The marker file is removed before the restart; a missing file is simply passed over.
    if (exists.Number() != 0.0) gml::file_delete(ignored.out(), flag.get());
    sprite_list_delete_all(ignored.out(), self, other);
    gml::game_restart(ignored.out());
}

// A level left for the results screen with its clock still running ends it
// there: the results show the time from the level's first room to its exit.
// A time the level-clear banner (or a scene) recorded when it stopped the
// clock stays.
void end_level_clock(GMLInstance* self)
{
    // transition_room must still hold the destination here, so go_to_room calls this first. The
    // time is read and stored before the timer is stopped.
    if (get(self, VariableId::transition_room) != ToIndex(RoomId::room_67) || !level_timer_running()) return;
    Value time, ignored;
    level_time_ms(time.out());
    set_global(GlobalSlot::completed_time_ms, time.Number());
    level_timer_stop(ignored.out());
}

void go_to_room(GMLInstance* self, GMLInstance* other)
{
    end_level_clock(self);
    Value ignored;
    if (get(self, VariableId::transition_track_flag) == 1.0) {
        music_stop(ignored.out());
        // The change writes the controller's own variables: the track goes
        // through a copy.
        Value track;
        gml::value_copy(track.get(), slot(self, VariableId::transition_track));
        music_change_track(ignored.out(), self, other, track.get());
        Value full(1.0);
        set_music_volume_relative(ignored.out(), self, other, full.get());
    }
    // This comes after the track change, so with both flags set the new track is stopped as well.
    if (get(self, VariableId::transition_music_off) == 1.0) music_stop(ignored.out());
    set(self, VariableId::transition_pending, 0.0);
    set(self, VariableId::fade_level, kFullLight);
    // The snapshot is taken before the level's surfaces are freed, and the room is set last, once
    // everything that belongs to the old room is dealt with.
    capture_room_snapshot(ignored.out(), self, other);
    level_surfaces_free(ignored.out(), self, other);
    gml::room_set(slot(self, VariableId::transition_room));
}

// True when an act card is on screen and finishing.
bool act_card_finishing()
{
    GMLInstance* card = first_instance(ObjectId::objClimaxScene);
    return card != nullptr && get(card, VariableId::finishing) > 0.0;
}

void run_transition(GMLInstance* self, GMLInstance* other)
{
    if (get(self, VariableId::transition_pending) != 1.0) return;
    GMLValue* fade = slot(self, VariableId::fade_level);
    // From 180, twelve steps of 15 bring the level to 0 and the thirteenth end step acts. While an
    // act card finishes, a step takes 15 and gives back 14.5, so the same fade lasts 360 steps. A
    // level that is no multiple of 15 may end below 0, which the test accepts too.
    if (gml::value_number(fade) > 0.0) {
        gml::value_subtract_assign_real(fade, kTransitionFadeStep);
        if (act_card_finishing()) gml::value_add_assign_real(fade, kActCardHold);
        return;
    }
    set(self, VariableId::transition_pending, 0.0);
    // The pending flag is already cleared, so each request is carried out once. If several kinds
    // are set, restarting the game wins over changing room, and the checkpoint is used only when
    // neither is set.
    if (get(self, VariableId::transition_restart_game) == 1.0) restart_game(self, other);
    else if (get(self, VariableId::transition_to_room) == 1.0) go_to_room(self, other);
    // The third kind goes back to the checkpoint the restart key loads;
    // without one the level simply fades in again.
    else game_controller_load_checkpoint(self, other);
}

void reward_cleared_arena(GMLInstance* self)
{
    if (gml::room_global() != ToIndex(RoomId::room_2) || get(self, VariableId::arena_done) != 0.0) return;
    // Downed enemies still count, so the banner waits until they are gone as well. arena_done then
    // keeps later steps from creating another one.
    if (count_of(ObjectId::objEnemyDowned) + count_of(ObjectId::objEnemyParent) != 0.0) return;
    Value x(kRewardX), y(kRewardY), object(ToIndex(ObjectId::objClearBanner)), ignored;
    gml::instance_create(ignored.out(), x.get(), y.get(), object.get());
    set(self, VariableId::arena_done, 1.0);
}

double random_below(double n)
{
    Value limit(n), drawn;
    gml::random(drawn.out(), limit.get());
    return drawn.Number();
}

void shake_view()
{
    GMLValue* shake = global(GlobalSlot::shake);
    if (gml::value_number(shake) <= 0.0) return;
    // The decay comes before the offsets are drawn: a shake of 10.2 drops to 10, and each axis
    // then moves by -3.3 to 3.3. The two axes are drawn separately, and the offsets are added to
    // wherever the view stands now.
    gml::value_subtract_assign_real(shake, kShakeDecay);
    const double amount = gml::value_number(shake);
    const double dx = random_below(amount * 0.66) - amount * 0.33;
    gml::room_array_set(gml::kViewXView, 0, gml::room_array_number(gml::kViewXView, 0) + dx);
    const double dy = random_below(amount * 0.66) - amount * 0.33;
    gml::room_array_set(gml::kViewYView, 0, gml::room_array_number(gml::kViewYView, 0) + dy);
}

}  // namespace

void objGameController_EndStep(gml::GMLInstance* self, gml::GMLInstance* other)
{
    follow_input_device(self, other);
    count_chasing_enemies();
    count_skip_hold(self, other);
    count_danger_steps();
    run_transition(self, other);
    reward_cleared_arena(self);
    shake_view();
    Value ignored;
    level_clear_check(ignored.out(), self, other);
}
