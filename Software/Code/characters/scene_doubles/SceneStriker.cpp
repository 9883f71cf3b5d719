/*
 * Drives a figure whose sprite and frame serve as its state: the handlers tell striking from dying
 * by the sprite alone. A press just sets image_speed; the runtime then plays the frames, and the
 * step handler watches for the point where the blow lands. A bullet swaps the sprite, after which
 * the step handler moves the frames on by hand.
 */
#include "Software/Code/characters/scene_doubles/SceneStriker.h"

#include "Software/Code/kit/gore/HitParticles.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kStrikerStrikeSprite = ToIndex(SpriteId::sprite_2609);
constexpr double kStrikerDyingSprite = ToIndex(SpriteId::sprite_2613);
constexpr double kStrikerDyingStep = 0.15;
constexpr double kStrikerDyingFrame = 15.0;
constexpr double kStrikerHitFrame = 6.0;
constexpr double kStrikerStrikeSpeed = 0.25;
constexpr double kStrikerShooterWalking = 2.0;
constexpr double kStrikerShooterReach = 270.0;
constexpr int32_t kStrikerTargetSound = ToIndex(SoundId::sndFinalCue);  // sound 16

bool striker_showing(GMLInstance* self, double sprite) { return get(self, Builtin::sprite_index) == sprite; }

}  // namespace

void objSceneStriker_Step(GMLInstance* self, GMLInstance*)
{
    const double frame = get(self, Builtin::image_index);
    if (striker_showing(self, kStrikerDyingSprite) && frame < kStrikerDyingFrame)
        set(self, Builtin::image_index, frame + kStrikerDyingStep);
    // From frame 0 at 0.25 a step, 6.25 is the first frame past 6. The test stays true on later
    // frames, but the loop does nothing once the targets are gone.
    if (striker_showing(self, kStrikerStrikeSprite) && get(self, Builtin::image_index) > kStrikerHitFrame) {
        with_object(ObjectId::objStrikeTarget, [](GMLInstance* target) {
            play_sound(kStrikerTargetSound);
            gml::instance_destroy(target);
        });
    }
}

void objSceneStriker_Press(GMLInstance* self, GMLInstance*)
{
    if (!exists(ObjectId::objStrikeTarget)) return;
    GMLInstance* shooter = first_instance(ObjectId::objScenePacingShooter);
    // The null test must come first, as state is read from the shooter. At x 270 exactly the press
    // is still refused.
    if (shooter == nullptr || get(shooter, VariableId::state) != kStrikerShooterWalking) return;
    if (get(shooter, Builtin::x) >= kStrikerShooterReach) return;
    set(self, Builtin::image_speed, kStrikerStrikeSpeed);
}

void objSceneStriker_AnimationEnd(GMLInstance* self, GMLInstance*)
{
    // Keeps the strike from looping; in the dying sprite the speed is left alone.
    if (striker_showing(self, kStrikerStrikeSprite)) set(self, Builtin::image_speed, 0.0);
}

void objSceneStriker_BulletHit(GMLInstance* self, GMLInstance*)
{
    spawn_hit_particles(get(self, Builtin::x), get(self, Builtin::y));
    // Done before the sprite changes, because the test reads the old one. A second bullet finds
    // the dying sprite and doesn't restart it from frame 0.
    if (striker_showing(self, kStrikerStrikeSprite)) set(self, Builtin::image_index, 0.0);
    set(self, Builtin::sprite_index, kStrikerDyingSprite);
}
