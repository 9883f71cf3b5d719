#include "Software/Code/enemy_scripts/EnemyGetUp.h"

#include "Software/Code/shared_scripts/paths/SightLines.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

struct GetUpRow {
    int32_t bodies[2];
    ObjectId enemy;
    double sprite;
};

constexpr GetUpRow kGetUps[] = {
    {{28}, ObjectId::objFleeingEnemy, 31},
    {{35}, ObjectId::objSoloMeleeB, 32},
    {{231}, ObjectId::objChaserEnemy, 230},
    {{296, 297}, ObjectId::objGangGunnerB, 207},
    {{2191}, ObjectId::objSpecialMeleeC, 2194},
    {{2889}, ObjectId::objSpecialMeleeD, 2596},
    {{1455, 1454}, ObjectId::objMafiaGunnerB, 1453},
    {{3220, 3264}, ObjectId::objMafiaGunnerB, 3218},
    {{2298, 2299}, ObjectId::objCartelGunnerB, 2295},
    {{1176}, ObjectId::objTrooperGunnerB, 1116},
    {{1555, 1556}, ObjectId::objPoliceGunnerB, 1550},
    {{2683, 2684}, ObjectId::objGuardGunnerB, 2682},
    {{3270}, ObjectId::objWaypointEnemy, 3272},
    {{3580, 3581}, ObjectId::objUnlistedFactionGunnerB, 3579},
};
// The mafia body of the first row stands up in the restart sprite while
// the restart controller is present.
constexpr double kMafiaRestartSprite = 3218;
constexpr int32_t kWaypointBody = 3270;

const GetUpRow* get_up_row(int32_t sprite)
{
    for (const GetUpRow& row : kGetUps)
        for (int32_t body : row.bodies)
            if (body != 0 && body == sprite) return &row;
    return nullptr;
}

// Makes the row's enemy; for the waypoint enemy the player character keeps
// its heading and gets its attack and aim back, which that enemy's create
// takes away.
GMLInstance* stand_up(GMLInstance* body, const GetUpRow& row)
{
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    const bool waypoint = row.bodies[0] == kWaypointBody;
    const double heading = player != nullptr ? get(player, VariableId::heading) : 0;
    const double id = create(get(body, Builtin::x), get(body, Builtin::y), row.enemy);
    set(body, VariableId::spawned, id);
    GMLInstance* enemy = instance_of(id);
    if (enemy == nullptr) return nullptr;
    double sprite = row.sprite;
    if (row.bodies[0] == 1455 && exists(ObjectId::objDeathRestartController)) sprite = kMafiaRestartSprite;
    set(enemy, Builtin::sprite_index, sprite);
    if (waypoint && player != nullptr && !player->queuedForDestroy) {
        set(player, VariableId::can_attack, 1.0);
        set(player, VariableId::can_aim, 1.0);
        set(player, VariableId::heading, heading);
    }
    return enemy;
}

}  // namespace

std::vector<int32_t> enemy_get_up_bodies()
{
    std::vector<int32_t> bodies;
    for (const GetUpRow& row : kGetUps)
        for (int32_t body : row.bodies)
            if (body != 0) bodies.push_back(body);
    return bodies;
}

void enemy_get_up(GMLInstance* self)
{
    if (self == nullptr) return;
    const GetUpRow* row = get_up_row(static_cast<int32_t>(get(self, Builtin::sprite_index)));
    // A body no row names makes no enemy, and the steps that set one up are
    // skipped rather than run on whatever the body last made.
    if (GMLInstance* enemy = row != nullptr ? stand_up(self, *row) : nullptr) {
        set(enemy, Builtin::direction, get(self, Builtin::image_angle));
        set(enemy, VariableId::got_up, 1.0);
        set(enemy, VariableId::origin_x, get(self, VariableId::origin_x));
        set(enemy, VariableId::origin_y, get(self, VariableId::origin_y));
        walls_make_solid();
        if (!place_free_at(enemy, get(enemy, Builtin::x), get(enemy, Builtin::y))) {
            set(enemy, Builtin::x, get(enemy, VariableId::origin_x));
            set(enemy, Builtin::y, get(enemy, VariableId::origin_y));
        }
        walls_make_passable();
    }
    gml::instance_destroy(self);
}

gml::GMLValue* enemy_get_up(gml::GMLValue* result, GMLInstance* self, GMLInstance*)
{
    enemy_get_up(self);
    return gml::value_init_real(result, 0.0);
}
