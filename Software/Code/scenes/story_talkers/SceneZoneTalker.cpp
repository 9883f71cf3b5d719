/*
 * Joins an idle animation, paced by alarm 0, to a one-time conversation paced by scene_state. The
 * state counts the dialogues started, 0 to 7, and 8 marks the end. Step's first half advances it
 * only with a player in the zone, while its second half, which closes the scene, needs no player
 * there. Draw reads the same state for the marker, whose swing phase is kept in aim_direction.
 */
#include "Software/Code/scenes/story_talkers/SceneZoneTalker.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/PlayerExists.h"
#include "Software/Code/kit/characters/PlayerHold.h"
#include "Software/Code/kit/characters/PlayerReach.h"
#include "Software/Code/kit/draw/DrawMarkerSprite.h"
#include "Software/Code/scenes/story_talkers/TalkerSupport.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace talk_scene_zone_talker {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::characters;
using namespace qwv2::talkers;

// Left, right, top, bottom, with the edges excluded: y 133 is inside, y 132 is not.
constexpr StrictRect kZone{340, 388, 132, 138};
constexpr double kLastStarted = 7;
constexpr double kFinished = 8;
// Added to the state to get the dialogue's number: state 3 starts dialogue 13.
constexpr double kFirstDialogue = 10;

// The talker's own cue pulls the camera onto its own position.
void camera_by_cue(gml::GMLInstance* self)
{
    double cue = 0;
    // With no cue to read, the camera gets no pull from here.
    if (!read_cue(CueSource::DialogueController, &cue)) return;
    if (cue == ToIndex(SpriteId::sprite_2765)) pull_camera(self, x_of(self), y_of(self));
    if (cue == ToIndex(SpriteId::sprite_1278)) pull_camera_to(self, ObjectId::objPlayerParent, 0, 0);
}

}  // namespace talk_scene_zone_talker

void objSceneZoneTalker_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_scene_zone_talker;
    set(self, Builtin::image_speed, 0);
    qwv2::props::set_alarm(self, 0, gml::random_real(300));
    set(self, VariableId::scene_state, 0);
    set(self, VariableId::aim_direction, 0);
}

void objSceneZoneTalker_AnimationEnd(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_scene_zone_talker;
    set(self, Builtin::image_speed, 0);
    // Set at the end of a pass, so the pause is counted from there and not from the start of the
    // play: 200 steps plus up to 100.
    qwv2::props::set_alarm(self, 0, 200 + gml::random_real(100));
}

void objSceneZoneTalker_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_scene_zone_talker;
    gml::GMLInstance* p = player_inside(kZone);
    if (p != nullptr && get(self, VariableId::scene_state) < kLastStarted) {
        set_first_player_control(0);
        face_player_toward(p, x_of(self), y_of(self));
        if (!start_next_dialogue(self, talk(), VariableId::scene_state, kFirstDialogue)) camera_by_cue(self);
    }
    if (get(self, VariableId::scene_state) != kLastStarted) return;
    if (dialogue_running()) {
        camera_by_cue(self);
        return;
    }
    set(self, VariableId::scene_state, kFinished);
    // State 8 is already stored, so the rack and the release are handled on one step only.
    if (gml::GMLInstance* rack = first_instance(ObjectId::objSceneWeaponRack)) set(rack, VariableId::trigger_mode, 1);
    set_first_player_control(1);
}

void objSceneZoneTalker_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_scene_zone_talker;
    qwv2::props::draw_sprite_with_shadow(qwv2::props::self_sprite_draw(self));
    gml::GMLInstance* p = player();
    if (get(self, VariableId::scene_state) != 0 || !player_exists() || p == nullptr) return;
    // While the player's control is off, whatever took it, the marker is hidden and its phase
    // stands still.
    if (get(p, VariableId::control_enabled) != 1) return;
    const double phase = get(self, VariableId::aim_direction);
    // Stays between x - 28 and x - 20: phase 0 gives x - 20, phase 180 gives x - 28.
    draw_marker_sprite(0, x_of(self) - 24 + gml::lengthdir_x(4, phase), y_of(self), 0);
    set(self, VariableId::aim_direction, phase + 4);
}
