#include "Software/Code/kit/characters/EnemyKnockDown.h"

#include "Software/Code/kit/characters/EnemyWeaponDrop.h"
#include "Software/Code/base/InstanceWrites.h"
#include "Software/Code/state/tallies/KillScore.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kKnockDownFriction = 0.15;
constexpr double kKnockDownShake = 2;

struct BodyRow {
    ObjectId object;
    bool byParent;
    double sprite;
};

// Tested in order, each on its own: a later match replaces an earlier one.
constexpr BodyRow kBodies[] = {
    {ObjectId::objFleeingEnemy, false, 28},
    {ObjectId::objFetcherEnemy, false, 35},
    {ObjectId::objSoloMeleeB, false, 35},
    {ObjectId::objChaserEnemy, false, 231},
    {ObjectId::objEnemyGangParent, true, 296},
    {ObjectId::objSpecialMeleeC, false, 2191},
    {ObjectId::objEnemyMafiaParent, true, 1455},
    {ObjectId::objSpecialMeleeD, false, 2889},
    {ObjectId::objEnemyCartelParent, true, 2298},
    {ObjectId::objEnemyTrooperParent, true, 1176},
    {ObjectId::objEnemyPoliceParent, true, 1555},
    {ObjectId::objEnemyGuardParent, true, 2683},
    {ObjectId::objEnemyUnlistedFactionParent, true, 3580},
};
constexpr double kMafiaRestartBody = 3220;

}  // namespace

double knocked_down_body_sprite(double object)
{
    const int32_t kind = static_cast<int32_t>(object);
    const int32_t parent = object_parent(kind);
    double sprite = 0;
    for (const BodyRow& row : kBodies) {
        if ((row.byParent ? parent : kind) != ToIndex(row.object)) continue;
        sprite = row.sprite;
        if (row.object == ObjectId::objEnemyMafiaParent && exists(ObjectId::objDeathRestartController))
            sprite = kMafiaRestartBody;
    }
    return sprite;
}

void enemy_knock_down(GMLInstance* self, double object, double direction)
{
    if (self == nullptr || self->queuedForDestroy) return;
    set_global(GlobalSlot::screen_shake, kKnockDownShake);
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    const double bodyId = create(x, y, ObjectId::objEnemyDowned);
    set(self, VariableId::spawned, bodyId);
    if (GMLInstance* body = instance_of(bodyId)) {
        if (const double sprite = knocked_down_body_sprite(object); sprite > 0)
            set(body, Builtin::sprite_index, sprite);
        set(body, Builtin::direction, direction);
        set(body, Builtin::speed, 2.0 + gml::random_real(2.0));
        qwv2::enemy_writes::set_friction(body, kKnockDownFriction);
        set(body, Builtin::image_angle, get(body, Builtin::direction) - 180.0);
        set(body, VariableId::origin_x, get(body, Builtin::x));
        set(body, VariableId::origin_y, get(body, Builtin::y));
        qwv2::kills::make_body_echo(self, x, y, get(body, Builtin::direction), get(body, Builtin::image_angle),
                                    get(body, Builtin::speed) * 0.5);
    }
    enemy_drop_weapon(self);
    gml::instance_destroy(self);
}

gml::GMLValue* enemy_knock_down(gml::GMLValue* result, GMLInstance* self, GMLInstance*, const gml::GMLValue* object,
                                const gml::GMLValue* direction)
{
    enemy_knock_down(self, gml::value_number(object), gml::value_number(direction));
    return gml::value_init_real(result, 0.0);
}
