/*
 * Sets up a character with a random sway and its own path, then on each step turns path progress
 * into walk frames and a facing, and lets it shoot. Movement runs on every step, while the firing
 * part returns early unless the switch, the remaining targets and the ammo all allow it. The aim
 * lives in instance variables that create fills and step advances, so create has to run first.
 */
#include "Software/Code/world/scene_actors/ArmedNpcWithAmmo.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/characters/enemy_fire/EnemyWeaponFire.h"
#include "Software/Code/kit/characters/EnemyCreateScripts.h"
#include "Software/Code/world/scene_actors/SetPieceTargets.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

using namespace gml::script;
using namespace qwv2::catalogue;

namespace {

constexpr double kRifle = ToIndex(SpriteId::sprite_1500);
constexpr double kLegs = ToIndex(SpriteId::sprite_76);

}  // namespace

void armed_npc_create(GMLInstance* self, GMLInstance*)
{
    // Only a character placed with the rifle sprite gets a random one of three, the rifle among
    // them; any other placed sprite stays. The choice comes before enemy_ammo_by_sprite, so that
    // call finds the final sprite.
    if (get(self, Builtin::sprite_index) == kRifle)
        set(self, Builtin::sprite_index,
            qwv2::props::choose_of({kRifle, ToIndex(SpriteId::sprite_68), ToIndex(SpriteId::sprite_69)}));
    set(self, Builtin::image_speed, 0.0);
    Value path;
    gml::path_add(path.out());
    set(self, VariableId::walk_path, path.Number());
    enemy_ammo_by_sprite(self);
    set(self, VariableId::turn, gml::random_real(4) + 2);
    set(self, VariableId::sweep, gml::random_real(5) + 2.5);
    set(self, VariableId::reload, gml::random_real(15));
    set(self, VariableId::trigger_mode, 0.0);
    set(self, VariableId::base_angle, gml::random_real(360));
}

void armed_npc_step(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_index, get(self, Builtin::image_index) + get(self, Builtin::path_speed) * 0.1);
    if (get(self, Builtin::path_position) == 1) {
        end_path(self);
        set(self, Builtin::image_index, 0.0);
        set(self, Builtin::image_angle, get(self, VariableId::aim_dir));
    } else {
        set(self, Builtin::image_angle, get(self, Builtin::direction));
    }
    if (get(self, VariableId::trigger_mode) != 1 || qwv2::level_objects::set_piece_targets_left() <= 0 ||
        !(get(self, VariableId::ammo) > 0))
        return;
    const double base = get(self, VariableId::base_angle);
    // The sway is sweep times the cosine of base_angle, added to aim_dir. With aim_dir 90 and
    // sweep 5 the shots stay between 85 and 95; a turn of 4 degrees a step makes one full swing in
    // 90 steps.
    const double direction = get(self, VariableId::aim_dir) + gml::lengthdir_x(get(self, VariableId::sweep), base);
    set(self, Builtin::direction, direction);
    set(self, VariableId::base_angle, base + get(self, VariableId::turn));
    set(self, VariableId::fire_dir, direction);
    armed_npc_weapon_fire(self, ToIndex(ObjectId::objPlayerBullet));
}

void armed_npc_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::SpriteDraw body = qwv2::props::self_sprite_draw(self);
    qwv2::props::SpriteDraw legs = body;
    legs.sprite = kLegs;
    qwv2::props::draw_sprite_with(qwv2::props::in_shadow(legs));
    qwv2::props::draw_sprite_with(qwv2::props::in_shadow(body));
    qwv2::props::draw_sprite_with(legs);
    qwv2::props::draw_sprite_with(body);
}
