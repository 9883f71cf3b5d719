/*
 * Picks the enemies closest to a point and starts them on a path there. A first pass over the
 * enemy family stores each candidate's distance on the enemy and in a shared list; the list is
 * sorted, and a second pass sends those whose stored distance equals one of the first three
 * entries. Both passes must skip the same enemies, or the ranks would not fit the candidates.
 */
#include "Software/Code/characters/enemy_scripts/AlertToPoint.h"

#include <cstdint>

#include "Software/Code/kit/paths/GridPaths.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/ListBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr double kPointAlertReach = 210.0;
constexpr int32_t kPointAlertRanks = 3;
constexpr double kPointAlertSkippedSprite = 207.0;

// The post and idle kinds, which stay where they are.
constexpr ObjectId kPointAlertSkipped[] = {
    ObjectId::objGangGunStatic,      ObjectId::objGuardGunStatic,   ObjectId::objCartelGunStatic,
    ObjectId::objGangGunIdleCarrier, ObjectId::objGangMeleeIdle,    ObjectId::objGangMeleeIdlePausing,
    ObjectId::objGangGunIdleSmoker,  ObjectId::objTrooperGunStatic, ObjectId::objTrooperGunIdleSmoker,
    ObjectId::objTrooperGunIdle,     ObjectId::objMafiaGunStatic,   ObjectId::objMafiaGunIdle,
};

// Compares the exact object index, so children of the listed kinds are not skipped by the list.
bool point_alert_skipped(GMLInstance* enemy)
{
    const double object = get(enemy, Builtin::object_index);
    for (ObjectId kind : kPointAlertSkipped)
        if (object == qwv2::catalogue::ToIndex(kind)) return true;
    return get(enemy, Builtin::sprite_index) == kPointAlertSkippedSprite;
}

}  // namespace

void alert_enemies_to_point(GMLInstance*, double x, double y)
{
    GMLValue* list = global(GlobalSlot::enemy_distances);
    Value made, ignored;
    gml::ds_list_create(made.out());
    // The global slot holds the new list's id, and the list calls below reach the list through it.
    gml::value_set(list, made.get());
    with_object(ObjectId::objEnemyParent, [&](GMLInstance* enemy) {
        if (point_alert_skipped(enemy)) return;
        set(enemy, VariableId::target_distance,
            gml::point_distance(get(enemy, Builtin::x), get(enemy, Builtin::y), x, y));
        // The stored variable itself is added, so the equality test in the second pass compares
        // identical numbers.
        gml::ds_list_add(ignored.out(), list, slot(enemy, VariableId::target_distance));
    });
    Value ascending(1.0);
    gml::ds_list_sort(ignored.out(), list, ascending.get());
    // Fewer candidates than ranks leave the missing ranks empty.
    Value size;
    gml::ds_list_size(size.out(), list);
    // With two candidates only ranks 0 and 1 are read; with none the second pass sends nobody.
    const int32_t ranks = size.Number() < kPointAlertRanks ? static_cast<int32_t>(size.Number()) : kPointAlertRanks;
    with_object(ObjectId::objEnemyParent, [&](GMLInstance* enemy) {
        if (point_alert_skipped(enemy)) return;
        for (int32_t rank = 0; rank < ranks; ++rank) {
            Value index(rank), ranked;
            gml::ds_list_find_value(ranked.out(), list, index.get());
            const double distance = get(enemy, VariableId::target_distance);
            // Distances 50, 80, 120, 120 give ranks 50, 80 and 120, so both enemies at 120 go and
            // four are sent. Exactly 210 is too far.
            if (ranked.Number() == distance && distance < kPointAlertReach &&
                get(enemy, VariableId::alert_state) == 0.0)
                grid_path_start_default(enemy, get(enemy, VariableId::own_path), x, y);
        }
    });
    // The list is made anew on each call and must be freed here.
    gml::ds_list_destroy(ignored.out(), list);
}
