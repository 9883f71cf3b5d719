/*
 * Drives characters that play a chain of dialogues and then change the room. hud_active is the
 * switch: a press with the player in reach sets it to 1, or the create does so for the automatic
 * kind. From then on the step hands over to talk_chain, which uses selection as the next
 * dialogue's number and talk_count as the end of the chain. The press and the chain are shared,
 * with the face point and the target room passed in by each kind.
 */
#include "Software/Code/scenes/story_scenes/TalkSequenceNpcs.h"

#include "Software/Code/characters/scene_doubles/SceneDoubleSupport.h"
#include "Software/Code/state/LevelExitRequest.h"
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

// Used in two ways: as the room objTalkSequenceNpc leaves for, and as the room in which its chain
// starts at dialogue 1.
constexpr double kTalkFirstRoom = ToIndex(RoomId::room_252);
constexpr double kTalkAutoRoom = ToIndex(RoomId::room_253);
constexpr const char* kTalkTrack = "\\Orbit.mp3";
constexpr double kTalkFrameSpeed = 0.15;
constexpr double kTalkAutoFrameSpeed = 0.1;
constexpr double kTalkAutoDialogues = 6;
constexpr double kTalkFadeSlowdown = 12;
constexpr double kTalkBehind = 16;
constexpr double kTalkPortrait = ToIndex(SpriteId::sprite_3474);
constexpr double kTalkTalking = ToIndex(SpriteId::sprite_3478);
constexpr double kTalkSilent = ToIndex(SpriteId::sprite_3479);

double talk_active(GMLInstance* self) { return get(self, VariableId::hud_active); }

// The chain's length; a count never set by the room reads as 0.
double talk_dialogue_count(GMLInstance* self)
{
    // The slot is read directly so that its tag can be tested before the value is taken as a
    // number. With a count of 0 the chain has no dialogues and goes straight to the room change.
    const gml::GMLValue* count = slot(self, VariableId::talk_count);
    return gml::value_tag(count) == gml::ValueTag::Undefined ? 0 : gml::value_number(count);
}

// The press with the mask scaled: a touching player is frozen and faces
// the point; the NPC's scales are 1 again afterwards.
template <class FacePoint>
void talk_press(GMLInstance* self, double xscale, double yscale, FacePoint face)
{
    // A chain already under way ignores further presses, so the player is not frozen again and the
    // scales are not touched.
    if (talk_active(self) > 0) return;
    set(self, Builtin::image_xscale, xscale);
    set(self, Builtin::image_yscale, yscale);
    // The overlap test uses the instance's current scales, so they must be enlarged before it and
    // put back after it. The reset sits outside the condition and also runs when there is no
    // player or no contact.
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player != nullptr &&
        place_meeting_at(self, get(self, Builtin::x), get(self, Builtin::y), ObjectId::objPlayerParent)) {
        set(self, VariableId::hud_active, 1);
        set(player, VariableId::control_enabled, 0);
        set(player, VariableId::aim_enabled, 0);
        set(player, VariableId::legs_frame, 0);
        double x = 0, y = 0;
        // The callback runs while the scales are still enlarged, so it should work from position
        // and angle, as both present ones do.
        face(&x, &y);
        set(player, VariableId::wave, gml::point_direction(get(player, Builtin::x), get(player, Builtin::y), x, y));
    }
    set(self, Builtin::image_xscale, 1);
    set(self, Builtin::image_yscale, 1);
}

// Gives the point 16 pixels opposite to where the instance faces. At angle 0 the direction is
// -180, so the point lies at x - 16 with y unchanged.
void talk_point_behind(GMLInstance* self, double* x, double* y)
{
    const double back = get(self, Builtin::image_angle) - 180;
    *x = get(self, Builtin::x) + gml::lengthdir_x(kTalkBehind, back);
    *y = get(self, Builtin::y) + gml::lengthdir_y(kTalkBehind, back);
}

// The chain of dialogues, then the faded change to the room: asked once
// while the controller is not fading, then the fade slowed every step.
void talk_chain(GMLInstance* self, double room)
{
    // selection moves on just when a dialogue is started. With a count of 6 and a start at 0,
    // dialogues 0 to 5 play and selection ends at 6.
    const double next = get(self, VariableId::selection);
    if (next < talk_dialogue_count(self)) {
        if (!qwv2::player::dialogue_running()) {
            qwv2::player::start_dialogue(self, next);
            set(self, VariableId::selection, next + 1);
        }
        return;
    }
    // selection reaches the count as soon as the last dialogue starts, so this wait keeps the fade
    // from beginning while it is still on screen.
    if (qwv2::player::dialogue_running()) return;
    GMLInstance* controller = qwv2::progress::level_controller();
    if (controller == nullptr) return;
    // The first pass sets fade_mode to 1, which sends later steps to the other branch, where
    // fade_angle grows by 12 a step. If the controller is already fading for another reason, the
    // room and track are not requested here.
    if (get(controller, VariableId::fade_mode) == 0) {
        set(controller, VariableId::fade_mode, 1);
        set(controller, VariableId::room_change_direct, 1);
        set(controller, VariableId::room_change_target, room);
        set(controller, VariableId::music_fade_on_exit, 1);
        gml::value_set_string(slot(controller, VariableId::room_change_track),
                              TxString(qwv2::progress::track_path(kTalkTrack).c_str()));
    } else {
        set(controller, VariableId::fade_angle, get(controller, VariableId::fade_angle) + kTalkFadeSlowdown);
    }
}

}  // namespace

void objTalkSequenceNpc_Create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::selection, 0);
    set(self, VariableId::wave, 0);
    // Comes after selection is set to 0, since it overrides that value: in this room the chain
    // skips dialogue 0.
    if (current_room() == kTalkFirstRoom) set(self, VariableId::selection, 1);
    set(self, VariableId::hud_active, 0);
    set(self, Builtin::image_speed, kTalkFrameSpeed);
}

void objTalkSequenceNpc_GlobalLeftPress(GMLInstance* self, GMLInstance*)
{
    // The mask is stretched to four times its size both ways, and the player is turned toward the
    // instance's own position.
    talk_press(self, 4, 4, [self](double* x, double* y) {
        *x = get(self, Builtin::x);
        *y = get(self, Builtin::y);
    });
}

void objTalkSequenceNpc_Step(GMLInstance* self, GMLInstance*)
{
    if (talk_active(self) != 1) return;
    talk_chain(self, kTalkFirstRoom);
}

void objAutoTalkSequenceNpc_Create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::selection, 0);
    set(self, VariableId::wave, 0);
    set(self, VariableId::hud_active, 1);
    set(self, Builtin::image_speed, kTalkAutoFrameSpeed);
    set(self, VariableId::talk_count, kTalkAutoDialogues);
}

// Registered for two objects. The automatic one starts with hud_active at 1, so talk_press returns
// at once for it as long as that value stands.
void talk_sequence_press_behind(GMLInstance* self, GMLInstance*)
{
    talk_press(self, 2.5, 4, [self](double* x, double* y) { talk_point_behind(self, x, y); });
}

void objAutoTalkSequenceNpc_Step(GMLInstance* self, GMLInstance*)
{
    if (talk_active(self) == 1) {
        // The direction is worked out again each step, so the player keeps facing the point behind
        // this character even if either of them moves.
        if (GMLInstance* player = first_instance(ObjectId::objPlayerParent)) {
            double x = 0, y = 0;
            talk_point_behind(self, &x, &y);
            set(player, VariableId::wave, gml::point_direction(get(player, Builtin::x), get(player, Builtin::y), x, y));
        }
        talk_chain(self, kTalkAutoRoom);
    }
    // Without a running dialogue the sprite is left as it was last set.
    if (!qwv2::player::dialogue_running()) return;
    GMLInstance* controller = qwv2::progress::level_controller();
    // The controller's portrait tells who is speaking. Another portrait, or no controller, gives
    // the silent sprite, and that branch leaves image_speed unchanged.
    if (controller != nullptr && get(controller, VariableId::portrait_sprite) == kTalkPortrait) {
        set(self, Builtin::sprite_index, kTalkTalking);
        set(self, Builtin::image_speed, kTalkAutoFrameSpeed);
    } else {
        set(self, Builtin::sprite_index, kTalkSilent);
    }
}
