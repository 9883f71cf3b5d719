/*
 * Moves and draws figures made of a body sprite over a separate legs sprite. Step handlers advance
 * the frame counters in proportion to the speed, and draw handlers read those counters to lay the
 * legs down before the body. The follower and the legged figure count leg frames in leg_index,
 * while the path walker derives them from image_index. The follower's state decides both whether
 * it follows and whether its legs show.
 */
#include "Software/Code/world/doors_props_walls/LeggedWalkers.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/world/doors_props_walls/PlayerFollowing.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;
using qwv2::props::draw_sprite_with;
using qwv2::props::self_sprite_draw;
using qwv2::props::SpriteDraw;

constexpr double kWalkOffLine = 320;

// The legs under a body: frame `frame` of `legs` at the instance's place,
// scales, blend and alpha, turned by `angle`.
void draw_legs(const GMLInstance* self, double legs, double frame, double angle)
{
    // Starting from the instance's own draw carries over position, scales, blend and alpha, so the
    // legs fade and scale with the body.
    SpriteDraw draw = self_sprite_draw(self);
    draw.sprite = legs;
    draw.frame = frame;
    draw.angle = angle;
    draw_sprite_with(draw);
}

// Each follower gets a path of its own at creation and keeps the id in path_id.
double new_path()
{
    Value path;
    gml::path_add(path.out());
    return path.Number();
}

}  // namespace

void follower_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.15);
    set(self, VariableId::state, 0);
    set(self, VariableId::leg_index, 0);
    set(self, VariableId::path_id, new_path());
    set(self, VariableId::path_timer, 0);
}

void follower_step(GMLInstance* self, GMLInstance*)
{
    // Tested before state, so a follower past the line walks off in any state. The path is ended
    // first because it would otherwise go on steering the instance against the direction and speed
    // set here.
    if (get(self, Builtin::y) > kWalkOffLine) {
        if (get(self, Builtin::path_index) >= 0) end_path(self);
        set(self, Builtin::direction, 270);
        set(self, Builtin::speed, 2);
        set(self, Builtin::image_index, get(self, Builtin::image_index) + 0.15);
        set(self, VariableId::leg_index, get(self, VariableId::leg_index) + 0.25);
        // Skips the following below, which could turn the figure back towards the player.
        return;
    }
    if (get(self, VariableId::state) != 1) return;
    set(self, Builtin::image_angle, 0);
    // Legs advance twice as fast as the body: at speed 2 the body gains 0.1 frame a step and the
    // legs 0.2.
    const double speed = get(self, Builtin::speed);
    if (qwv2::props::sprite_has_pair(self))
        set(self, Builtin::image_index, get(self, Builtin::image_index) + speed * 0.05);
    set(self, VariableId::leg_index, get(self, VariableId::leg_index) + speed * 0.1);
    // A standing follower goes back to leg frame 0 instead of freezing in mid-stride.
    if (speed == 0) set(self, VariableId::leg_index, 0);
    // Without a player instance there is no one to follow.
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player == nullptr) return;
    qwv2::props::follow_player_step(self, player);
}

void follower_draw(GMLInstance* self, GMLInstance*)
{
    SpriteDraw body = self_sprite_draw(self);
    // In state 0 the body is drawn alone at its image_angle. Otherwise legs and body both take
    // direction, since the step holds image_angle at 0 while following.
    if (get(self, VariableId::state) != 0) {
        const double direction = get(self, Builtin::direction);
        draw_legs(self, ToIndex(SpriteId::sprite_1656), get(self, VariableId::leg_index), direction);
        body.angle = direction;
    }
    draw_sprite_with(body);
}

void legged_figure_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0);
    set(self, VariableId::leg_index, 0);
}

void legged_figure_draw(GMLInstance* self, GMLInstance*)
{
    // Legs are drawn only for this one sprite; with another the figure is just its own sprite.
    if (get(self, Builtin::sprite_index) == ToIndex(SpriteId::sprFinalAfterUse))
        draw_legs(self, ToIndex(SpriteId::sprite_1656), get(self, VariableId::leg_index),
                  get(self, Builtin::image_angle));
    qwv2::props::draw_own_sprite(self);
}

void path_walker_step(GMLInstance* self, GMLInstance*)
{
    const double pathSpeed = get(self, Builtin::path_speed);
    // A negative path_index means no path is running, and a path speed of 0 leaves the pose as it
    // is.
    if (get(self, Builtin::path_index) >= 0 && pathSpeed > 0) {
        set(self, Builtin::image_angle, get(self, Builtin::direction));
        set(self, Builtin::image_index, get(self, Builtin::image_index) + pathSpeed * 0.05);
    }
    // Position 1 is the end of the path. This comes after the turn above, so the resting angle of
    // 90 replaces the one taken from direction in the same step.
    if (get(self, Builtin::path_position) == 1) {
        end_path(self);
        set(self, Builtin::image_angle, 90);
        set(self, Builtin::image_speed, 0);
        set(self, Builtin::image_index, 0);
    }
}

void path_walker_draw(GMLInstance* self, GMLInstance*)
{
    // The leg frame is twice the body's: image_index 1.5 gives leg frame 3. The legs go down
    // before the shadow, so the shadow falls over them.
    if (get(self, Builtin::sprite_index) == ToIndex(SpriteId::sprPreviewCrew))
        draw_legs(self, ToIndex(SpriteId::sprite_394), get(self, Builtin::image_index) * 2,
                  get(self, Builtin::image_angle));
    qwv2::props::draw_shadow_of(self, 1);
    qwv2::props::draw_own_sprite(self);
}
