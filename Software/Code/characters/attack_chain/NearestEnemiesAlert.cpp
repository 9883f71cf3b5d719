/*
 * Sends the enemies nearest to the player after a gunshot. A first pass stores each alertable
 * enemy's distance on the enemy and in a list, which is then sorted. A second pass starts a path
 * for those whose distance is among the lowest ranks, within reach, and who are not yet chasing.
 * The players are moved off nearby walls while a path is requested and put back afterwards. The
 * list lives for one call only.
 */
#include "Software/Code/characters/attack_chain/NearestEnemiesAlert.h"

#include "Software/Code/characters/attack_chain/EnemyAlertable.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/ListBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kAlertWallNudge = 9.0;
// The comparison is strict, so an enemy at exactly 210 pixels is not sent.
constexpr double kAlertReach = 210.0;
constexpr int kAlertRanks = 3;

// Pushes every player instance 9 pixels away from the solid instances it
// would meet 9 pixels to each side, keeping its place in saved_x, saved_y.
void alert_nudge_players()
{
    with_object(ObjectId::objPlayerParent, [](GMLInstance* player) {
        set(player, VariableId::saved_x, get(player, Builtin::x));
        set(player, VariableId::saved_y, get(player, Builtin::y));
        // Each test reads the position left by the one before. From x = 100 a wall on the right
        // gives 91, and the left test then looks at 82; if that is blocked too, the player returns
        // to 100.
        if (!place_free_at(player, get(player, Builtin::x) + kAlertWallNudge, get(player, Builtin::y)))
            set(player, Builtin::x, get(player, Builtin::x) - kAlertWallNudge);
        if (!place_free_at(player, get(player, Builtin::x) - kAlertWallNudge, get(player, Builtin::y)))
            set(player, Builtin::x, get(player, Builtin::x) + kAlertWallNudge);
        if (!place_free_at(player, get(player, Builtin::x), get(player, Builtin::y) + kAlertWallNudge))
            set(player, Builtin::y, get(player, Builtin::y) - kAlertWallNudge);
        if (!place_free_at(player, get(player, Builtin::x), get(player, Builtin::y) - kAlertWallNudge))
            set(player, Builtin::y, get(player, Builtin::y) + kAlertWallNudge);
    });
}

// Must follow each nudge before the next one, because a nudge overwrites saved_x and saved_y and a
// second in a row would lose the true place.
void alert_restore_players()
{
    with_object(ObjectId::objPlayerParent, [](GMLInstance* player) {
        set(player, Builtin::x, get(player, VariableId::saved_x));
        set(player, Builtin::y, get(player, VariableId::saved_y));
    });
}

}  // namespace

void alert_nearest_enemies(GMLInstance*, GMLInstance*)
{
    // Distances and path targets use this one player, although the nudge moves every player
    // instance.
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player == nullptr) return;
    GMLValue* list = global(GlobalSlot::enemy_distances);
    Value created, ignored;
    gml::ds_list_create(created.out());
    gml::value_set(list, created.get());
    with_object(ObjectId::objEnemyParent, [&](GMLInstance* enemy) {
        if (!enemy_is_alertable(enemy)) {
            set(enemy, VariableId::alert_exempt, 1.0);
            return;
        }
        set(enemy, VariableId::measured_distance,
            gml::point_distance(get(enemy, Builtin::x), get(enemy, Builtin::y), get(player, Builtin::x),
                                get(player, Builtin::y)));
        gml::ds_list_add(ignored.out(), list, slot(enemy, VariableId::measured_distance));
    });
    // Sorting upwards puts the nearest enemy at index 0, which the ranks below count from.
    Value ascending(1.0);
    gml::ds_list_sort(ignored.out(), list, ascending.get());
    with_object(ObjectId::objEnemyParent, [&](GMLInstance* enemy) {
        // The same test as in the first pass keeps out enemies whose measured_distance was not
        // refreshed in this call.
        if (!enemy_is_alertable(enemy)) {
            set(enemy, VariableId::alert_exempt, 1.0);
            return;
        }
        alert_nudge_players();
        for (int rank = 0; rank < kAlertRanks; ++rank) {
            Value index(rank), ranked;
            gml::ds_list_find_value(ranked.out(), list, index.get());
            const double distance = get(enemy, VariableId::measured_distance);
            // Ranks are matched by distance and not by enemy, so equal distances share their
            // ranks. With 50, 80, 120 and 150, the first three can be sent and 150 matches no
            // rank.
            if (ranked.Number() == distance && distance < kAlertReach && get(enemy, VariableId::chase_state) == 0.0)
                grid_path_start_default(enemy, get(enemy, VariableId::own_path), get(player, Builtin::x),
                                        get(player, Builtin::y));
        }
        alert_restore_players();
    });
    // Leaving the function between the list's creation and this line would leak the list.
    gml::ds_list_destroy(ignored.out(), list);
}

GMLValue* alert_nearest_enemies(GMLValue* result, GMLInstance* self, GMLInstance* other)
{
    alert_nearest_enemies(self, other);
    return gml::value_init_real(result, 0.0);
}
