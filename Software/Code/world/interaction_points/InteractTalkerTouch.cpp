/*
 * Draws the talker and answers its press, both steered by talker_talk_next: while it is 0 the
 * marker shows and a press within reach is accepted. The press sets it to 1, so the marker
 * disappears and later presses are refused for as long as it stays there.
 */
#include "Software/Code/world/interaction_points/InteractTalkerTouch.h"

#include "Software/Code/kit/draw/DrawMarkerSprite.h"
#include "Software/Code/scenes/cutscenes/SceneTalk.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;

constexpr double kInteractTouchReach = 64;
constexpr double kInteractTouchMarkerAbove = 24;
constexpr double kInteractTouchMarkerBob = 2;
constexpr double kInteractTouchMarkerFrame = 3;

}  // namespace

void interact_talker_draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    qwv2::dialogue::draw_shadowed(self);
    if (get(self, VariableId::talker_talk_next) != 0) return;
    const double bob = qwv2::dialogue::marker_bob(self, kInteractTouchMarkerBob);
    draw_marker_sprite(kInteractTouchMarkerFrame, get(self, Builtin::x),
                       get(self, Builtin::y) - kInteractTouchMarkerAbove + bob, 0);
}

void interact_talker_press(gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::GMLInstance* player = qwv2::dialogue::scene_player();
    // Checked before the distance, which reads the player's position and so needs a player. A
    // distance of exactly 64 is already too far.
    if (player == nullptr || get(self, VariableId::talker_talk_next) != 0) return;
    if (!(gml::point_distance(get(self, Builtin::x), get(self, Builtin::y), get(player, Builtin::x),
                              get(player, Builtin::y)) < kInteractTouchReach))
        return;
    set(self, VariableId::talker_talk_next, 1);
    qwv2::dialogue::start_dialogue(self, 0);
}
