/*
 * Takes the game out of a level and into the pause room. pause_screen first runs checks that only
 * read state, so a refused call leaves everything as it was. It then prepares the level for being
 * left and come back to, and asks for the pause room. What the pause room needs travels in
 * globals: the return room and the id of the screen sprite, which PauseScreenController.cpp uses
 * and, for the sprite, deletes.
 */
#include "Software/Code/menus/pause/PauseScreen.h"

#include <string>

#include "Software/Code/base/RoomSet.h"
#include "Software/Code/state/files/ProgressFile.h"
#include "Software/Code/state/music/MusicNatives.h"
#include "Software/Code/kit/camera/RoomSnapshot.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/GameBuiltins.h"
#include "runekiln/lib/builtins/SaveBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/resources/SoundBuiltins.h"
#include "runekiln/lib/resources/SpriteBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/VariableRef.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "runekiln/lib/variables/VariableAccess.h"
#include "runekiln/lib/variables/VariableWrites.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// The controller's fade is clear at this level (0 is black).
constexpr double kPauseFadeClear = 180;
// The flicker the controller's draw shows when the level comes back.
constexpr double kPauseResumeFlicker = 100;
// pause_refused tests the current room's index against this set, so a room added here refuses the
// pause.
constexpr qwv2::choice::RoomSet kPauseRefusingRooms{RoomId::rmNoPauseA, RoomId::rmNoPauseB, RoomId::rmNoPauseC,
                                                    RoomId::rmNoPauseD, RoomId::rmNoPauseE};

// Looks at the first instance only; with no instance the card counts as not running.
bool pause_card_running(ObjectId card)
{
    GMLInstance* instance = first_instance(card);
    return instance != nullptr && get(instance, VariableId::burn_phase) != 0;
}

// The fade counts only while transition_pending is 0: a fade_level of 179 refuses and 180 passes.
// A value of 1 refuses whatever the fade is, and other values skip the fade test.
bool pause_refused(GMLInstance* self)
{
    const double transition = get(self, VariableId::transition_pending);
    if (transition == 1) return true;
    if (transition == 0 && get(self, VariableId::fade_level) < kPauseFadeClear) return true;
    // objSceneFilmBurn is the special rooms' card, objIntermissionFilmBurn
    // the act card.
    if (pause_card_running(ObjectId::objSceneFilmBurn) || pause_card_running(ObjectId::objIntermissionFilmBurn))
        return true;
    if (exists(ObjectId::objScenePlayer) && !exists(ObjectId::objDialogueController)) return true;
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    // Without a player instance this test is passed over, so the null check must stay ahead of the
    // read of active.
    if (player != nullptr && exists(ObjectId::objExitVehicle) && get(player, VariableId::active) == 0) return true;
    const int32_t room = gml::room_global();
    if (kPauseRefusingRooms.Has(room)) return true;
    // The room names the pause room once a first call asked for it: a second
    // call in the same step must not record the pause room as the way back.
    return room == ToIndex(RoomId::rmPause);
}

void pause_set_persistent(GMLInstance* instance, double value)
{
    gml::VariableRef ref;
    Value number(value);
    gml::set_persistent_via_ref(gml::ref_persistent(&ref, instance), number);
}

// Nothing goes along into the pause room but the achievement names on
// screen.
void pause_keep_only_notices()
{
    // Clears the persistent flag on the instances in the by-object list, as persistent instances
    // would follow the room change. Destroyed and deactivated ones are passed over and keep their
    // flag.
    gml::InstanceManager* instances = gml::InstanceManager::Instance();
    if (instances == nullptr) return;
    for (gml::GMLInstanceCore* core = instances->ByObject().Head(); core; core = core->nextByObject)
        if (!core->destroyed && !core->deactivated && core->instance) pause_set_persistent(core->instance, 0);
    // Must come after the loop, which clears the flag on these instances too.
    with_object(ObjectId::objAchievementNamesDisplay, [](GMLInstance* notice) { pause_set_persistent(notice, 1); });
}

void pause_sound(GMLValue* (*call)(GMLValue*, const GMLValue*), SoundId sound)
{
    Value ignored;
    call(ignored.out(), Value(ToIndex(sound)));
}

void pause_keep_screen()
{
    // The file only carries the picture from the screen into a sprite, so the order is fixed:
    // save, load, delete. Deleting before sprite_add would leave it nothing to load. The sprite id
    // outlives this function in pause_snapshot_sprite.
    Value name(qwv2::progress::progress_path("pause.bmp")), ignored, sprite;
    gml::screen_save(ignored.out(), name);
    gml::sprite_add(sprite.out(), name);
    gml::value_set(global(GlobalSlot::pause_snapshot_sprite), sprite.get());
    gml::file_delete(ignored.out(), name);
}

}  // namespace

void pause_screen(gml::GMLInstance* self, gml::GMLInstance* other)
{
    Value pause(ToIndex(RoomId::rmPause)), known;
    // Content without the pause room has nowhere to go.
    gml::room_exists(known.out(), pause);
    if (known.Number() == 0 || pause_refused(self)) return;
    with_object(ObjectId::objPlayerParent, [](GMLInstance* player) {
        set(player, VariableId::room_shift_x, 0);
        set(player, VariableId::room_shift_y, 0);
    });
    pause_keep_only_notices();
    // Read before room_set below; afterwards the room global names the pause room, and resuming
    // would lead back into the pause.
    set_global(GlobalSlot::pause_return_room, gml::room_global());
    // Set on the way in: the resume path in PauseScreenController.cpp does not set it.
    set_global(GlobalSlot::resumed_from_pause, 1);
    // A persistent room keeps its instances and state when it is left, so this has to be set on
    // the level before the room changes.
    gml::value_set_real(&gml::room_persistent_global(), 1);
    pause_sound(gml::sound_stop, SoundId::sndPauseClose);
    pause_sound(gml::sound_play, SoundId::sndPauseOpen);
    Value ignored;
    // Paired with music_resume in screen_leave.
    music_pause(ignored.out());
    pause_keep_screen();
    set_global(GlobalSlot::paused_in_dialogue, exists(ObjectId::objDialogueController) ? 1 : 0);
    gml::room_set(pause);
    capture_room_snapshot(ignored.out(), self, other);
    set(self, VariableId::resume_fade, kPauseResumeFlicker);
    // Written as 1 or 0 on each accepted pause, so a value from an earlier pause does not linger.
    set_global(GlobalSlot::editor_test_play, exists(ObjectId::objTestPlayLoader) ? 1 : 0);
}
