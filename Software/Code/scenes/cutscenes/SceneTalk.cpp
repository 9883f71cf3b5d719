/*
 * Gives the talk scenes their shared moves: finding the player and freezing or releasing it,
 * starting a dialogue and asking whether one runs, and preparing the change to the next room. The
 * helpers that write to the player or the game controller leave early on null, so callers can pass
 * scene_player() on unchecked. The room change is only requested here, through transition
 * variables on the game controller. The marker's phase lives on the instance that draws it.
 */
#include "Software/Code/scenes/cutscenes/SceneTalk.h"

#include "Software/Code/kit/handlers/ShadowedSelfDraw.h"
#include "Software/Code/state/LevelExitRequest.h"
#include "Software/Code/scenes/dialogue/DialogueStart.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::dialogue {

namespace {

using namespace gml::script;
using namespace catalogue;

constexpr double kSceneTalkPhaseStep = 4;

void scene_talk_text(GlobalSlot slot, const char* text) { gml::value_set_string(global(slot), TxString(text)); }

}  // namespace

gml::GMLInstance* scene_player() { return first_instance(ObjectId::objPlayerParent); }

bool dialogue_shown() { return exists(ObjectId::objDialogueController); }

void start_dialogue(gml::GMLInstance* self, double number)
{
    Value key(number), ignored;
    dialogue_start(ignored.out(), self, self, key.get());
}

void freeze_player_facing(gml::GMLInstance* player, double x, double y)
{
    // The angle is taken once, from where the player stands now, so a caller that also moves the
    // player has to move it first.
    if (player == nullptr) return;
    set_player_control(player, 0);
    set(player, VariableId::body_angle, gml::point_direction(get(player, Builtin::x), get(player, Builtin::y), x, y));
}

void set_player_control(gml::GMLInstance* player, double value)
{
    if (player == nullptr) return;
    set(player, VariableId::control_enabled, value);
    set(player, VariableId::aim_enabled, value);
}

void close_screen_toward(RoomId room, const char* track)
{
    gml::GMLInstance* game = progress::level_controller();
    if (game == nullptr) return;
    set(game, VariableId::transition_to_room, 1);
    set(game, VariableId::transition_room, ToIndex(room));
    // Without a track the track-change flag keeps whatever value it had; it is not cleared here.
    if (track != nullptr) {
        set(game, VariableId::transition_track_change, 1);
        gml::value_set_string(slot(game, VariableId::transition_track), TxString(progress::track_path(track).c_str()));
    }
    set(game, VariableId::transition_closing, 1);
}

void slow_screen_closing(double amount)
{
    gml::GMLInstance* game = progress::level_controller();
    // The amount adds up over calls: a caller that runs this each step with 14 has raised the
    // angle by 140 after ten steps.
    if (game != nullptr) set(game, VariableId::transition_angle, get(game, VariableId::transition_angle) + amount);
}

void set_tremors_titles()
{
    scene_talk_text(GlobalSlot::chapter_name, "DOWNFALL");
    scene_talk_text(GlobalSlot::act_name, "Act Six");
    scene_talk_text(GlobalSlot::scene_name, "TREMORS");
    scene_talk_text(GlobalSlot::scene_number, "21ST SCENE");
    set_global(GlobalSlot::title_room, ToIndex(RoomId::room_164));
}

void draw_shadowed(gml::GMLInstance* self) { draw_self_shadowed_handler(self, self); }

double marker_bob(gml::GMLInstance* self, double reach)
{
    // The phase is read before it grows, so with reach 2 the first call at phase 0 gives 2, the
    // 46th at phase 180 gives -2, and 90 calls make a full swing. Calling it twice in one draw
    // would double the pace.
    const double phase = get(self, VariableId::pointer_phase);
    set(self, VariableId::pointer_phase, phase + kSceneTalkPhaseStep);
    return gml::lengthdir_x(reach, phase);
}

}  // namespace qwv2::dialogue
