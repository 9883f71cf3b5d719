/*
 * Starts a conversation when the player comes near and plays its dialogues in a row. talk_state
 * leads from waiting through talking to finished, while scene_talk_next counts the dialogues
 * already started. Step looks for the player and hands the talking state to proximity_talk, which
 * turns both characters, starts the dialogues and finally gives control back. Draw reads the same
 * state to decide on the marker.
 */
#include "Software/Code/scenes/cutscenes/ProximityTalker.h"

#include "Software/Code/kit/draw/DrawMarkerSprite.h"
#include "Software/Code/scenes/cutscenes/SceneTalk.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::dialogue;
using gml::GMLInstance;

constexpr double kProximityWaiting = 0;
constexpr double kProximityTalking = 1;
constexpr double kProximityFinished = 2;
constexpr double kProximityTurnStep = 10;
constexpr double kProximityReachScale = 3;
constexpr double kProximityMarkerFrame = 3;
constexpr double kProximityMarkerAbove = 24;
constexpr double kProximityMarkerBob = 2;

double proximity_state(GMLInstance* self) { return get(self, VariableId::talk_state); }

void proximity_talk(GMLInstance* self)
{
    GMLInstance* player = scene_player();
    const double next = get(self, VariableId::scene_talk_next);
    // With talk_count 2, dialogue 0 starts and stores 1, and when it closes dialogue 1 starts and
    // stores 2. From then on this test fails, so the talker no longer turns or freezes the player
    // again, and the branch below waits for dialogue 1 to close before it finishes.
    if (get(self, VariableId::talk_count) > next) {
        const double x = get(self, Builtin::x), y = get(self, Builtin::y);
        if (player != nullptr) {
            // Measured anew each step, so the talker keeps following the player's position, by a
            // turn step of 10, until the last dialogue has been started.
            const double toward = gml::point_direction(x, y, get(player, Builtin::x), get(player, Builtin::y));
            set(self, Builtin::image_angle,
                angle_turn_towards(get(self, Builtin::image_angle), toward, kProximityTurnStep));
            freeze_player_facing(player, x, y);
        }
        if (!dialogue_shown()) {
            start_dialogue(self, next);
            set(self, VariableId::scene_talk_next, next + 1);
        }
    } else if (!dialogue_shown()) {
        set(self, VariableId::talk_state, kProximityFinished);
        set_player_control(player, 1);
        set_global(GlobalSlot::objective_stage, 1);
    }
}

}  // namespace

void objProximityTalker_Create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0);
    set(self, VariableId::scene_talk_next, 0);
    set(self, VariableId::talk_state, kProximityWaiting);
    set(self, VariableId::pointer_phase, 0);
    set(self, VariableId::rest_angle, get(self, Builtin::image_angle));
}

void objProximityTalker_Step(GMLInstance* self, GMLInstance*)
{
    if (proximity_state(self) == kProximityTalking) proximity_talk(self);
    // Comes after the talking branch, so the turn back begins in the same step in which the
    // conversation finishes.
    if (proximity_state(self) == kProximityFinished)
        set(self, Builtin::image_angle,
            angle_turn_towards(get(self, Builtin::image_angle), get(self, VariableId::rest_angle), kProximityTurnStep));
    // A talker on a frame above 0 never looks for the player, and one already talking need not.
    if (get(self, Builtin::image_index) > 0 || proximity_state(self) == kProximityTalking) return;
    set(self, Builtin::image_xscale, kProximityReachScale);
    set(self, Builtin::image_yscale, kProximityReachScale);
    // The scales stand at 3 only for this test, which uses the enlarged mask. They are set back to
    // 1 before the step ends, so the talker is not drawn at three times its size.
    if (place_meeting_at(self, get(self, Builtin::x), get(self, Builtin::y), ObjectId::objPlayerParent))
        set(self, VariableId::talk_state, kProximityTalking);
    set(self, Builtin::image_yscale, 1);
    set(self, Builtin::image_xscale, 1);
}

void objProximityTalker_Draw(GMLInstance* self, GMLInstance*)
{
    draw_shadowed(self);
    // Ends before the marker once the talk has begun, and on any frame other than 0, where Step
    // does not look for the player either.
    if (get(self, Builtin::image_index) != 0 || proximity_state(self) != kProximityWaiting) return;
    const double bob = marker_bob(self, kProximityMarkerBob);
    draw_marker_sprite(kProximityMarkerFrame, get(self, Builtin::x),
                       get(self, Builtin::y) - kProximityMarkerAbove + bob, 0);
}
