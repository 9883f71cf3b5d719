/*
 * Runs both talk spots through the same three functions, told apart only by the TalkSpotKind each
 * event handler passes in. The spot's use_state carries the progress: 0 shows the marker and
 * accepts a press, 1 holds the player during the dialogue, and 2 ends the use for good. The press
 * moves 0 to 1 and the step moves 1 to 2, so a spot works once.
 */
#include "Software/Code/scenes/cutscenes/SceneTalkSpots.h"

#include "Software/Code/kit/draw/DrawMarkerSprite.h"
#include "Software/Code/scenes/cutscenes/SceneTalk.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::dialogue;
using gml::GMLInstance;

// What sets the twins apart.
struct TalkSpotKind {
    int32_t room;
    // Px right of the spot around which the marker sways: with 8 and a sway of 2 it moves between
    // x + 6 and x + 10.
    double markerRight;
    double dialogue;
    // Whether the end of the dialogue also opens the exit spot and the use spot.
    bool armsWaysOut;
};
constexpr TalkSpotKind kTalkSpot{ToIndex(RoomId::room_246), 8, 0, false};
constexpr TalkSpotKind kTalkSpotTwin{ToIndex(RoomId::room_249), 16, 4, true};

constexpr double kTalkSpotUnused = 0;
constexpr double kTalkSpotHolding = 1;
constexpr double kTalkSpotDone = 2;
constexpr double kTalkSpotReachScale = 4;
constexpr double kTalkSpotReachRight = 24;
constexpr double kTalkSpotMarkerSway = 2;
constexpr double kTalkSpotExitArmed = 1;
constexpr double kTalkSpotUseArmed = 3;

void talk_spot_draw(GMLInstance* self, const TalkSpotKind& kind)
{
    draw_shadowed(self);
    // The phase stands still while no marker is drawn, because marker_bob is reached only past
    // this test.
    if (current_room() != kind.room || get(self, VariableId::use_state) != kTalkSpotUnused) return;
    const double sway = marker_bob(self, kTalkSpotMarkerSway);
    draw_marker_sprite(2, get(self, Builtin::x) + kind.markerRight + sway, get(self, Builtin::y), 0);
}

void talk_spot_press(GMLInstance* self, const TalkSpotKind& kind)
{
    if (current_room() != kind.room || get(self, VariableId::use_state) > kTalkSpotUnused) return;
    set(self, Builtin::image_xscale, kTalkSpotReachScale);
    set(self, Builtin::image_yscale, kTalkSpotReachScale);
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    // The mask follows the instance's scale, so it is enlarged only between the writes above and
    // the reset to 1 below. The reset stands outside this branch so that a miss restores the scale
    // too.
    if (place_meeting_at(self, x + kTalkSpotReachRight, y, ObjectId::objPlayerParent)) {
        // The step ends state 1 as soon as no dialogue controller exists, so the dialogue is
        // started before that state is set.
        start_dialogue(self, kind.dialogue);
        set(self, VariableId::use_state, kTalkSpotHolding);
        freeze_player_facing(scene_player(), x, y);
    }
    set(self, Builtin::image_xscale, 1);
    set(self, Builtin::image_yscale, 1);
}

void talk_spot_step(GMLInstance* self, const TalkSpotKind& kind)
{
    if (get(self, VariableId::use_state) != kTalkSpotHolding || dialogue_shown()) return;
    set_player_control(scene_player(), 1);
    if (kind.armsWaysOut) {
        // The two ways out are looked up separately, so one that is missing does not keep the
        // other from being armed.
        if (GMLInstance* exit = first_instance(ObjectId::objSceneExitSpot))
            set(exit, VariableId::talk_state, kTalkSpotExitArmed);
        // Here 3 is a talk_state, the value the use spot's press demands in room 249, and not the
        // use_state of the same number.
        if (GMLInstance* use = first_instance(ObjectId::objSceneUseSpot))
            set(use, VariableId::talk_state, kTalkSpotUseArmed);
    }
    set(self, VariableId::use_state, kTalkSpotDone);
}

}  // namespace

void objSceneTalkSpot_Draw(GMLInstance* self, GMLInstance*) { talk_spot_draw(self, kTalkSpot); }
void objSceneTalkSpot_GlobalLeftPress(GMLInstance* self, GMLInstance*) { talk_spot_press(self, kTalkSpot); }
void objSceneTalkSpot_Step(GMLInstance* self, GMLInstance*) { talk_spot_step(self, kTalkSpot); }
void objSceneTalkSpotTwin_Draw(GMLInstance* self, GMLInstance*) { talk_spot_draw(self, kTalkSpotTwin); }
void objSceneTalkSpotTwin_GlobalLeftPress(GMLInstance* self, GMLInstance*) { talk_spot_press(self, kTalkSpotTwin); }
void objSceneTalkSpotTwin_Step(GMLInstance* self, GMLInstance*) { talk_spot_step(self, kTalkSpotTwin); }
