/*
 * Runs two targets for the player's bullets, with the alert figure's sprite_index serving as its
 * whole state. The step takes it from idle to up and back, moving the frame by hand, and the shot
 * handler takes it from up to spoiled, a sprite that no handler here leaves. The alarm starts the
 * idle animation. The scene figure keeps no state: a single shot swaps it for a corpse instance
 * and destroys it.
 */
#include "Software/Code/characters/downed_enemies/ShootableFigures.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/gore/HitParticles.h"
#include "Software/Code/kit/gore/SpawnScripts.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace shootable_figures {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kIdleSprite = ToIndex(SpriteId::sprite_1518);
constexpr double kUpSprite = ToIndex(SpriteId::sprite_1519);
constexpr double kSpoiledSprite = ToIndex(SpriteId::sprite_1520);
constexpr double kBaseSprite = ToIndex(SpriteId::sprite_1391);
constexpr double kSceneCorpseSprite = ToIndex(SpriteId::sprite_349);
constexpr double kZoneTop = 200;
constexpr double kZoneLeft = 384;
constexpr double kZoneRight = 416;
constexpr double kRise = 0.25;
constexpr double kUpFrame = 4;

}  // namespace shootable_figures

using gml::GMLInstance;

void objAlertFigure_Alarm0(GMLInstance* self, GMLInstance*)
{
    using namespace shootable_figures;
    // The sprite test keeps an alarm that fires late from animating a figure that is already up,
    // whose frame the step moves by hand at image_speed 0.
    if (get(self, Builtin::sprite_index) == kIdleSprite) set(self, Builtin::image_speed, 0.15);
}

void objAlertFigure_Step(GMLInstance* self, GMLInstance*)
{
    using namespace shootable_figures;
    GMLInstance* p = first_instance(ObjectId::objPlayerParent);
    if (p == nullptr) return;
    const double px = get(p, Builtin::x);
    const double py = get(p, Builtin::y);
    // All bounds are strict, so a player at y 200 or at x 384 does not raise it. The rise begins
    // in this same step, the frame going straight from 0 to 0.25.
    if (py < kZoneTop && px > kZoneLeft && px < kZoneRight && get(self, Builtin::sprite_index) == kIdleSprite) {
        set(self, Builtin::sprite_index, kUpSprite);
        set(self, Builtin::image_speed, 0.0);
        set(self, Builtin::image_index, 0.0);
    }
    if (get(self, Builtin::sprite_index) != kUpSprite) return;
    const double frame = get(self, Builtin::image_index);
    // Lowering looks at y alone: a player who steps sideways out of the spot but stays above y 200
    // keeps the figure up.
    if (py > kZoneTop) {
        if (frame > 0) set(self, Builtin::image_index, frame - kRise);
        // The frame is read again after the subtraction, so the step that reaches 0 also restores
        // the idle sprite. From frame 4 that takes 4 / 0.25 = 16 steps.
        if (get(self, Builtin::image_index) <= 0) set(self, Builtin::sprite_index, kIdleSprite);
    } else if (frame < kUpFrame) {
        set(self, Builtin::image_index, frame + kRise);
    }
}

void objAlertFigure_Draw(GMLInstance* self, GMLInstance*)
{
    using namespace shootable_figures;
    // The base goes first so that the figure's own sprite covers it.
    qwv2::props::SpriteDraw base = qwv2::props::self_sprite_draw(self);
    base.sprite = kBaseSprite;
    qwv2::props::draw_sprite_with(base);
    qwv2::props::draw_own_sprite(self);
}

void objAlertFigure_Shot(GMLInstance* self, GMLInstance* other)
{
    using namespace shootable_figures;
    if (get(self, Builtin::sprite_index) != kUpSprite) return;
    set(self, Builtin::sprite_index, kSpoiledSprite);
    Value ignored;
    spawn_particle_burst(ignored.out(), self, self, Value(get(self, Builtin::x)), Value(get(self, Builtin::y)),
                         Value(2), Value(get(other, Builtin::direction)));
}

void objShootableSceneFigure_Shot(GMLInstance* self, GMLInstance* other)
{
    using namespace shootable_figures;
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    spawn_hit_particles(x, y, self);
    spawn_hit_particles(x, y, self);
    const double id = create(x, y, ObjectId::objEnemyCorpse);
    set(self, VariableId::spawned, id);
    // The corpse is set up before the figure is destroyed below. At friction 0.15 its speed of 1.5
    // is used up in ten steps.
    if (GMLInstance* corpse = instance_of(id)) {
        const double along = get(other, Builtin::direction);
        set(corpse, Builtin::image_angle, along);
        set(corpse, Builtin::speed, 1.5);
        qwv2::props::set_friction(corpse, 0.15);
        set(corpse, Builtin::direction, along);
        set(corpse, Builtin::sprite_index, kSceneCorpseSprite);
        set(corpse, Builtin::image_index, 2.0);
    }
    gml::instance_destroy(self);
}
