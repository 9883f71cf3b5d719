/*
 * Ends the scene by going through the same writes every step while its conditions hold: first the
 * gates, then the player, the characters' facing, the camera, the controller's leave and the next
 * scene's globals. The take-over blocks itself after one run by changing the player's sprite; the
 * rest is written again each step, so a value changed elsewhere in between is overwritten.
 */
#include "Software/Code/scenes/title_cards/SceneEndTrigger.h"

#include "Software/Code/characters/scene_doubles/SceneDoubleSupport.h"
#include "Software/Code/state/LevelExitRequest.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/scenes/story_scenes/SceneSupport.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kSceneEndBelow = 360;
constexpr double kSceneEndTurnStep = 5;
// The player's frames: up to 17.25 by 0.1, then round from 14.
constexpr double kSceneEndLoopTop = 17.25;
// Going from 14 by 0.1, the frame passes 17.25 at 17.3 after 33 steps, and the next step sets it
// back to 14.
constexpr double kSceneEndLoopStart = 14;
constexpr double kSceneEndFrameStep = 0.1;
constexpr double kSceneEndCountdownHold = 14.5;

void scene_end_take_over(GMLInstance* player)
{
    // The swap to sprite_1945 makes this test fail from the next step on; otherwise image_index
    // would go back to 0 every step and the animation would never advance.
    if (get(player, Builtin::sprite_index) != ToIndex(SpriteId::sprPreviewEnforcer)) return;
    set(player, VariableId::control_enabled, 0);
    set(player, VariableId::aim_enabled, 0);
    set(player, Builtin::sprite_index, ToIndex(SpriteId::sprite_1945));
    set(player, VariableId::leg_frame, 0);
    set(player, Builtin::image_index, 0);
    set(player, Builtin::image_speed, 0);
}

void scene_end_leave()
{
    GMLInstance* controller = qwv2::progress::level_controller();
    // Without a controller no leave is started, but the caller still sets its globals.
    if (controller == nullptr) return;
    set(controller, VariableId::leave_pending, 1);
    set(controller, VariableId::skip_temp_save, 1);
    set(controller, VariableId::leave_change_music, 1);
    gml::value_set_string(slot(controller, VariableId::leave_music_track),
                          TxString(qwv2::progress::track_path("\\Velvetizer.mp3").c_str()));
    set(controller, VariableId::leave_target_room, ToIndex(RoomId::room_5));
    set(controller, VariableId::leave_countdown, get(controller, VariableId::leave_countdown) + kSceneEndCountdownHold);
}

}  // namespace

void objSceneEndTrigger_Step(GMLInstance* self, GMLInstance*)
{
    if (global_number(GlobalSlot::scene_event_flag) == 0) return;
    if (get(self, VariableId::halted) != 0) return;
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player == nullptr || !(get(player, Builtin::y) > kSceneEndBelow)) return;
    scene_end_take_over(player);
    // The characters turn to the first trigger while the camera follows self; with a single
    // trigger both are the same place.
    GMLInstance* trigger = first_instance(ObjectId::objSceneEndTrigger);
    const double tx = get(trigger, Builtin::x);
    const double ty = get(trigger, Builtin::y);
    with_object(ObjectId::objPlayerParent, [tx, ty](GMLInstance* character) {
        const double towards = gml::point_direction(get(character, Builtin::x), get(character, Builtin::y), tx, ty);
        set(character, VariableId::facing,
            angle_turn_towards(get(character, VariableId::facing), towards, kSceneEndTurnStep));
    });
    qwv2::player::camera_follow(self, get(self, Builtin::x), get(self, Builtin::y));
    // The take-over sets image_speed to 0, so the engine adds nothing and this code moves the
    // frame.
    const double frame = get(player, Builtin::image_index);
    set(player, Builtin::image_index, frame < kSceneEndLoopTop ? frame + kSceneEndFrameStep : kSceneEndLoopStart);
    scene_end_leave();
    const bool turned = global_number(GlobalSlot::view_turn_mode) != 0;
    set_global(GlobalSlot::current_level_room,
               ToIndex(turned ? RoomId::rmCharacterChoiceB : RoomId::rmCharacterChoiceA));
    qwv2::story::set_text_global(GlobalSlot::scene_title, "EXECUTION");
    qwv2::story::set_text_global(GlobalSlot::scene_number_text, "EIGHTH SCENE");
}
