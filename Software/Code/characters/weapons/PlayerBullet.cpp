/*
 * Ties the player's projectiles to the shooting bonuses and to what they strike. Creation records
 * a shot. A wall or door strike goes through player_wall_impact, which leaves the projectile to an
 * enemy it overlaps and otherwise makes the effects, destroys it and records a miss. The door
 * handlers push only after such a strike, each along its own axis.
 */
#include "Software/Code/characters/weapons/PlayerBullet.h"

#include "Software/Code/characters/weapons/ProjectileImpact.h"
#include "catalogue/Globals.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "runekiln/lib/variables/VariableAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::RoomId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;

constexpr double kOutsideMargin = 100.0;
constexpr double kWander = 10.0;
constexpr double kWidening = 0.04;
constexpr double kDoorPushShare = 0.2;

bool in_no_shot_room()
{
    const int32_t room = current_room();
    for (RoomId watched : {RoomId::room_58, RoomId::room_62, RoomId::room_313, RoomId::room_314})
        if (room == ToIndex(watched)) return true;
    return false;
}

// The wall impact of a player projectile; false when an enemy takes it.
bool player_wall_impact(GMLInstance* self)
{
    using namespace qwv2::projectiles;
    // Tested first, so a strike that an enemy takes neither ends the projectile here nor counts as
    // a miss.
    if (enemy_takes_it(self)) return false;
    impact_puff(self);
    impact_sparks(self);
    gml::instance_destroy(self);
    player_shot_missed();
    return true;
}

}  // namespace

namespace qwv2::projectiles {

bool destroy_far_outside(GMLInstance* self)
{
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    const double width = gml::value_number(&gml::room_width_global());
    const double height = gml::value_number(&gml::room_height_global());
    // Exactly 100 pixels outside still stays: in a room 640 wide, x 740 is kept and 741 is
    // destroyed.
    if (!(x > width + kOutsideMargin || x < -kOutsideMargin || y < -kOutsideMargin || y > height + kOutsideMargin))
        return false;
    gml::instance_destroy(self);
    return true;
}

}  // namespace qwv2::projectiles

void objPlayerBullet_Create(GMLInstance*, GMLInstance*)
{
    // Both losses come with the creation, whatever the shot later hits.
    qwv2::projectiles::player_shot_fired();
    if (in_no_shot_room()) set_global(GlobalSlot::no_shot_achievement, 0.0);
}

void objPlayerBullet_Step(GMLInstance* self, GMLInstance*)
{
    qwv2::projectiles::destroy_far_outside(self);
    // The turn is centred on 0: a draw of 8 turns the shot by 3 degrees, a draw of 1 by -4. The
    // height scale grows by 1.0 over 25 steps.
    if (get(self, Builtin::sprite_index) != ToIndex(SpriteId::sprite_2061)) return;
    set(self, Builtin::direction, get(self, Builtin::direction) + gml::random_real(kWander) - kWander / 2.0);
    set(self, Builtin::image_angle, get(self, Builtin::direction));
    set(self, Builtin::image_yscale, get(self, Builtin::image_yscale) + kWidening);
}

// An empty draw event replaces the default drawing, which hides the bullet without affecting its
// collisions.
void objPlayerBullet_Draw(GMLInstance*, GMLInstance*) {}

void objPlayerBullet_Collision_Wall(GMLInstance* self, GMLInstance*) { player_wall_impact(self); }

void player_projectile_door_b(GMLInstance* self, GMLInstance* other)
{
    if (player_wall_impact(self)) qwv2::projectiles::push_door(other, kDoorPushShare * gml::read_hspeed(self));
}

// Screen y grows downward, so a shot going up has a negative vertical speed: -20 gives a push of
// 4.
void player_projectile_door_a(GMLInstance* self, GMLInstance* other)
{
    if (player_wall_impact(self)) qwv2::projectiles::push_door(other, kDoorPushShare * -gml::read_vspeed(self));
}
