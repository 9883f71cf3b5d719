/*
 * Waits on trigger_mode, then steps image_index by hand up to frame 8 and, at one point on the
 * way, calls fire, which sends the shooter and its props through the same drift_up.
 */
#include "Software/Code/scenes/story_actors/SceneShooter.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/SceneConversation.h"
#include "Software/Code/kit/gore/HitParticles.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace talk_scene_shooter {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kFrameStep = 0.2;
constexpr double kShotFrame = 2;
constexpr double kLastFrame = 8;

void drift_up(gml::GMLInstance* i)
{
    set(i, Builtin::direction, 90);
    set(i, Builtin::speed, 1);
    // Friction of 0.1 against a speed of 1 brings the drift to rest after about 10 steps.
    qwv2::props::set_friction(i, 0.1);
}

void fire(gml::GMLInstance* self)
{
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    spawn_hit_particles(x, y - 4, self);
    play_sound(ToIndex(SoundId::sound_18));
    const double bullet = create(x, y - 12, ObjectId::objEnemyBullet);
    set(self, VariableId::linked_instance, bullet);
    set_direction(bullet, 90);
    set_image_angle(bullet, 90);
    set_speed(bullet, 8);
    drift_up(self);
    with_object(ObjectId::objShooterDriftProp, [](gml::GMLInstance* prop) { drift_up(prop); });
}

}  // namespace talk_scene_shooter

void objSceneShooter_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_scene_shooter;
    set(self, Builtin::image_speed, 0);
    set(self, VariableId::trigger_mode, 0);
}

void objSceneShooter_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_scene_shooter;
    // Frame 8 ends the run, even though trigger_mode is still 1. From frame 0 at 0.2 a step that
    // takes about 40 steps, with the shot at about frame 2.2.
    if (get(self, VariableId::trigger_mode) != 1 || get(self, Builtin::image_index) >= kLastFrame) return;
    const double frame = get(self, Builtin::image_index) + kFrameStep;
    set(self, Builtin::image_index, frame);
    if (qwv2::characters::passed_frame(frame, kFrameStep, kShotFrame, true)) fire(self);
}
