/*
 * Two chained alarms lead up to the walk: alarm 0 sets off the use spot and starts alarm 1, which
 * gives the double its walking sprite. Step does nothing until that sprite is on, then clears
 * props in state 0 and walks in state 1. The hand-over leaves state 2, for which Step has no work.
 */
#include "Software/Code/characters/scene_doubles/WalkInSceneDouble.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/characters/scene_doubles/SceneDoubleSupport.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kWalkInSpeed = 0.15;
constexpr double kWalkInTriggerSteps = 120.0;
constexpr double kWalkInPoseSteps = 100.0;
constexpr double kWalkInSprite = ToIndex(SpriteId::sprFinalAfterUse);  // sprite 2022
constexpr double kWalkInLegs = ToIndex(SpriteId::sprite_1656);
constexpr double kWalkInShove = 2.0;
constexpr double kWalkInShoveFriction = 0.1;
constexpr double kWalkInFacing = 270.0;
constexpr double kWalkInTurn = 5.0;
constexpr double kWalkInEndX = 84.0;
constexpr double kWalkInEndY = 128.0;
constexpr double kWalkInFrameStep = 0.15;
constexpr double kWalkInLegsStep = 0.25;

constexpr double kWalkInShoving = 0, kWalkInWalking = 1, kWalkInDone = 2;

void walk_in_shove(GMLInstance* self)
{
    // Step tests the state again after this call, so the first pace falls on the same step.
    if (!place_meeting_at(self, get(self, Builtin::x), get(self, Builtin::y), ObjectId::objShovedProp)) {
        set(self, VariableId::state, kWalkInWalking);
        return;
    }
    // Every objShovedProp gets the speed, touched or not, and gets it again on each step of
    // overlap. Friction wins only afterwards: 2 at 0.1 a step is about 20 steps to rest.
    with_object(ObjectId::objShovedProp, [](GMLInstance* prop) {
        qwv2::props::set_hspeed(prop, kWalkInShove);
        qwv2::props::set_friction(prop, kWalkInShoveFriction);
    });
}

void walk_in_walk(GMLInstance* self)
{
    qwv2::player::turn_image_angle(self, kWalkInFacing, kWalkInTurn);
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    if (x < kWalkInEndX) set(self, Builtin::x, x + 1.0);
    // Only y ends the walk, so x must not have further to go than y. From (60, 100), x arrives
    // after 24 steps and y after 28, and the hand-over comes on step 29.
    if (y < kWalkInEndY) {
        set(self, Builtin::y, y + 1.0);
    } else {
        set(self, VariableId::state, kWalkInDone);
        // x is read again to include this step's move.
        create(get(self, Builtin::x), y, ObjectId::objPlayerGunDiscarder);
        gml::instance_destroy(self);
    }
    set(self, Builtin::image_index, get(self, Builtin::image_index) + kWalkInFrameStep);
    set(self, VariableId::legs_frame, get(self, VariableId::legs_frame) + kWalkInLegsStep);
}

}  // namespace

void objWalkInSceneDouble_Create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, kWalkInSpeed);
    qwv2::props::set_alarm(self, 0, kWalkInTriggerSteps);
    set(self, VariableId::legs_frame, 0.0);
    set(self, VariableId::state, kWalkInShoving);
}

void objWalkInSceneDouble_Step(GMLInstance* self, GMLInstance*)
{
    if (get(self, VariableId::state) == kWalkInShoving && get(self, Builtin::sprite_index) == kWalkInSprite)
        walk_in_shove(self);
    if (get(self, VariableId::state) == kWalkInWalking) walk_in_walk(self);
}

void objWalkInSceneDouble_Draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::SpriteDraw body = qwv2::props::self_sprite_draw(self);
    if (body.sprite == kWalkInSprite) {
        // The legs are drawn first so that the shadow and body land on top; only the sprite
        // differs from the body's draw.
        qwv2::props::SpriteDraw legs = body;
        legs.sprite = kWalkInLegs;
        qwv2::props::draw_sprite_with(legs);
    }
    qwv2::props::draw_shadow_of(self, 0.0);
    qwv2::props::draw_sprite_with(body);
}

void objWalkInSceneDouble_Alarm0(GMLInstance* self, GMLInstance*)
{
    qwv2::props::set_alarm(first_instance(ObjectId::objSceneUseSpot), 0, 1.0);
    // Counted from alarm 0, so the walking sprite comes 120 + 100 = 220 steps after creation.
    qwv2::props::set_alarm(self, 1, kWalkInPoseSteps);
}

void objWalkInSceneDouble_Alarm1(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::sprite_index, kWalkInSprite);
    set(self, Builtin::image_index, 0.0);
    set(self, Builtin::image_speed, 0.0);
}
