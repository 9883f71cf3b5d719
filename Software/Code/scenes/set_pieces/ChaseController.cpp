/*
 * Directs the chase from its opening cues to the level exit. Alarms 2 and 1 give the early cue and
 * set off the barriers, and alarm 0 then picks a barrier to rewind, on alternate halves of the
 * room. When the player's gun runs empty, Step takes control away and sends a last target. While
 * state is 1 the chase runs; the target's death sets it to 0, after which Step counts down and
 * asks for the next room. wall_side and wall_chosen are globals shared by the choice and the last
 * target.
 */
#include "Software/Code/scenes/set_pieces/ChaseController.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/state/LevelExitRequest.h"
#include "Software/Code/state/ProgressServices.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace chase_controller {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

// Steps. The cue comes at 120, the barriers are set off at 150, the first choice is at 300, and
// later ones follow 140 steps apart.
constexpr double kFirstChoice = 300;
constexpr double kChoiceInterval = 140;
constexpr double kBreakAll = 150;
constexpr double kCue = 120;
constexpr double kWinDelay = 90;
constexpr double kGunSprite = ToIndex(SpriteId::sprite_3192);
constexpr double kEmptyGunPose = ToIndex(SpriteId::sprite_3194);
constexpr double kLeavingPose = ToIndex(SpriteId::sprite_2059);
constexpr double kLastTargetOffset = 230;
constexpr double kLastTargetSpeed = 6;

double room_w() { return gml::value_number(&gml::room_width_global()); }
double side() { return global_number(GlobalSlot::wall_side); }

bool on_chosen_half(GMLInstance* barrier)
{
    using namespace chase_controller;
    const double x = get(barrier, Builtin::x);
    // -1 stands for the left half and 1 for the right. A barrier exactly on the middle belongs to
    // neither.
    return (side() == -1 && x < room_w() / 2) || (side() == 1 && x > room_w() / 2);
}

// Passes over the barriers, each with one chance in ten, until one on the
// chosen half is taken. A half with no barrier offers nothing to take: no
// pass is made and no barrier is chosen.
void choose_wall()
{
    using namespace chase_controller;
    bool any = false;
    with_object(ObjectId::objRewindingBarrier, [&](GMLInstance* barrier) { any = any || on_chosen_half(barrier); });
    if (!any) return;
    // wall_chosen must be 0 on entry, or no pass is made. The check above is what lets this loop
    // end, because it repeats until a barrier is taken.
    while (global_number(GlobalSlot::wall_chosen) == 0) {
        with_object(ObjectId::objRewindingBarrier, [](GMLInstance* barrier) {
            // Rounding gives 2 for draws from 1.5 to 2.5, which is a tenth of the range.
            const double draw = gml::round_real(gml::random_real(10));
            // The second test stops another barrier being taken later in the same pass.
            if (draw != 2 || global_number(GlobalSlot::wall_chosen) != 0 || !on_chosen_half(barrier)) return;
            set_global(GlobalSlot::wall_chosen, 1.0);
            set(barrier, VariableId::rewinding, 1);
            play_sound(ToIndex(SoundId::sound_126));
        });
    }
}

void empty_gun(GMLInstance* self, GMLInstance* player)
{
    using namespace chase_controller;
    // Runs once per emptied gun, since the new pose no longer matches the gun sprite. The frame
    // goes back to 0 so that the pose plays from its start.
    if (get(player, Builtin::sprite_index) == kGunSprite && get(player, VariableId::ammo) == 0) {
        set(player, VariableId::in_control, 0);
        set(player, Builtin::image_index, 0.0);
        set(player, VariableId::face_cursor, 0);
        set(player, VariableId::legs_frame, 0);
        set(player, Builtin::sprite_index, kEmptyGunPose);
    }
    if (get(player, Builtin::sprite_index) != kEmptyGunPose) return;
    with_object(ObjectId::objPlayerParent, [](GMLInstance* member) {
        // The pose plays up from frame 0 and then repeats its end, going back to 9 once it reaches
        // 10.4.
        const double frame = get(member, Builtin::image_index);
        set(member, Builtin::image_index, frame < 10.4 ? frame + 0.1 : 9.0);
    });
    // The last target waits until the slices are gone and no other target is left. Once created,
    // it holds back the next one by the same test.
    if (exists(ObjectId::objBarrierSlice) || exists(ObjectId::objSetPieceTarget)) return;
    const double y = get(player, Builtin::y);
    if (side() == 1) {
        const double id = create(room_w() / 2 + kLastTargetOffset, y, ObjectId::objSetPieceTarget);
        set(self, VariableId::spawned, id);
        // Turning the image by 180 degrees faces it left but also puts it upside down; the yscale
        // of -1 sets it upright again.
        set_image_angle(id, 180);
        set_image_yscale(id, -1);
        qwv2::props::set_hspeed(instance_of(id), -kLastTargetSpeed);
    }
    if (side() == -1) {
        const double id = create(room_w() / 2 - kLastTargetOffset, y, ObjectId::objSetPieceTarget);
        set(self, VariableId::spawned, id);
        qwv2::props::set_hspeed(instance_of(id), kLastTargetSpeed);
    }
}

}  // namespace chase_controller

using gml::GMLInstance;

void objChaseController_Create(GMLInstance* self, GMLInstance*)
{
    using namespace chase_controller;
    qwv2::props::set_alarm(self, 0, kFirstChoice);
    qwv2::props::set_alarm(self, 1, kBreakAll);
    qwv2::props::set_alarm(self, 2, kCue);
    // The first choice flips this before use, so the chase begins on side -1, the left half.
    set_global(GlobalSlot::wall_side, 1.0);
    set(self, VariableId::state, 1);
    set(self, VariableId::timer, kWinDelay);
    Value track(qwv2::progress::track_path("\\DizarBackground.mp3")), ignored;
    music_change_track(self, self, track.get());
}

void objChaseController_Alarm2(GMLInstance*, GMLInstance*)
{
    using namespace chase_controller;
    play_sound(ToIndex(SoundId::sound_125));
}

void objChaseController_Alarm1(GMLInstance*, GMLInstance*)
{
    using namespace chase_controller;
    // An alarm of 1 makes the barriers run their own alarm event almost at once.
    with_object(ObjectId::objRewindingBarrier, [](GMLInstance* barrier) { qwv2::props::set_alarm(barrier, 0, 1); });
    play_sound(ToIndex(SoundId::sound_127));
}

void objChaseController_Alarm0(GMLInstance* self, GMLInstance*)
{
    using namespace chase_controller;
    // Returning without setting the alarm again ends the choices for good.
    if (get(self, VariableId::state) == 0) return;
    // Cleared before choose_wall, which makes no pass while an earlier choice is still marked.
    set_global(GlobalSlot::wall_chosen, 0.0);
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    // With the gun empty, all the barriers rewind together. The alarm is not set again, so
    // wall_side stays as it is and the last target keeps to one side.
    if (player != nullptr && get(player, Builtin::sprite_index) == kEmptyGunPose) {
        with_object(ObjectId::objRewindingBarrier,
                    [](GMLInstance* barrier) { set(barrier, VariableId::rewinding, 1); });
        return;
    }
    set_global(GlobalSlot::wall_side, -side());
    choose_wall();
    qwv2::props::set_alarm(self, 0, kChoiceInterval);
}

void objChaseController_Step(GMLInstance* self, GMLInstance*)
{
    using namespace chase_controller;
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (get(self, VariableId::state) == 1 && player != nullptr) empty_gun(self, player);
    // The state is 0 from here on: the countdown of 90 steps leaves time for the explosion before
    // the exit.
    if (get(self, VariableId::state) != 0) return;
    if (get(self, VariableId::timer) > 0) {
        set(self, VariableId::timer, get(self, VariableId::timer) - 1);
        return;
    }
    // The exit also waits for wreckage in the room, which the shot target leaves behind.
    if (!exists(ObjectId::objWreckPiece)) return;
    GMLInstance* level = qwv2::progress::level_controller();
    // The exit is requested only while no transition is under way, as this code is reached again
    // on later steps.
    if (level != nullptr && get(level, VariableId::transition) == 0) {
        set(level, VariableId::flash, 1);
        Value next, here(current_room());
        gml::room_next(next.out(), here);
        qwv2::progress::request_level_exit(next.Number(), true, "\\Duvidod.mp3");
    }
    if (player == nullptr) return;
    // Persistent instances are carried into the next room, so the player goes along, held still
    // and in the leaving pose.
    qwv2::props::set_persistent(player, 1);
    set(player, VariableId::move_dx, 0);
    set(player, VariableId::move_dy, 0);
    set(player, Builtin::sprite_index, kLeavingPose);
}
