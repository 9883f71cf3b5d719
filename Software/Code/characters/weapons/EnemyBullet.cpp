/*
 * Gives the bullet its glow, its lifetime and its impacts on walls and doors. The collision
 * handlers share the puff and spark helpers, which read the bullet's position and angles when
 * called, so where the bullet stands at each call decides where the effect appears. Both handlers
 * destroy the bullet.
 */
#include "Software/Code/characters/weapons/EnemyBullet.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/characters/weapons/ProjectileImpact.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "runekiln/lib/variables/VariableAccess.h"

namespace {

using namespace gml::script;

constexpr double kWhite = 16777215;  // 255, 255, 255
constexpr double kYellow = 65535;    // 255, 255, 0
constexpr double kViewMargin = 60.0;
constexpr double kEnemyDoorPushShare = 0.2;

void set_blend_mode(double mode)
{
    Value m(mode);
    gml::draw_set_blend_mode(m.get());
}

}  // namespace

void objEnemyBullet_Draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::set_image_blend(self, merge_colour(kWhite, kYellow, gml::random_real(1)));
    // Mode 1 is additive and stays in force for later drawing, so mode 0 (normal) must be set
    // again before leaving.
    set_blend_mode(1);
    qwv2::props::draw_sprite_with(qwv2::props::self_sprite_draw(self));
    set_blend_mode(0);
}

void objEnemyBullet_OutsideRoom(GMLInstance* self, GMLInstance*)
{
    const double left = gml::room_array_number(gml::kViewXView, 0);
    const double top = gml::room_array_number(gml::kViewYView, 0);
    const double width = gml::room_array_number(gml::kViewWView, 0);
    const double height = gml::room_array_number(gml::kViewHView, 0);
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    // With view left 100 and width 300, the bullet goes once x is below 40 or above 460.
    if (x < left - kViewMargin || y < top - kViewMargin || x > left + width + kViewMargin ||
        y > top + height + kViewMargin)
        gml::instance_destroy(self);
}

void objEnemyBullet_Collision_Wall(GMLInstance* self, GMLInstance*)
{
    qwv2::projectiles::impact_puff(self);
    // At x 100 with speed 20 and direction 0, the puff is at 100 and the sparks are thrown from
    // 120.
    const double speed = get(self, Builtin::speed), direction = get(self, Builtin::direction);
    set(self, Builtin::x, get(self, Builtin::x) + gml::lengthdir_x(speed, direction));
    set(self, Builtin::y, get(self, Builtin::y) + gml::lengthdir_y(speed, direction));
    qwv2::projectiles::impact_sparks(self);
    gml::instance_destroy(self);
}

void objEnemyBullet_Collision_Door(GMLInstance* self, GMLInstance* other)
{
    qwv2::projectiles::impact_puff(self);
    qwv2::projectiles::impact_sparks(self);
    gml::instance_destroy(self);
    // A horizontal speed of 20 gives a push of 4, and -20 gives -4. It is read after the destroy,
    // so the instance must stay readable until the event ends.
    qwv2::projectiles::push_door(other, kEnemyDoorPushShare * gml::read_hspeed(self));
}
