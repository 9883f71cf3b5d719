/*
 * Keeps a talker waiting until the room is empty of opponents, then drives its conversation from
 * one counter, scene_state. State 0 waits for the room, 1 waits for the player to come near, 2 to
 * 6 are the talk, 7 hands control back and 8 is the end. Step reads the counter again before each
 * stage, so several stages can pass in one step. RoomStart may remove the talker before any of
 * this begins.
 */
#include "Software/Code/scenes/story_talkers/ClearedRoomTalker.h"

#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/characters/PlayerHold.h"
#include "Software/Code/scenes/story_talkers/TalkerSupport.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace talk_cleared_room_talker {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::characters;
using namespace qwv2::talkers;

// The talker starts turning before the player is held: at a distance of 60 it turns but the player
// can still walk, and below 48 the talk begins.
constexpr double kTurnReach = 72;
constexpr double kStopReach = 48;
constexpr double kFocusState = 6;
constexpr double kHandBack = 7;

void turn_toward_player(gml::GMLInstance* self, gml::GMLInstance* p)
{
    const double toward = gml::point_direction(x_of(self), y_of(self), x_of(p), y_of(p));
    set(self, Builtin::image_angle, angle_turn_towards(get(self, Builtin::image_angle), toward, 10));
}

// The next dialogue is scene_state - 2, so state 2 starts dialogue 0 and state 6 starts dialogue
// 4. The counter moves on as a dialogue starts; while dialogue 3 is on screen the state therefore
// already reads 6, the value that sends the camera to the focus prop.
void talk_phase(gml::GMLInstance* self, gml::GMLInstance* p, double distance)
{
    if (distance < kTurnReach) turn_toward_player(self, p);
    turn_player_toward_by(p, x_of(self), y_of(self), 10);
    if (!dialogue_running()) {
        start_next_dialogue(self, talk(), VariableId::scene_state, -2);
        return;
    }
    if (get(self, VariableId::scene_state) != kFocusState) {
        pull_camera(self, (x_of(self) + x_of(p)) * 0.5 + turned_offset(30), (y_of(self) + y_of(p)) * 0.5 + 30);
    } else {
        pull_camera_to(self, ObjectId::objSceneFocusProp, 0, 0);
    }
}

}  // namespace talk_cleared_room_talker

void objClearedRoomTalker_RoomStart(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_cleared_room_talker;
    // An instance that is hidden at room start survives whatever the flag holds; a visible one
    // needs a nonzero flag to stay.
    if (get(self, Builtin::visible) == 1 && global_number(GlobalSlot::scene_mode_flag) == 0)
        gml::instance_destroy(self);
}

void objClearedRoomTalker_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_cleared_room_talker;
    gml::GMLInstance* p = player();
    if (get(self, VariableId::scene_state) == 0 && count_of(ObjectId::objEnemyParent) +
                                                           count_of(ObjectId::objEnemyDowned) +
                                                           count_of(ObjectId::objPlayerVariantParent) ==
                                                       0) {
        set(self, Builtin::visible, 1);
        set(self, VariableId::scene_state, 1);
        // The sprite is chosen once, in the step the room clears; with no player at that moment
        // the talker keeps its present look.
        if (p != nullptr && get(p, Builtin::object_index) == ToIndex(ObjectId::objPlayerSleeper))
            set(self, Builtin::sprite_index, ToIndex(SpriteId::sprite_462));
    }
    // Tried again in each step until no player overlaps, because turning solid around a player
    // could leave it stuck. It stands above the null check, so it works without a player too.
    if (get(self, VariableId::scene_state) > 0 &&
        !place_meeting_at(self, x_of(self), y_of(self), ObjectId::objPlayerParent))
        set(self, Builtin::solid, 1);
    if (p == nullptr) return;  // the scene waits for its player
    const double distance = gml::point_distance(x_of(self), y_of(self), x_of(p), y_of(p));
    if (get(self, VariableId::scene_state) == 1) {
        // Written in every step spent in state 1, so the exit is shut again if something opens it
        // during the wait.
        set_global(GlobalSlot::level_exit_open, 0);
        if (distance < kTurnReach) turn_toward_player(self, p);
        if (distance < kStopReach) {
            set_first_player_control(0);
            set(self, VariableId::scene_state, 2);
        }
    }
    const double state = get(self, VariableId::scene_state);
    if (state >= 2 && state < kHandBack) talk_phase(self, p, distance);
    // Read afresh rather than from state, because talk_phase may have just moved the counter to 7.
    if (get(self, VariableId::scene_state) == kHandBack) {
        if (distance < kTurnReach) turn_toward_player(self, p);
        set_first_player_control(1);
        set(p, VariableId::attack_delay, 30);
        set(self, VariableId::scene_state, 8);
    }
}
