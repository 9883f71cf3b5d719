#include "Software/Code/level/controller/GameControllerEvents.h"

#include "Software/Code/menus/pause/PauseScreen.h"
#include "Software/Code/state/music/HudMusic.h"
#include "Software/Code/state/music/RestartMusic.h"
#include "Software/Code/state/ProgressServices.h"
#include "Software/Code/state/files/TempSave.h"
#include "Software/Code/state/tables/LevelEntryState.h"
#include "Software/Code/kit/gore/FloorDecalScripts.h"
#include "Software/Code/kit/camera/LevelSurfaces.h"
#include "Software/Code/level/controller/RoomOverlay.h"
#include "Software/Code/base/RoomSet.h"
#include "Software/Code/kit/characters/DeathBodies.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/GameBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/SoundBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// Dead-body sprites of deaths that have no restart.
constexpr SpriteId kFinalDeathSprites[] = {SpriteId::sprite_1640, SpriteId::sprite_2590, SpriteId::sprite_2592};
// Rooms whose alarm sound stops, and whose music comes back to its level, on
// a restart.
constexpr qwv2::choice::RoomSet kAlarmRooms{{RoomId::room_131, RoomId::room_133}, {RoomId::room_358, RoomId::room_360}};
// Rooms whose restart resumes the chase track.
constexpr qwv2::choice::RoomSet kChaseTrackRooms{RoomId::room_91, RoomId::room_325};
// Rooms whose ambient loop must be playing after a restart.
constexpr qwv2::choice::RoomSet kAmbientRooms{RoomId::room_198, RoomId::room_199};

bool final_death(GMLInstance* body)
{
    const double sprite = get(body, Builtin::sprite_index);
    for (SpriteId final : kFinalDeathSprites)
        if (sprite == ToIndex(final)) return true;
    return false;
}

// Whether the restart key may act now: the player has died, the restart
// prompt is up, and the death is not one that ends the game.
bool restart_allowed(GMLInstance* self)
{
    if (exists(ObjectId::objCharacterSelect)) return false;
    GMLInstance* body = qwv2::deaths::player_death_body();
    if (body == nullptr || get(self, VariableId::restart_ready) != 1.0) return false;
    return !final_death(body) && gml::room_global() != ToIndex(RoomId::room_179);
}

void sound_call(GMLValue* (*call)(GMLValue*, const GMLValue*), SoundId sound)
{
    Value index(ToIndex(sound)), ignored;
    call(ignored.out(), index.get());
}

bool sound_playing(SoundId sound)
{
    Value index(ToIndex(sound)), playing;
    gml::sound_isplaying(playing.out(), index.get());
    return playing.Number() != 0.0;
}

void mark_restart_music(GMLInstance* self, GMLInstance* other)
{
    Value ignored;
    restart_music_mark(ignored.out(), self, other);
}

// The music the level plays after the restart.
void prepare_restart_music(GMLInstance* self, GMLInstance* other)
{
    const int32_t room = gml::room_global();
    if (kAlarmRooms.Has(room)) {
        sound_call(gml::sound_stop, SoundId::sound_107);
        Value full(1.0), ignored;
        set_music_volume_relative(ignored.out(), self, other, full.get());
        if (room == ToIndex(RoomId::room_133) && global_number(GlobalSlot::scene_flag) == 1.0)
            mark_restart_music(self, other);
    }
    if (kChaseTrackRooms.Has(room)) {
        GMLInstance* guard = first_instance(ObjectId::objArmedGuardTalker);
        if (guard != nullptr && get(guard, VariableId::transition_restart_game) == 1.0) mark_restart_music(self, other);
    }
    if (kAmbientRooms.Has(room) && !sound_playing(SoundId::sound_115)) sound_call(gml::sound_loop, SoundId::sound_115);
}

}  // namespace

bool game_controller_load_checkpoint(gml::GMLInstance* self, gml::GMLInstance* other)
{
    if (!tempsave_exists()) return false;
    Value ignored;
    level_surfaces_free(ignored.out(), self, other);
    tempsave_load(ignored.out(), self, other);
    return true;
}

void objGameController_KeyPressEscape(gml::GMLInstance* self, gml::GMLInstance* other) { pause_screen(self, other); }

void objGameController_KeyPressR(gml::GMLInstance* self, gml::GMLInstance* other)
{
    if (!restart_allowed(self)) return;
    prepare_restart_music(self, other);
    if (game_controller_load_checkpoint(self, other)) return;
    Value ignored;
    gml::game_restart(ignored.out());
}

void objGameController_Alarm0(gml::GMLInstance*, gml::GMLInstance*) { set_global(GlobalSlot::paused, 0.0); }

void objGameController_RoomStart(gml::GMLInstance* self, gml::GMLInstance* other)
{
    // Back from the pause screen the level keeps its fade.
    if (global_number(GlobalSlot::paused) == 0.0) set(self, VariableId::fade_level, 0.0);
    if (!exists(ObjectId::objFloorDecals)) {
        Value x(get(self, Builtin::x)), y(get(self, Builtin::y)), object(ToIndex(ObjectId::objFloorDecals)), made;
        gml::instance_create(made.out(), x.get(), y.get(), object.get());
        gml::InstanceManager* instances = gml::InstanceManager::Instance();
        gml::GMLInstanceCore* core = instances ? instances->FindById(gml::value_to_int(made.get())) : nullptr;
        if (core != nullptr && core->IsLive()) {
            Value ignored;
            scene_capture_to_surface(ignored.out(), core->instance, self);
        }
    }
    Value ignored;
    // A level's first room entered afresh: its clock starts, and its start
    // is the checkpoint (a room whose creation code wrote one has it
    // written again, as it stands).
    if (exists(ObjectId::objPlayerParent) && qwv2::tables::level_entry_take()) {
        level_timer_start(ignored.out());
        tempsave_write(ignored.out(), self, other);
    }
    room_overlay_choose(ignored.out(), self, other);
    gml::instance_alarm_set_steps(self->alarms, 0, 1);
}
