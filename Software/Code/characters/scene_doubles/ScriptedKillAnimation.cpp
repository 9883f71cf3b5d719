/*
 * Plays a sprite forward by hand and, at its last frame, swaps itself for two separate instances
 * within a single step. Both are placed along image_angle, one behind and one ahead, and take that
 * angle as their direction. Their fields are set after creation, so the values here replace what
 * their create events stored in them. The sounds, the particles and the instance's own removal
 * follow in the same step.
 */
#include "Software/Code/characters/scene_doubles/ScriptedKillAnimation.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/gore/HitParticles.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SoundId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kKillLastFrame = 13;
constexpr double kKillSpeed = 0.25;
constexpr double kKillActorBehind = 7;
constexpr double kKillBodyAhead = 12;
constexpr double kKillActorState = 3;
constexpr double kKillActorSprite = 3626;
constexpr double kKillActorSpeed = 0.15;
constexpr double kKillBodySprite = 3614;
constexpr double kKillBodySpeed = 2.5;
constexpr double kKillBodyFriction = 0.1;

double along_x(GMLInstance* self, double length, double angle) { return get(self, Builtin::x) + length * cosd(angle); }
// Subtracted because y grows downward while angles turn counter-clockwise: at angle 90 a length of
// 12 gives y - 12, which is up the screen.
double along_y(GMLInstance* self, double length, double angle) { return get(self, Builtin::y) - length * sind(angle); }

}  // namespace

void objScriptedKillAnimation_Step(GMLInstance* self, GMLInstance*)
{
    // 0.25 adds up without rounding error, so a start at frame 0 reaches exactly 13 after 52
    // steps, and the 53rd does the swap.
    if (const double frame = get(self, Builtin::image_index); frame < kKillLastFrame) {
        set(self, Builtin::image_index, frame + kKillSpeed);
        return;
    }
    const double angle = get(self, Builtin::image_angle);
    // Turning by 180 degrees points backward: at angle 0 the actor stands at x - 7 and the body at
    // x + 12.
    const double actorId = create(along_x(self, kKillActorBehind, angle - 180.0),
                                  along_y(self, kKillActorBehind, angle - 180.0), ObjectId::objKillSceneActor);
    set(self, VariableId::new_instance, actorId);
    if (GMLInstance* actor = instance_of(actorId)) {
        set(actor, VariableId::state, kKillActorState);
        set(actor, Builtin::sprite_index, kKillActorSprite);
        set(actor, Builtin::image_speed, kKillActorSpeed);
        set(actor, Builtin::direction, angle);
        set(actor, VariableId::awaiting_player, 0.0);
    }
    const double bodyX = along_x(self, kKillBodyAhead, angle), bodyY = along_y(self, kKillBodyAhead, angle);
    const double bodyId = create(bodyX, bodyY, ObjectId::objDeadBody);
    set(self, VariableId::new_instance, bodyId);
    if (GMLInstance* body = instance_of(bodyId)) {
        set(body, Builtin::sprite_index, kKillBodySprite);
        set(body, Builtin::speed, kKillBodySpeed);
        // With 0.1 taken off a speed of 2.5 each step, friction alone would stop the body in about
        // 25 steps.
        qwv2::props::set_friction(body, kKillBodyFriction);
        set(body, Builtin::direction, angle);
        set(body, Builtin::image_angle, angle);
    }
    play_sound(ToIndex(SoundId::sound_103));
    play_sound(ToIndex(SoundId::sound_17));
    play_sound(ToIndex(SoundId::sound_13));
    spawn_hit_particles(bodyX, bodyY);
    gml::instance_destroy(self);
}
