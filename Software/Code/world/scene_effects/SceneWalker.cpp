/*
 * Moves a figure along a two-point path, draws it in two layers and turns it into a corpse when it
 * is shot. The step adds a pull toward the current point to the motion, so the path bends instead
 * of turning sharply, and the stage variable says which point is current. The shot handler counts
 * the player bullets around the figure through a callback and a global holding its id, and the
 * corpse's speed and sprite then depend on that count.
 */
#include "Software/Code/world/scene_effects/SceneWalker.h"

#include <algorithm>
#include <cmath>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/EnemyWeaponDrop.h"
#include "Software/Code/kit/gore/HitParticles.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/object/MotionSetters.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {
namespace scene_walker {

using namespace gml::script;
using gml::GMLInstance;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kTurnX = 348;  // past this it still heads for the first point
constexpr double kFirstX = 328, kFirstY = 320;
constexpr double kDownX = 328, kDownY = 640;
constexpr double kPull = 0.5;
constexpr double kTopSpeed = 3.5;
// At the top speed of 3.5 this gives an image_speed of 0.175.
constexpr double kFramesPerSpeed = 0.05;
constexpr double kUnderSprite = ToIndex(SpriteId::sprite_3600);
constexpr double kSweepScale = 3;
// Colours are stored blue, green, red from the high byte down, so 0x0000FF is pure red.
constexpr double kImpactRed = 0x0000FF, kImpactMaroon = 0x000080;
constexpr double kDeathShake = 5;
constexpr double kCorpseCap = 4.5;
constexpr double kCorpseFriction = 0.15;
constexpr double kCorpseBleed = 6;
constexpr double kHeavyHits = 3;  // more than this: the heavy corpse
constexpr double kHeavyCorpse = ToIndex(SpriteId::sprite_3589);
constexpr double kLightCorpse = ToIndex(SpriteId::sprite_3588);

// Adds to the present motion instead of replacing it, so earlier speed carries on and the
// direction swings round over several steps.
void pull_toward(GMLInstance* self, double x, double y)
{
    const Value direction(gml::point_direction(get(self, Builtin::x), get(self, Builtin::y), x, y)), pull(kPull);
    gml::motion_add(self, direction.get(), pull.get());
}

// Needed after each pull, which can overshoot: 3.5 plus a pull of 0.5 straight ahead makes 4 and
// is cut back to 3.5. The direction is kept.
void cap_speed(GMLInstance* self)
{
    if (get(self, Builtin::speed) > kTopSpeed) set(self, Builtin::speed, kTopSpeed);
}

// A player bullet over the enlarged walker counts, leaves a red impact
// flying along its own angle and is spent.
void sweep_player_bullet(GMLInstance* bullet, void* context)
{
    auto* walker = static_cast<GMLInstance*>(context);
    const double x = get(bullet, Builtin::x), y = get(bullet, Builtin::y);
    // hit_target holds the id of the walker being shot, so a bullet touching some other walker is
    // left alone.
    if (!place_meeting_at(bullet, x, y, global_number(GlobalSlot::hit_target))) return;
    set(walker, VariableId::pellet_hits, get(walker, VariableId::pellet_hits) + 1);
    const double made = create(x, y, ObjectId::objShotImpactEffect);
    set(bullet, VariableId::new_inst, made);
    // The colours and motion are set only if the effect was really created; the bullet is spent
    // either way.
    if (GMLInstance* effect = instance_of(made)) {
        set(effect, VariableId::colour_start, kImpactRed);
        set(effect, VariableId::colour_end, kImpactMaroon);
        set(effect, Builtin::image_angle, get(bullet, Builtin::image_angle));
        set(effect, Builtin::direction, get(bullet, Builtin::image_angle));
        set(effect, Builtin::speed, gml::random_real(1));
    }
    gml::instance_destroy(bullet);
    set(bullet, VariableId::spent, 1);
}

// Leaves a corpse sliding the way the bullet flew, or in direction 0 when there is no bullet. It
// reads pellet_hits, so the bullet count must be finished before the call.
void fling_corpse(GMLInstance* self, GMLInstance* bullet)
{
    const double made = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objEnemyCorpse);
    set(self, VariableId::new_inst, made);
    GMLInstance* corpse = instance_of(made);
    if (corpse == nullptr) return;
    // More hits throw the corpse faster: none gives a speed from 1 to 2, three give 2.5 to 3.5,
    // and from seven on the cap of 4.5 always applies.
    const double hits = get(self, VariableId::pellet_hits);
    set(corpse, Builtin::direction, bullet != nullptr ? get(bullet, Builtin::direction) : 0.0);
    set(corpse, Builtin::speed, std::min(gml::random_real(1) + 1 + hits * 0.5, kCorpseCap));
    qwv2::props::set_friction(corpse, kCorpseFriction);
    // Three hits still give the light corpse and four the heavy one. The frame is picked at random
    // and rounded down, which keeps it a whole frame number of the chosen sprite.
    const double sprite = hits > kHeavyHits ? kHeavyCorpse : kLightCorpse;
    set(corpse, Builtin::sprite_index, sprite);
    set(corpse, Builtin::image_index, std::floor(gml::random_real(qwv2::props::sprite_frames(sprite))));
    qwv2::props::set_alarm(corpse, 0, kCorpseBleed);
    set(corpse, Builtin::image_angle, get(corpse, Builtin::direction));
}

}  // namespace scene_walker
}  // namespace

// The random starting frame and the choice among four sprites keep several walkers from looking
// alike or moving in step.
void scene_walker_create(GMLInstance* self, GMLInstance*)
{
    using namespace scene_walker;
    set(self, Builtin::image_speed, 0);
    set(self, Builtin::image_index, gml::random_real(30));
    set(self, VariableId::stage, 0);
    set(self, Builtin::sprite_index,
        qwv2::props::choose_of({ToIndex(SpriteId::sprite_3578), ToIndex(SpriteId::sprite_3632),
                                ToIndex(SpriteId::sprite_3579), ToIndex(SpriteId::sprite_3577)}));
}

void scene_walker_step(GMLInstance* self, GMLInstance*)
{
    using namespace scene_walker;
    // The two stages are separate tests, not an else: the step that finds x at 348 or less sets
    // stage 1 and already pulls toward the lower point. Nothing here sets the stage back.
    if (get(self, VariableId::stage) == 0) {
        if (get(self, Builtin::x) > kTurnX) pull_toward(self, kFirstX, kFirstY);
        else set(self, VariableId::stage, 1);
        cap_speed(self);
    }
    if (get(self, VariableId::stage) == 1) {
        // Below the room's bottom edge the pull ends but the motion does not, so the walker keeps
        // going with the speed it has.
        if (get(self, Builtin::y) < gml::value_number(&gml::room_height_global())) pull_toward(self, kDownX, kDownY);
        cap_speed(self);
    }
    set(self, Builtin::image_angle, get(self, Builtin::direction));
    set(self, Builtin::image_speed, get(self, Builtin::speed) * kFramesPerSpeed);
}

void scene_walker_draw(GMLInstance* self, GMLInstance*)
{
    using namespace scene_walker;
    using qwv2::props::SpriteDraw;
    const SpriteDraw body = qwv2::props::self_sprite_draw(self);
    SpriteDraw under = body;
    under.sprite = kUnderSprite;
    // Body frame 3 goes with frame 6 of the lower sprite.
    under.frame = body.frame * 2;
    // Both shadows come first, so neither darkens the layers drawn after them.
    qwv2::props::draw_sprite_with(qwv2::props::in_shadow(under));
    qwv2::props::draw_sprite_with(qwv2::props::in_shadow(body));
    qwv2::props::draw_sprite_with(under);
    qwv2::props::draw_sprite_with(body);
}

// The order matters: the scale and hit_target must be set before the bullets are visited, the
// count must be complete before the corpse is flung, and the walker goes last because the calls
// before it use its position and variables.
void scene_walker_shot(GMLInstance* self, GMLInstance* other)
{
    using namespace scene_walker;
    set(self, Builtin::image_xscale, kSweepScale);
    set(self, Builtin::image_yscale, kSweepScale);
    // The sweep callback compares bullets against this id; the tripled scale makes bullets near
    // the walker count as well as those right on it.
    set_global(GlobalSlot::hit_target, get(self, Builtin::id));
    set(self, VariableId::pellet_hits, 0);
    visit_object(ToIndex(ObjectId::objPlayerBullet), sweep_player_bullet, self);
    set(self, Builtin::image_xscale, 1);
    set(self, Builtin::image_yscale, 1);
    set_global(GlobalSlot::screen_shake, kDeathShake);
    fling_corpse(self, other);
    set(self, VariableId::ammo, 0);
    enemy_drop_weapon(self);
    spawn_hit_particles(get(self, Builtin::x), get(self, Builtin::y));
    gml::instance_destroy(self);
}
