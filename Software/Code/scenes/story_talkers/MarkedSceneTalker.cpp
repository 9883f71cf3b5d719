/*
 * Runs a one-time talk from the step event, with scene_state as the single record of progress: it
 * counts the dialogues started so far. Step reads the count to decide whether to pull the camera,
 * hold a player and start the next dialogue, or to give control back. Draw reads the same count
 * and drops the marker once it leaves 0. The talker's own aim_direction holds no facing; it is the
 * marker's swing phase, kept between draws.
 */
#include "Software/Code/scenes/story_talkers/MarkedSceneTalker.h"

#include "Software/Code/kit/characters/PlayerHold.h"
#include "Software/Code/kit/characters/PlayerReach.h"
#include "Software/Code/kit/draw/DrawMarkerSprite.h"
#include "Software/Code/kit/handlers/ShadowedSelfDraw.h"
#include "Software/Code/scenes/story_talkers/TalkerSupport.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace talk_marked_scene_talker {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::characters;
using namespace qwv2::talkers;

constexpr StrictRect kBox{300, 336, 144, 184};
constexpr double kTalkOver = 6;

}  // namespace talk_marked_scene_talker

void objMarkedSceneTalker_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_marked_scene_talker;
    set(self, Builtin::image_speed, 0);
    set(self, VariableId::aim_direction, 0);
    set(self, VariableId::scene_state, 0);
}

void objMarkedSceneTalker_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_marked_scene_talker;
    if (get(self, VariableId::scene_state) < kTalkOver) {
        pull_camera(self, x_of(self) + turned_offset(16), y_of(self));
        if (gml::GMLInstance* p = player_inside(kBox)) {
            set_first_player_control(0);
            // The room's playable character faces the talker.
            double cx = 0, cy = 0;
            // The angle is measured from objPlayerTurner but stored on the player found in the
            // box; if no position is found, that player keeps the angle it had.
            if (position_of(ObjectId::objPlayerTurner, &cx, &cy))
                set(p, VariableId::aim_direction, gml::point_direction(cx, cy, x_of(self), y_of(self)));
            start_next_dialogue(self, talk(), VariableId::scene_state, 0);
        }
    }
    // Six dialogues started is not six finished, so the count alone does not release the player;
    // the sixth must have closed as well.
    if (get(self, VariableId::scene_state) == kTalkOver && !dialogue_running()) set_first_player_control(1);
    if (dialogue_running()) {
        if (game_cue() == ToIndex(SpriteId::sprite_3357)) {
            set(self, Builtin::image_speed, 0.1);
        } else {
            set(self, Builtin::image_index, 0);
            set(self, Builtin::image_speed, 0);
        }
    }
}

void objMarkedSceneTalker_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_marked_scene_talker;
    draw_self_shadowed_handler(self, self);
    if (get(self, VariableId::scene_state) != 0) return;
    const double phase = get(self, VariableId::aim_direction);
    // Swings 2 px either side of x + 32; at 4 degrees a draw, a full swing takes 90 draws.
    draw_marker_sprite(2, x_of(self) + 32 + gml::lengthdir_x(2, phase), y_of(self), 0);
    set(self, VariableId::aim_direction, phase + 4);
}
