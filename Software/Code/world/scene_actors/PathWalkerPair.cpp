/*
 * Walks a legged figure along a fixed route: in from above, to a waiting point, and out again at
 * the top. scene_state holds the stage; walk_in covers the way in and walk_out the way back. Both
 * run each step and test their stages in route order, so a stage that ends passes on to the next
 * in the same step. Neither leaves kWaiting: the way out needs scene_state set to kClimb from
 * outside them.
 */
#include "Software/Code/world/scene_actors/PathWalkerPair.h"

#include "Software/Code/kit/draw/LeggedFigureDraw.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

using namespace gml::script;
using namespace qwv2::catalogue;

namespace qwv2::path_walker {

constexpr double kLegs = ToIndex(SpriteId::sprite_299);
constexpr double kStartAbove = 64;

// The route's stages.
constexpr double kIn = 0;
constexpr double kLeft = 1;
constexpr double kDiagonal = 2;
constexpr double kToPlayer = 3;
constexpr double kWaiting = 4;
constexpr double kClimb = 5;
constexpr double kRight = 6;
constexpr double kOut = 7;
constexpr double kGone = 8;

double state_of(GMLInstance* self) { return get(self, VariableId::scene_state); }
void go(GMLInstance* self, double stage) { set(self, VariableId::scene_state, stage); }
double x_of(GMLInstance* i) { return get(i, Builtin::x); }
double y_of(GMLInstance* i) { return get(i, Builtin::y); }
void move(GMLInstance* self, double dx, double dy)
{
    set(self, Builtin::x, x_of(self) + dx);
    set(self, Builtin::y, y_of(self) + dy);
}
void face(GMLInstance* self, double angle) { set(self, Builtin::image_angle, angle); }
// Create sets image_speed to 0, so the frames are advanced by hand here: a body frame lasts 8
// calls and a legs frame 5.
void animate(GMLInstance* self)
{
    set(self, Builtin::image_index, get(self, Builtin::image_index) + 0.125);
    set(self, VariableId::legs_index, get(self, VariableId::legs_index) + 0.2);
}

// The way in; each stage moves and animates only while it has further to go.
void walk_in(GMLInstance* self)
{
    if (state_of(self) == kIn) {
        if (y_of(self) < 32) {
            move(self, 0, 2);
            animate(self);
            face(self, 270);
        } else {
            go(self, kLeft);
        }
    }
    if (state_of(self) == kLeft) {
        if (x_of(self) > 400) {
            move(self, -2, 0);
            animate(self);
            face(self, 180);
        } else {
            go(self, kDiagonal);
        }
    }
    if (state_of(self) == kDiagonal) {
        // Ends when either limit is met. From (400, 32) both are met together after 112 steps, at
        // (288, 144).
        if (x_of(self) > 288 && y_of(self) < 144) {
            move(self, -1, 1);
            face(self, 225);
            animate(self);
        } else {
            go(self, kToPlayer);
        }
    }
    if (state_of(self) == kToPlayer) {
        // The stage closes on x alone, so the y move has to finish first. From (288, 144) it does:
        // 16 steps go diagonally down and left, then 32 straight left.
        if (x_of(self) > 240) {
            move(self, -1, 0);
            face(self, 180);
        } else {
            set(self, VariableId::legs_index, 0);
            go(self, kWaiting);
            // Without the player the figure keeps the angle it walked in with.
            if (GMLInstance* player = first_instance(ObjectId::objWalkOutPlayer))
                face(self, gml::point_direction(x_of(self), y_of(self), x_of(player), y_of(player)));
        }
        if (y_of(self) < 160) {
            move(self, 0, 1);
            face(self, 225);
        }
        animate(self);
    }
}

// The way out, once the lead has moved the partner on.
void walk_out(GMLInstance* self)
{
    if (state_of(self) == kClimb) {
        // The climb closes on y alone. From (240, 160) that takes 128 steps, with x at 368 by
        // then, and kRight covers the rest of the way.
        if (y_of(self) > 32) {
            move(self, 0, -1);
            face(self, 90);
        } else {
            go(self, kRight);
        }
        if (x_of(self) < 400) {
            move(self, 1, 0);
            face(self, 45);
        }
        animate(self);
    }
    if (state_of(self) == kRight) {
        if (x_of(self) < 464) {
            move(self, 2, 0);
        } else {
            go(self, kOut);
        }
        animate(self);
        face(self, 0);
    }
    if (state_of(self) == kOut) {
        if (y_of(self) > -48) {
            move(self, 0, -2);
        } else {
            // No stage test matches kGone, so the figure then stays where it is, at y -48 or just
            // above.
            go(self, kGone);
        }
        animate(self);
        face(self, 90);
    }
}

// Random starting frames keep two walkers from stepping in unison. The start is lifted 64 pixels,
// and walk_in brings the figure down from there to y 32.
void path_walker_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_index, gml::random_real(100));
    set(self, Builtin::image_speed, 0);
    set(self, VariableId::legs_index, gml::random_real(100));
    go(self, kIn);
    set(self, Builtin::y, y_of(self) - kStartAbove);
}

void path_walker_step(GMLInstance* self, GMLInstance*)
{
    walk_in(self);
    walk_out(self);
}

void legged_walker_draw(GMLInstance* self, GMLInstance*) { props::draw_in_order(legged_walker_draws(self)); }

std::array<props::SpriteDraw, 4> legged_walker_draws(GMLInstance* self)
{
    const props::LeggedDraws d =
        props::legged_draws(self, kLegs, get(self, VariableId::legs_index), get(self, Builtin::image_angle));
    // Both shadows come before the legs and body, so that neither is painted over the figure.
    return {d.legsShadow, d.bodyShadow, d.legs, d.body};
}

}  // namespace qwv2::path_walker
