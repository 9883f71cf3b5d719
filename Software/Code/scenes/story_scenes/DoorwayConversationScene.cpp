/*
 * Plays a character at a door, from a repeated action to a conversation and the exit. While sprite
 * 1601 is shown, the animation end event and alarm 0 take turns: one stops the action for a pause,
 * the other starts it again. Step moves state forward from 0, the wait and retreat, through 1 to
 * 3, one dialogue each, to 4, the exit. Leaving sprite 1601 is what ends the action cycle.
 */
#include "Software/Code/scenes/story_scenes/DoorwayConversationScene.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/characters/scene_doubles/SceneDoubleSupport.h"
#include "Software/Code/state/LevelExitRequest.h"
#include "Software/Code/scenes/story_scenes/ExitSupport.h"
#include "Software/Code/scenes/story_scenes/PlayerFreeze.h"
#include "Software/Code/scenes/story_scenes/SceneSupport.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kDoorwayActionSpeed = 0.15;
constexpr double kDoorwayFacing = 270.0;
constexpr double kDoorwayActionPause = 180.0;
constexpr double kDoorwayStopLine = 288.0;
constexpr double kDoorwayPlayerFacing = 90.0;
constexpr double kDoorwayFadeHold = 14.0;
// The dialogue each state waits to start, and the state it leads to.
struct DoorwayDialogueRow {
    double state, dialogue;
};
// Each row reads as state, then dialogue: in state 1, once dialogue 2 is over, dialogue 3 starts
// and state becomes 2.
constexpr DoorwayDialogueRow kDoorwayDialogues[] = {{1, 3}, {2, 4}, {3, 5}};
constexpr double kDoorwayLastState = 4.0;

// Once the retreat changes the sprite to 1334 this is false, and the alarm, the animation end and
// the action's hits all do nothing.
bool doorway_acting(GMLInstance* self) { return get(self, Builtin::sprite_index) == ToIndex(SpriteId::sprite_1601); }

// Whether the nearest objSwingDoorA (kept in created_instance) is at rest;
// a room without one keeps the character at its door.
bool doorway_door_at_rest(GMLInstance* self)
{
    Value x(get(self, Builtin::x)), y(get(self, Builtin::y)), object(ToIndex(ObjectId::objSwingDoorA)), nearest;
    gml::instance_nearest(nearest.out(), x, y, object);
    set(self, VariableId::created_instance, nearest.Number());
    GMLInstance* door = instance_of(nearest.Number());
    // At rest means an angle of exactly 0; any swing, to either side, counts as moved.
    return door == nullptr || get(door, Builtin::image_angle) == 0.0;
}

// State 0: waits while the door rests, then backs up to the line with the
// player frozen facing up.
void doorway_back_away(GMLInstance* self)
{
    // doorway_ready keeps the retreat going if the door swings back to 0. The door is still looked
    // up first, so created_instance is refreshed on each step of state 0.
    if (doorway_door_at_rest(self) && get(self, VariableId::doorway_ready) == 0.0) return;
    set(self, VariableId::doorway_ready, 1.0);
    set(self, Builtin::sprite_index, ToIndex(SpriteId::sprite_1334));
    set(self, Builtin::image_index, 0.0);
    set(self, Builtin::image_speed, 0.0);
    const double y = get(self, Builtin::y);
    // From y 290 two steps bring the character to 288, and the third starts dialogue 2. A
    // character already at 288 or above it starts talking at once.
    if (y > kDoorwayStopLine) {
        set(self, Builtin::y, y - 1.0);
    } else {
        set(self, VariableId::state, 1.0);
        qwv2::player::start_dialogue(self, 2.0);
    }
    qwv2::story::freeze_player_facing(kDoorwayPlayerFacing);
}

// The last state, once dialogue 5 is over: the request (made once) and the
// level controller's fade (its fade_level) held back.
void doorway_leave(GMLInstance*)
{
    GMLInstance* controller = qwv2::progress::level_controller();
    // Without a controller nothing is requested, and Step tries again on the next step.
    if (controller == nullptr) return;
    // A fade already under way means the exit has been asked for, so from then on only the
    // fade_level line below runs.
    if (get(controller, VariableId::fading_out) == 0.0) {
        qwv2::progress::request_level_exit(ToIndex(RoomId::room_5), true, "\\Screenglow.mp3");
        set_global(GlobalSlot::scene_room, ToIndex(RoomId::room_76));
        qwv2::story::set_text_global(GlobalSlot::scene_title_text, "LAST TAKE");
        qwv2::story::set_text_global(GlobalSlot::scene_number_text, "4TH SCENE");
    }
    qwv2::story::add_to(controller, VariableId::fade_level, kDoorwayFadeHold);
}

}  // namespace

void objDoorwayConversationScene_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, Builtin::image_speed, kDoorwayActionSpeed);
    set(self, Builtin::image_angle, kDoorwayFacing);
    set(self, VariableId::doorway_ready, 0.0);
    set(self, VariableId::action_sound_count, 0.0);
    set(self, VariableId::state, 0.0);
}

void objDoorwayConversationScene_Alarm0(gml::GMLInstance* self, gml::GMLInstance*)
{
    // The alarm may still ring after the character has left the door, and must not set the new
    // sprite moving.
    if (doorway_acting(self)) set(self, Builtin::image_speed, kDoorwayActionSpeed);
}

void objDoorwayConversationScene_AnimationEnd(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (!doorway_acting(self)) return;
    set(self, Builtin::image_speed, 0.0);
    qwv2::props::set_alarm(self, 0, kDoorwayActionPause);
    set(self, VariableId::action_sound_count, 0.0);
}

void objDoorwayConversationScene_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (doorway_acting(self)) qwv2::story::door_action_hits(self);
    if (get(self, VariableId::state) == 0.0) doorway_back_away(self);
    for (const DoorwayDialogueRow& row : kDoorwayDialogues) {
        // The rows stand in rising order, and starting one dialogue sets the state of the next
        // row. This relies on dialogue_running being true as soon as start_dialogue returns;
        // otherwise dialogues 3, 4 and 5 would start in one step.
        if (get(self, VariableId::state) != row.state || qwv2::player::dialogue_running()) continue;
        qwv2::player::start_dialogue(self, row.dialogue);
        set(self, VariableId::state, row.state + 1.0);
    }
    if (get(self, VariableId::state) == kDoorwayLastState && !qwv2::player::dialogue_running()) doorway_leave(self);
}
