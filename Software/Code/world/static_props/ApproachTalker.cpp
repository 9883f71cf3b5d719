/*
 * The counter talk_next is the whole state of the scene. Below six it is the number of the
 * dialogue to start next; at six, with no dialogue shown, the step falls through to the closing.
 * No flag marks the end, so the closing calls are repeated on each step the player stays in reach.
 */
#include "Software/Code/world/static_props/ApproachTalker.h"

#include "Software/Code/scenes/cutscenes/SceneTalk.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/camera/CameraScripts.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::dialogue;
using gml::GMLInstance;

constexpr int32_t kApproachRoom = ToIndex(RoomId::room_161);
constexpr double kApproachReach = 80;
constexpr double kApproachDialogues = 6;
constexpr double kApproachTurnStep = 10;
constexpr double kApproachClosingSlowdown = 10.5;
constexpr const char* kApproachTrack = "\\Ashfall.mp3";

void approach_camera_between(GMLInstance* self, double px, double py)
{
    // The camera goes to the midpoint: with the talker at x 100 and the player at x 160 it follows
    // x 130.
    Value cx((get(self, Builtin::x) + px) / 2), cy((get(self, Builtin::y) + py) / 2), ignored;
    camera_follow_point(ignored.out(), self, self, cx.get(), cy.get());
}

}  // namespace

void objApproachTalker_Step(GMLInstance* self, GMLInstance*)
{
    if (current_room() != kApproachRoom) return;
    GMLInstance* player = scene_player();
    if (player == nullptr) return;
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    const double px = get(player, Builtin::x), py = get(player, Builtin::y);
    // The limit is strict and also gates the closing, so at exactly 80 px nothing advances.
    if (!(gml::point_distance(x, y, px, py) < kApproachReach)) return;
    const double next = get(self, VariableId::talk_next);
    if (next < kApproachDialogues) {
        freeze_player_facing(player, x, y);
        set(self, Builtin::image_angle,
            angle_turn_towards(get(self, Builtin::image_angle), gml::point_direction(x, y, px, py), kApproachTurnStep));
        // The counter moves on as soon as a dialogue starts, so it runs one ahead: while dialogue
        // 5 is shown talk_next is already 6, and the freeze, turn and camera calls above and below
        // are no longer made.
        if (!dialogue_shown()) {
            start_dialogue(self, next);
            set(self, VariableId::talk_next, next + 1);
        } else {
            approach_camera_between(self, px, py);
        }
    }
    // Read again: a dialogue that ended at its creation (skip held) lets
    // the closing follow in the same step.
    if (get(self, VariableId::talk_next) < kApproachDialogues || dialogue_shown()) return;
    close_screen_toward(RoomId::room_67, kApproachTrack);
    slow_screen_closing(kApproachClosingSlowdown);
    set_global(GlobalSlot::next_room, ToIndex(RoomId::room_162));
}
