/*
 * Gives player-side objects their shared room, step and mouse events, tied together by state kept
 * on the instance. A room start arms alarm 0, and the alarm reads the persistent flag once to
 * choose between has_control and passive, clears it, and then writes the checkpoint. From then on
 * the end step holds a main character still for as long as has_control is 0. The room shift
 * offsets wait on the instance until the room ends, when they are added to its position and
 * zeroed.
 */
#include "Software/Code/characters/playable_characters/PlayerParent.h"

#include "Software/Code/kit/characters/PlayerObjectSupport.h"
#include "Software/Code/state/files/TempSave.h"
#include "Software/Code/kit/aim/AimNatives.h"
#include "Software/Code/kit/aim/LockOnTargets.h"
#include "Software/Code/kit/camera/CameraScripts.h"
#include "Software/Code/kit/characters/CharacterChecks.h"
#include "Software/Code/kit/characters/PlayerExists.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/SaveBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// Alarm 0 fires one second after the room starts.
constexpr int32_t kParentHandOverSteps = 60;
constexpr int32_t kParentNoSaveRoom = ToIndex(RoomId::room_199);

// The screens during which no checkpoint is armed, in the order they are
// looked for.
constexpr ObjectId kParentChoiceScreens[] = {ObjectId::objCharacterSelect, ObjectId::objStyleSelect,
                                             ObjectId::objWeaponChoiceScreen, ObjectId::objLoadoutScreen};

// One screen is enough to answer true, and the search stops at the first one found.
bool parent_choice_screen_up()
{
    for (ObjectId screen : kParentChoiceScreens)
        if (exists(screen)) return true;
    return false;
}

}  // namespace

void objPlayerParent_RoomStart(GMLInstance* self, GMLInstance* other)
{
    if (self->ObjectIndex() == ToIndex(ObjectId::objDeadBody)) return;
    if (global_number(GlobalSlot::pause_screen_open) == 1.0) return;
    // The script answers through snaps: only a value above 0 moves the camera, and the alarm below
    // is armed either way.
    Value snaps;
    room_centres_camera(snaps.out(), self, other);
    if (snaps.Number() > 0.0) {
        Value x(get(self, Builtin::x)), y(get(self, Builtin::y)), ignored;
        camera_centre_on_point(ignored.out(), self, other, x, y);
    }
    // The camera has already moved by this point, so a choice screen holds back only alarm 0, and
    // with it both the hand-over and the checkpoint.
    if (parent_choice_screen_up()) return;
    // A count that is still running is kept: with 25 steps left, another room start leaves 25 and
    // does not push the hand-over back to 60.
    if (gml::instance_alarm_steps(self->alarms, 0) <= 0)
        gml::instance_alarm_set_steps(self->alarms, 0, kParentHandOverSteps);
}

void objPlayerParent_Alarm0(GMLInstance* self, GMLInstance* other)
{
    // The persistent flag has to be read before it is cleared below; cleared first, it would send
    // every object down the passive branch.
    if (exists(ObjectId::objDialogueController) || qwv2::player::persistent_of(self) == 0.0)
        set(self, VariableId::passive, 1.0);
    else set(self, VariableId::has_control, 1.0);
    qwv2::player::set_persistent(self, 0.0);
    // This comes after the hand-over, so a carried-over object in this room ends up with both
    // has_control and passive at 1.
    if (current_room() == kParentNoSaveRoom) {
        set(self, VariableId::passive, 1.0);
        return;
    }
    Value ignored;
    tempsave_write(ignored.out(), self, other);
}

void objPlayerParent_EndStep(GMLInstance* self, GMLInstance* other)
{
    Value main;
    is_player_character_self(main.out(), self, other);
    // Zeroing both speeds at the end of the step discards whatever velocity was set earlier in it.
    if (main.Number() == 1.0 && get(self, VariableId::has_control) == 0.0) {
        set(self, VariableId::move_hspeed, 0.0);
        set(self, VariableId::move_vspeed, 0.0);
    }
    // Standing and downed enemies are added together, so one of either kind is enough. The exists
    // test keeps later steps and other player objects from making a second overlay.
    if (!exists(ObjectId::objPlayerOverlayToggle) && qwv2::player::instance_count(ObjectId::objEnemyParent) +
                                                             qwv2::player::instance_count(ObjectId::objEnemyDowned) >
                                                         0.0)
        create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objPlayerOverlayToggle);
    Value ignored;
    aim_stick_flick(ignored.out());
}

void objPlayerParent_RoomEnd(GMLInstance* self, GMLInstance*)
{
    if (!player_exists()) return;
    set(self, Builtin::x, get(self, Builtin::x) + get(self, VariableId::room_shift_x));
    set(self, Builtin::y, get(self, Builtin::y) + get(self, VariableId::room_shift_y));
    set(self, VariableId::room_shift_x, 0.0);
    set(self, VariableId::room_shift_y, 0.0);
}

void objPlayerParent_GlobalMiddlePress(GMLInstance*, GMLInstance*)
{
    if (global_number(GlobalSlot::view_turned) != 0.0) return;
    Value ignored, mode(0.0);
    lock_on_pick_nearest(ignored.out(), global(GlobalSlot::mouse_x_room), global(GlobalSlot::mouse_y_room), mode);
}

void objPlayerParent_GameStart(GMLInstance* self, GMLInstance* other)
{
    Value name("tempsave"), ignored;
    gml::file_delete(ignored.out(), name);
    tempsave_write(ignored.out(), self, other);
}
