/*
 * Drives the actor by scene_state, leaving the wait, the walk in, the reaction and the weapon
 * search to shared fetch helpers and handling the turn, the exit walk and the removal itself. Step
 * tests the states in rising order and reads scene_state anew each time, so a change made by one
 * block can be acted on by a later block in the same step. Create must come first, as it makes the
 * path that the exit walk uses.
 */
#include "Software/Code/scenes/story_actors/SceneWeaponTaker.h"

#include "Software/Code/kit/paths/GridPathMoves.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/draw/SceneActorDraw.h"
#include "Software/Code/kit/characters/WeaponFetchMoves.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kTakerReactionWait = 40;
// The walk in drifts down toward y 368.
constexpr qwv2::story::FetchWalkDrift kTakerDrift = {.towardY = 368, .step = 0.5, .angle = -22.5};
constexpr double kTakerFaceUp = 90;
constexpr double kTakerTurnStep = 10;
constexpr double kTakerFrameStep = 0.15;
constexpr double kTakerFastLegsStep = 0.3;
constexpr double kTakerExitX = 1215;
constexpr double kTakerExitY = 112;
constexpr double kTakerExitSpeed = 3;
constexpr double kTakerLegs = ToIndex(SpriteId::sprite_76);
constexpr double kTakerArmed = ToIndex(SpriteId::sprite_2713);

double taker_state(GMLInstance* self) { return get(self, VariableId::scene_state); }
void taker_to(GMLInstance* self, double state) { set(self, VariableId::scene_state, state); }
void taker_add(GMLInstance* self, Builtin b, double amount) { set(self, b, get(self, b) + amount); }
void taker_add(GMLInstance* self, VariableId v, double amount) { set(self, v, get(self, v) + amount); }

}  // namespace

void objSceneWeaponTaker_Create(GMLInstance* self, GMLInstance*)
{
    taker_to(self, 0);
    set(self, Builtin::image_speed, 0);
    set(self, VariableId::legs_frame, 0);
    set(self, VariableId::timer, kTakerReactionWait);
    // The path is made once and its index kept in grid_path, so state 6 can use it without making
    // a new one.
    Value path;
    gml::path_add(path.out());
    set(self, VariableId::grid_path, path.Number());
}

void objSceneWeaponTaker_Step(GMLInstance* self, GMLInstance*)
{
    if (taker_state(self) == 0) qwv2::story::fetch_wait_for_player(self);
    if (taker_state(self) == 1) qwv2::story::fetch_walk_in(self, kTakerDrift);
    // This block leaves scene_state alone, so the actor stays turned up with body and legs on
    // frame 0 until the state is changed elsewhere.
    if (taker_state(self) == 2) {
        set(self, Builtin::image_angle,
            angle_turn_towards(get(self, Builtin::image_angle), kTakerFaceUp, kTakerTurnStep));
        set(self, Builtin::image_index, 0);
        set(self, VariableId::legs_frame, 0);
    }
    if (taker_state(self) == 4) qwv2::story::fetch_shared_animation(self);
    if (taker_state(self) == 5) {
        // The search is not called until timer has run down to 0; from then on it repeats every
        // step until it returns true.
        if (get(self, VariableId::timer) > 0) {
            taker_add(self, VariableId::timer, -1);
        } else if (qwv2::story::fetch_nearest_weapon(self, ObjectId::objPickupWeaponKind, kTakerArmed)) {
            taker_to(self, 6);
        }
    }
    if (taker_state(self) == 6) {
        // State 6 lasts a single pass, so the route is requested once; the state 7 block below
        // already animates in the same step.
        grid_path_to(self, get(self, VariableId::grid_path), kTakerExitX, kTakerExitY, kTakerExitSpeed);
        set(self, Builtin::solid, 0);
        taker_to(self, 7);
    }
    if (taker_state(self) == 7) {
        taker_add(self, Builtin::image_index, kTakerFrameStep);
        // The legs advance at twice the body's rate, so they need legs_frame apart from
        // image_index.
        taker_add(self, VariableId::legs_frame, kTakerFastLegsStep);
        set(self, Builtin::image_angle, get(self, Builtin::direction));
        // At x 1215, or where its route there ended one stride short.
        if (get(self, Builtin::x) == kTakerExitX ||
            qwv2::story::fetch_route_ended_at(self, kTakerExitX, kTakerExitY, kTakerExitSpeed))
            gml::instance_destroy(self);
    }
}

void objSceneWeaponTaker_Draw(GMLInstance* self, GMLInstance*)
{
    qwv2::story::draw_legs_under_body(self, kTakerLegs, get(self, VariableId::legs_frame));
}
