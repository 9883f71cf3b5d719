/*
 * Plays the use of one spot object differently in each of four rooms, driven by use_state. A press
 * checks room and position and, outside room 248, sets state 1 through use_start; the step then
 * calls one function per room, each leaving at once unless room and state are its own. Room 246
 * goes on to 2 for the dialogue and to 10 when the player is free again, room 247 stays in 1
 * through its dialogues, and room 249 goes to 3. A second variable, talk_state, decides where the
 * marker shows and, in rooms 248 and 249, whether a press counts.
 */
#include "Software/Code/scenes/cutscenes/SceneUseSpot.h"

#include "Software/Code/state/tables/RoomTables.h"
#include "Software/Code/kit/draw/DrawMarkerSprite.h"
#include "Software/Code/scenes/cutscenes/SceneTalk.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/SoundBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::dialogue;
using gml::GMLInstance;

constexpr int32_t kUseLiftRoom = ToIndex(RoomId::room_246);
constexpr int32_t kUseTalkRoom = ToIndex(RoomId::room_247);
constexpr int32_t kUseHandOverRoom = ToIndex(RoomId::room_248);
constexpr int32_t kUseEndingRoom = ToIndex(RoomId::room_249);

// A press is refused in any state above this one.
constexpr double kUseIdle = 0;
constexpr double kUseRunning = 1;
// The dialogue is running or the use animation is playing backwards after it.
constexpr double kUseAwaitingDialogue = 2;
// The closing runs on: each step in this state adds to the transition angle and turns the double.
constexpr double kUseEnding = 3;
// No step function tests for this state, so a finished spot stays as it is.
constexpr double kUseFinished = 10;

constexpr double kUseLiftSprite = ToIndex(SpriteId::sprite_3434);
constexpr double kUseLiftedSprite = ToIndex(SpriteId::sprite_3430);
constexpr double kUsePlayerUseSprite = ToIndex(SpriteId::sprite_3440);
constexpr double kUsePlayerEndingSprite = ToIndex(SpriteId::sprite_1730);
constexpr double kUsePlayerBackSprite = ToIndex(SpriteId::sprFinalAfterUse);
constexpr int32_t kUseRingSound = ToIndex(SoundId::sound_108);
constexpr const char* kUseIntermezzo = "\\Intermezzo.mp3";
constexpr const char* kUseDoRodizo = "\\DoRodizo.mp3";

// Frames per step: from frame 0 the use passes frame 3 after about 20 steps and frame 4 after 27
// (27 * 0.15 = 4.05).
constexpr double kUseFrameStep = 0.15;
constexpr double kUseLiftFrames = 4;
constexpr double kUseLiftedFrame = 3;
constexpr double kUseEndingFrames = 15;
constexpr double kUseDialogues = 10;
constexpr double kUseEndingSlowdown = 14;
constexpr double kUseWalkOutSlowdown = 13;
constexpr double kUseWalkOutY = 376;
constexpr double kUseMarkerBob = 2;

double use_state(GMLInstance* self) { return get(self, VariableId::use_state); }
bool in_room(int32_t room) { return current_room() == room; }
GMLInstance* use_double() { return first_instance(ObjectId::objPlayerGunDiscarder); }
// A missing instance reads as frame 0, so without the double a use in room 246 or 247 never
// reaches its last frame and the spot is never shown lifted.
double frame_of(GMLInstance* i) { return i != nullptr ? get(i, Builtin::image_index) : 0; }
void add(GMLInstance* i, Builtin b, double amount)
{
    if (i != nullptr) set(i, b, get(i, b) + amount);
}
void add(GMLInstance* i, VariableId v, double amount)
{
    if (i != nullptr) set(i, v, get(i, v) + amount);
}

// The use begins: the player frozen in place facing the spot, in the use
// sprite from its first frame.
void use_start(GMLInstance* self, GMLInstance* player, const double* y, double sprite)
{
    set(player, VariableId::control_enabled, 0);
    set(player, Builtin::x, get(self, Builtin::x) + 4);
    // Only the ending passes a height; the other uses keep the player's own. It has to be set
    // before the angle below is taken: from (x + 4, y + 16) the direction to the spot is about 104
    // degrees, up and slightly left.
    if (y != nullptr) set(player, Builtin::y, *y);
    set(player, VariableId::aim_enabled, 0);
    set(player, VariableId::body_angle,
        gml::point_direction(get(player, Builtin::x), get(player, Builtin::y), get(self, Builtin::x),
                             get(self, Builtin::y)));
    set(player, Builtin::sprite_index, sprite);
    set(player, Builtin::image_index, 0);
    set(player, VariableId::anim_counter, 0);
    set(self, VariableId::use_state, kUseRunning);
}

// The spot lifted: its second sprite at frame 1, the ringing ended (in
// rooms 247 and 249 the sound playing too).
void use_lifted(GMLInstance* self, bool stopSound)
{
    // Called in each step of a running use, this waits for frame 3 and then repeats the same
    // writes until the state changes.
    if (frame_of(use_double()) < kUseLiftedFrame) return;
    set(self, Builtin::sprite_index, kUseLiftedSprite);
    // In room 246 the spot animates by itself from Create on, so there the animation has to be
    // halted instead.
    if (stopSound) {
        Value sound(kUseRingSound), ignored;
        gml::sound_stop(ignored.out(), sound.get());
    } else {
        set(self, Builtin::image_speed, 0);
    }
    set(self, VariableId::sound_repeat, 0);
    set(self, Builtin::image_index, 1);
}

void use_step_lift(GMLInstance* self, GMLInstance* player)
{
    // The sprite test ends the use's progress as soon as something else has given the player
    // another sprite.
    if (!in_room(kUseLiftRoom) || use_state(self) != kUseRunning ||
        get(player, Builtin::sprite_index) != kUsePlayerUseSprite)
        return;
    GMLInstance* actor = use_double();
    if (frame_of(actor) < kUseLiftFrames) {
        add(actor, Builtin::image_index, kUseFrameStep);
    } else {
        // The step after frame 4 is passed starts the dialogue; leaving state 1 at once keeps it
        // from being started again.
        start_dialogue(self, 1);
        set(self, VariableId::use_state, kUseAwaitingDialogue);
        set_global(GlobalSlot::spot246_used, 1);
    }
    // Runs after the state change too, since the double's frame and not the state decides whether
    // the spot is lifted.
    use_lifted(self, false);
}

void use_step_talk(GMLInstance* self, GMLInstance* player)
{
    if (!in_room(kUseTalkRoom) || use_state(self) != kUseRunning ||
        get(player, Builtin::sprite_index) != kUsePlayerUseSprite)
        return;
    GMLInstance* actor = use_double();
    // Number of the next dialogue. With talk_count 10 it runs from 0 to 9, one at a time, each
    // started only when the one before has gone.
    const double next = get(self, VariableId::cutscene_talk_next);
    if (frame_of(actor) < kUseLiftFrames) {
        add(actor, Builtin::image_index, kUseFrameStep);
    } else if (next < get(self, VariableId::talk_count)) {
        if (!dialogue_shown()) {
            start_dialogue(self, next);
            set(self, VariableId::cutscene_talk_next, next + 1);
        }
    } else if (!dialogue_shown()) {
        // Reached when the last dialogue has closed. The state stays 1, so the same request is
        // written again in each following step in this room.
        close_screen_toward(RoomId::room_250, kUseIntermezzo);
    }
    use_lifted(self, true);
}

void use_step_ending(GMLInstance* self, GMLInstance* player)
{
    if (!in_room(kUseEndingRoom) || use_state(self) != kUseRunning) return;
    GMLInstance* actor = use_double();
    if (get(player, Builtin::image_index) < kUseEndingFrames) {
        add(actor, Builtin::image_index, kUseFrameStep);
        // The double starts to turn only from frame 3, the frame at which the spot is lifted.
        if (actor != nullptr && frame_of(actor) >= kUseLiftedFrame)
            set(actor, VariableId::body_angle, angle_turn_towards(get(actor, VariableId::body_angle), 80, 5));
    } else {
        // This way out of room 249 gives ending flag 1 the value 0, while the exit spot gives it
        // 1.
        ending_flag(self, 1, 0);
        close_screen_toward(RoomId::rmActTitle, kUseDoRodizo);
        // The titles belong to the next scene's title card and are written together with the
        // request to go there.
        set_tremors_titles();
        set(self, VariableId::use_state, kUseEnding);
    }
    use_lifted(self, true);
}

void use_step_return(GMLInstance* self, GMLInstance* player)
{
    // The step calls this right after use_step_lift, so a dialogue just started is already looked
    // for here in the same step.
    if (use_state(self) != kUseAwaitingDialogue || dialogue_shown()) return;
    const double frame = get(player, Builtin::image_index);
    // The use animation runs backwards, from about 4.05 down by 0.15 a step, and the player stays
    // frozen for those 27 or so steps.
    if (frame > 0) {
        set(player, Builtin::image_index, frame - kUseFrameStep);
        // Below frame 2 the spot goes back to its first frame. It stays there because use_lifted
        // is not called in state 2.
        if (get(player, Builtin::image_index) < 2) set(self, Builtin::image_index, 0);
        return;
    }
    set(self, VariableId::use_state, in_room(kUseLiftRoom) ? kUseFinished : kUseEnding);
    // Control comes back only when the animation has reached its start, together with the ordinary
    // sprite.
    set_player_control(player, 1);
    set(player, Builtin::sprite_index, kUsePlayerBackSprite);
}

void use_step_walk_out()
{
    if (!in_room(kUseLiftRoom)) return;
    GMLInstance* talkSpot = first_instance(ObjectId::objSceneTalkSpot);
    GMLInstance* actor = use_double();
    if (talkSpot == nullptr || actor == nullptr) return;
    // A talk spot that is still holding the player counts as used. At exactly y 376 the double is
    // not yet out.
    if (!(get(talkSpot, VariableId::use_state) > 0) || !(get(actor, Builtin::y) > kUseWalkOutY)) return;
    // Control is taken away just below, so this holds in the first step of the walk only, and the
    // closing and titles are set once while the walk goes on.
    if (get(actor, VariableId::control_enabled) == 1) {
        close_screen_toward(RoomId::room_78, kUseIntermezzo);
        gml::value_set_string(global(GlobalSlot::scene_name), TxString("UNDERPASS"));
        gml::value_set_string(global(GlobalSlot::chapter_name), TxString("13th Scene"));
    }
    set_player_control(actor, 0);
    set(actor, VariableId::body_angle, 270);
    // With control off nothing else in this function's reach moves the double, so each step
    // carries it 2 px down and plays its walk by hand.
    add(actor, Builtin::y, 2);
    add(actor, Builtin::image_index, kUseFrameStep);
    add(actor, VariableId::anim_counter, 0.25);
    slow_screen_closing(kUseWalkOutSlowdown);
}

}  // namespace

void objSceneUseSpot_Create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0);
    // Only in this room does the spot animate before its use, and only here is the global that
    // records the use cleared on entry.
    if (in_room(kUseLiftRoom)) {
        set(self, Builtin::sprite_index, kUseLiftSprite);
        set(self, Builtin::image_speed, kUseFrameStep);
        set_global(GlobalSlot::spot246_used, 0);
    }
    set(self, VariableId::use_state, kUseIdle);
    // In room 247 the marker shows from the start. Elsewhere talk_state waits at 0 for another
    // object to raise it, as the talk spot twin does with 3 in room 249.
    const bool talkRoom = in_room(kUseTalkRoom);
    set(self, VariableId::talk_count, talkRoom ? kUseDialogues : 0);
    set(self, VariableId::talk_state, talkRoom ? 1 : 0);
    set(self, VariableId::pointer_phase, 0);
    set(self, VariableId::cutscene_talk_next, 0);
    set(self, VariableId::sound_repeat, 1);
}

void objSceneUseSpot_Draw(GMLInstance* self, GMLInstance*)
{
    draw_shadowed(self);
    const double shown = get(self, VariableId::talk_state);
    if (shown != 1 && shown != 2 && shown != 3) return;
    // For a spot at x 100 the marker stands at 89 in talk_state 2 and at 104 in states 1 and 3.
    // The first is the middle of the strip from 81 to 97 where room 248 accepts the press.
    const double x = get(self, Builtin::x) + (shown == 2 ? -11 : 4);
    const double bob = marker_bob(self, kUseMarkerBob);
    // The bob is a horizontal length by its formula but is added to y here, so the marker moves up
    // and down.
    draw_marker_sprite(1, x, get(self, Builtin::y) + 16 + bob, 0);
}

void objSceneUseSpot_GlobalLeftPress(GMLInstance* self, GMLInstance*)
{
    // Keeps a second press from restarting a use that is under way or done.
    if (use_state(self) > kUseIdle) return;
    GMLInstance* player = scene_player();
    if (player == nullptr) return;
    const double x = get(self, Builtin::x), y = get(self, Builtin::y), px = get(player, Builtin::x);
    const double talk = get(self, VariableId::talk_state);
    // The mask is tested 12 px lower than the spot stands, and only after the cheaper room and
    // position tests have passed.
    auto beside = [self, x, y] { return place_meeting_at(self, x, y + 12, ObjectId::objPlayerParent); };
    const int32_t room = current_room();
    // Both bounds are exclusive: with the spot at x 100 the player's x must lie between 90 and
    // 116.
    if (room == kUseLiftRoom && px > x - 10 && px < x + 16 && beside()) {
        use_start(self, player, nullptr, kUsePlayerUseSprite);
    } else if (room == kUseTalkRoom && px > x - 10 && px < x + 16 && beside()) {
        use_start(self, player, nullptr, kUsePlayerUseSprite);
        set(self, VariableId::talk_state, 0);
    } else if (room == kUseHandOverRoom && talk == 2 && px > x - 19 && px < x - 3 && beside()) {
        // The player pointer read above may not be used past this point, since its instance is
        // among those destroyed. This branch leaves use_state at 0, so clearing talk_state below
        // is what refuses a second press.
        with_object(ObjectId::objPlayerParent, [](GMLInstance* i) { gml::instance_destroy(i); });
        create(456, 180, ObjectId::objSceneEndingDouble);
        set(self, VariableId::talk_state, 0);
    } else if (room == kUseEndingRoom && px > x - 4 && px < x + 8 && talk == 3 && beside()) {
        // The ending needs a fixed place, 16 px below the spot, so here the height is passed on as
        // well.
        const double placeY = y + 16;
        use_start(self, player, &placeY, kUsePlayerEndingSprite);
        set(self, VariableId::talk_state, 0);
    }
}

void objSceneUseSpot_Step(GMLInstance* self, GMLInstance*)
{
    // The per-room functions read the player without a null test and rely on this check.
    if (GMLInstance* player = scene_player()) {
        use_step_lift(self, player);
        use_step_talk(self, player);
        use_step_ending(self, player);
        use_step_return(self, player);
    }
    // Tested after the functions above, so the step in which the ending sets state 3 already slows
    // the closing. It does not need the player.
    if (use_state(self) == kUseEnding) {
        slow_screen_closing(kUseEndingSlowdown);
        if (GMLInstance* actor = use_double())
            set(actor, VariableId::body_angle, angle_turn_towards(get(actor, VariableId::body_angle), 90, 5));
    }
    // Stands outside the player check because it looks up the talk spot and the double itself.
    use_step_walk_out();
}
