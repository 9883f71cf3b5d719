/*
 * Moves, draws and cleans up scene figures that walk along paths, and knocks one kind down when a
 * bullet hits it. Each path walker creates its own path and keeps the id in owned_path, which must
 * be freed through path_walker_free_path because the engine does not delete a path along with its
 * instance. The draw first gathers its layers in a WalkerDraws value and then paints them.
 */
#include "Software/Code/scenes/story_cars/SceneWalkers.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/gore/HitParticles.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kWalkerFrameStep = 0.05;
constexpr double kAnimatedWalkerSpeed = 0.1;
constexpr double kVanishAngle = 270;
constexpr double kWalkingBody = ToIndex(SpriteId::sprite_468);
constexpr double kWalkingLegs = ToIndex(SpriteId::sprite_424);
constexpr double kKnockedDown = ToIndex(SpriteId::sprite_2923);
constexpr double kFlungPieceSprite = ToIndex(SpriteId::sprite_312);
constexpr double kSlideSpeed = 1.5;
constexpr double kSlideFriction = 0.1;
constexpr double kPieceReach = 22;
constexpr double kPieceSpeed = 2.5;

void walker_create(GMLInstance* self, double imageSpeed)
{
    set(self, Builtin::image_speed, imageSpeed);
    // The new path is empty; this code only reserves it and records its id.
    Value path;
    gml::path_add(path.out());
    set(self, VariableId::owned_path, path.Number());
}

}  // namespace

// Image speed 0 leaves the frame to be advanced by a step handler, as vanishing_path_walker_step
// does in proportion to path speed.
void path_walker_create(GMLInstance* self, GMLInstance*) { walker_create(self, 0); }

void animated_path_walker_create(GMLInstance* self, GMLInstance*) { walker_create(self, kAnimatedWalkerSpeed); }

void vanishing_path_walker_step(GMLInstance* self, GMLInstance*)
{
    const double pathSpeed = get(self, Builtin::path_speed);
    // path_index is negative when no path runs. At path speed 2 the frame moves by 0.1 a step, so
    // the feet keep pace with the ground covered; a walker that stands still keeps its frame and
    // angle.
    if (get(self, Builtin::path_index) >= 0 && pathSpeed > 0) {
        set(self, Builtin::image_angle, get(self, Builtin::direction));
        set(self, Builtin::image_index, get(self, Builtin::image_index) + pathSpeed * kWalkerFrameStep);
    }
    // Position 1 is the end of the path, where the walker leaves its path and is removed.
    if (get(self, Builtin::path_position) != 1) return;
    end_path(self);
    set(self, Builtin::image_angle, kVanishAngle);
    set(self, Builtin::image_speed, 0);
    set(self, Builtin::image_index, 0);
    gml::instance_destroy(self);
}

void path_walker_free_path(GMLInstance* self, GMLInstance*)
{
    // After the delete owned_path becomes -1, so a second call finds no such path and returns
    // without deleting again.
    const double path = get(self, VariableId::owned_path);
    Value live, ignored;
    gml::path_exists(live.out(), Value(path).get());
    if (live.Number() <= 0) return;
    // A path the walker still runs is ended before it goes.
    if (get(self, Builtin::path_index) == path) end_path(self);
    gml::path_delete(ignored.out(), Value(path).get());
    set(self, VariableId::owned_path, -1);
}

void path_walker_room_end(GMLInstance* self, GMLInstance* other)
{
    // A persistent walker survives the room change and may still need its path, so nothing is
    // freed.
    if (qwv2::props::slot_number(self, gml::kVarPersistent) != 0) return;
    path_walker_free_path(self, other);
}

WalkerDraws plain_walker_draws(const GMLInstance* self)
{
    WalkerDraws draws;
    draws.body = qwv2::props::self_sprite_draw(self);
    // Legs belong to the walking sprite alone; any other sprite is drawn as a body with its
    // shadow.
    if (draws.body.sprite == kWalkingBody) {
        draws.legsDrawn = true;
        draws.legs = draws.body;
        draws.legs.sprite = kWalkingLegs;
        // The legs run at twice the body's frame: body frame 3 shows leg frame 6.
        draws.legs.frame = draws.body.frame * 2;
    }
    // The shadow is made from the body only and pushed one pixel further right and down than
    // in_shadow puts it.
    draws.shadow = qwv2::props::in_shadow(draws.body);
    draws.shadow.x += 1;
    draws.shadow.y += 1;
    return draws;
}

void plain_walker_draw(GMLInstance* self, GMLInstance*)
{
    const WalkerDraws draws = plain_walker_draws(self);
    // The legs go first, so the body's shadow falls on them.
    if (draws.legsDrawn) qwv2::props::draw_sprite_with(draws.legs);
    qwv2::props::draw_sprite_with(draws.shadow);
    qwv2::props::draw_sprite_with(draws.body);
}

void objSceneDrivenFigure_CollisionEnemyBullet(GMLInstance* self, GMLInstance* bullet)
{
    // A figure already down ignores further bullets and does not destroy them, so it is hit only
    // once.
    if (get(self, Builtin::sprite_index) == kKnockedDown) return;
    set(self, Builtin::sprite_index, kKnockedDown);
    // The direction is read before the bullet is destroyed, as the slide, the angle and the piece
    // all depend on it.
    const double direction = get(bullet, Builtin::direction);
    set(self, Builtin::direction, direction);
    set(self, Builtin::speed, kSlideSpeed);
    // A speed of 1.5 with friction 0.1 lets the body slide for about 15 steps.
    qwv2::props::set_friction(self, kSlideFriction);
    set(self, Builtin::image_angle, direction);
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    spawn_hit_particles(x, y, self);
    gml::instance_destroy(bullet);
    // The piece appears 22 pixels on along the bullet's path: for direction 0 at (x + 22, y), for
    // 90 at (x, y - 22).
    const double piece = create(x + gml::lengthdir_x(kPieceReach, direction),
                                y + gml::lengthdir_y(kPieceReach, direction), ObjectId::objFlungPiece);
    set(self, VariableId::linked_instance, piece);
    if (GMLInstance* flung = instance_of(piece)) {
        set(flung, Builtin::speed, kPieceSpeed);
        set(flung, Builtin::sprite_index, kFlungPieceSprite);
        set(flung, Builtin::image_index, 1);
    }
}
