/*
 * Runs a long conversation beside a gate and unlocks the way at its end. Step advances the talk
 * only while a player stands in the band around the keeper, and scene_state counts the dialogues
 * up to the last, then marks the end. trigger_mode starts at 1 so that Draw shows the marker, and
 * the first step of the talk clears it.
 */
#include "Software/Code/scenes/story_talkers/GateKeeperTalker.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/PlayerHold.h"
#include "Software/Code/kit/characters/PlayerReach.h"
#include "Software/Code/scenes/story_talkers/TalkerSupport.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace talk_gate_keeper_talker {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::characters;
using namespace qwv2::talkers;

constexpr double kLastStarted = 13;
constexpr double kFinished = 14;
constexpr double kFrameStep = 0.15;

// The band moves with the keeper. For one at (200, 100) the player must have x below 264 and y
// between 84 and 116, the edges excluded; left is not given and keeps its default.
StrictRect band_of(const gml::GMLInstance* self)
{
    return StrictRect{.right = x_of(self) + 64, .top = y_of(self) - 16, .bottom = y_of(self) + 16};
}

void hold_and_talk(gml::GMLInstance* self, gml::GMLInstance* p)
{
    set(self, VariableId::trigger_mode, 0);
    set_first_player_control(0);
    double kx = 0, ky = 0;
    // The players turn toward the first keeper in the room, which need not be self if there are
    // several.
    if (position_of(ObjectId::objGateKeeperTalker, &kx, &ky)) turn_every_player_toward_by(kx, ky, 10);
    if (start_next_dialogue(self, talk(), VariableId::scene_state, 0)) return;
    // The keeper animates only while its own cue is showing; for another cue it is put back on
    // frame 0, so it does not stop halfway through a movement.
    if (game_cue() == ToIndex(SpriteId::sprite_2082)) {
        set(self, Builtin::image_speed, 0.1);
    } else {
        set(self, Builtin::image_speed, 0);
        set(self, Builtin::image_index, 0);
    }
    pull_camera(self, (x_of(self) + x_of(p)) / 2 + turned_offset(40), (y_of(self) + y_of(p)) / 2);
}

// Reached in state 13, once the last dialogue has been started. While that one is open the keeper
// gestures; when it closes the state becomes 14, so the unlocking runs once.
void finish_or_gesture(gml::GMLInstance* self)
{
    if (!dialogue_running()) {
        set(self, VariableId::scene_state, kFinished);
        with_object(ObjectId::objSceneUnlockedPickup, [](gml::GMLInstance* i) { set(i, VariableId::trigger_mode, 1); });
        set(self, Builtin::image_speed, 0);
        set(self, Builtin::image_index, 0);
        set_first_player_control(1);
        set_solid_all(ObjectId::objSceneGateDoorA, 0);
        set_solid_all(ObjectId::objSceneGateDoorB, 0);
        return;
    }
    gml::GMLInstance* dialogue = first_instance(ObjectId::objDialogueController);
    // The swap makes its own sprite test false, so the frame is set back to 0 once and can then
    // climb.
    if (get(dialogue, VariableId::talk_index) == 1 &&
        get(self, Builtin::sprite_index) == ToIndex(SpriteId::sprite_2079)) {
        set(self, Builtin::sprite_index, ToIndex(SpriteId::sprite_2080));
        set(self, Builtin::image_index, 0);
    }
    const double frame = get(self, Builtin::image_index);
    // From 0 the frame takes about 20 steps to reach 3 and then stays there.
    if (frame < 3) set(self, Builtin::image_index, frame + kFrameStep);
}

}  // namespace talk_gate_keeper_talker

void objGateKeeperTalker_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_gate_keeper_talker;
    set(self, VariableId::scene_state, 0);
    set(self, Builtin::image_speed, 0);
    set(self, VariableId::trigger_mode, 1);
    set(self, VariableId::aim_direction, 0);
}

void objGateKeeperTalker_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_gate_keeper_talker;
    if (gml::GMLInstance* p = player_inside(band_of(self))) {
        const double state = get(self, VariableId::scene_state);
        if (state < kLastStarted) hold_and_talk(self, p);
        else if (state == kLastStarted) finish_or_gesture(self);
    }
    // Placed outside the band test, so it runs even after the player has walked away.
    if (get(self, VariableId::scene_state) == kFinished) {
        const double frame = get(self, Builtin::image_index);
        set(self, Builtin::image_index, frame > 0 ? frame - kFrameStep : 0);
    }
}

void objGateKeeperTalker_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_gate_keeper_talker;
    // A Draw event replaces the default drawing, so the keeper must draw itself; the marker comes
    // after and lies on top.
    qwv2::props::draw_own_sprite(self);
    if (get(self, VariableId::trigger_mode) <= 0) return;
    const double phase = get(self, VariableId::aim_direction);
    // The marker swings sideways between 22 and 26 px right of the keeper, one swing in 60 draws
    // at 6 degrees each.
    qwv2::props::draw_sprite_plain(ToIndex(SpriteId::sprInteractPreviewMarker), 2,
                                   x_of(self) + 24 + gml::lengthdir_x(2, phase), y_of(self));
    set(self, VariableId::aim_direction, phase + 6);
}
