// Every kind of enemy (every object below the enemy parent in the
// catalogue that is no parent itself) has each row it needs: where its
// create, step or draw is one of the shared kind handlers, the row that
// handler reads, and where a table has a row for it, the handler that reads
// it; with the shared create, the alarm 1 that starts its paused idle
// animation again and a drop row for each weapon its create may give it.
// The editor's enemy palette names kinds only. A forgotten row fails naming
// the kind and the row. It reads the whole game's registrations
// (game_subsystems), so it stands with the tests of the whole game, whose
// program links every game library anyway.
#include "Software/Code/base/GameEvents.h"
#include "Software/Code/base/GameObjects.h"
#include "Software/Code/characters/enemies/EnemyCreation.h"
#include "Software/Code/characters/enemies/EnemyDrawing.h"
#include "Software/Code/characters/enemies/EnemyStandardStep.h"
#include "Software/Code/characters/enemies/KindRowLookup.h"
#include "Software/Code/kit/characters/EnemyWeaponDrop.h"
#include "Software/Code/editor/tools/EnemyPalette.h"
#include "Software/Code/kit/handlers/AnimationSpeedHandlers.h"
#include "Software/Code/program/GameSubsystems.h"
#include "catalogue/Objects.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <vector>

namespace {

using qwv2::catalogue::ObjectId;
using qwv2::catalogue::ToIndex;

std::map<int32_t, int32_t> catalogue_parents()
{
    std::map<int32_t, int32_t> parents;
    for (const qwv2::catalogue::ObjectParent& entry : qwv2::catalogue::kObjectParents)
        parents[ToIndex(entry.object)] = ToIndex(entry.parent);
    return parents;
}

// The objects below the enemy parent that no object has as its parent.
std::vector<int32_t> enemy_kinds(const std::map<int32_t, int32_t>& parents)
{
    std::set<int32_t> parentsOfSome;
    for (const auto& [object, parent] : parents) parentsOfSome.insert(parent);
    std::vector<int32_t> kinds;
    for (const auto& [object, parent] : parents) {
        if (parentsOfSome.contains(object)) continue;
        for (int32_t up = parent, steps = 0; up >= 0 && steps < 32; ++steps) {
            if (up == ToIndex(ObjectId::objEnemyParent)) {
                kinds.push_back(object);
                break;
            }
            const auto next = parents.find(up);
            up = next == parents.end() ? -1 : next->second;
        }
    }
    return kinds;
}

using EventKey = std::tuple<int32_t, int32_t, int32_t>;
using EventHandlers = std::map<EventKey, gml::EventHandler>;

EventHandlers handlers_of(std::span<const gml::RegistrationList> lists)
{
    EventHandlers handlers;
    for (const gml::RegistrationList& list : lists)
        for (const gml::EventRegistration& entry : list.events)
            handlers[{entry.object, entry.type, entry.subtype}] = entry.handler;
    return handlers;
}

gml::EventHandler own(const EventHandlers& handlers, int32_t object, int32_t type, int32_t subtype)
{
    const auto found = handlers.find({object, type, subtype});
    return found == handlers.end() ? nullptr : found->second;
}

// Every missing row of the kinds, one line each: "<kind> (<index>): no <row>".
std::vector<std::string> missing_rows(std::span<const int32_t> kinds, const EventHandlers& handlers)
{
    std::vector<std::string> missing;
    for (int32_t kind : kinds) {
        const std::string name = std::string(qwv2::game_object_name(kind)) + " (" + std::to_string(kind) + "): no ";
        const auto want = [&](bool held, const std::string& row) {
            if (!held) missing.push_back(name + row);
        };
        const ObjectId id{kind};
        const gml::EventHandler create = own(handlers, kind, gml::kEventCreate, 0);
        const gml::EventHandler step = own(handlers, kind, gml::kEventStep, gml::kStepNormal);
        const gml::EventHandler draw = own(handlers, kind, gml::kEventDraw, 0);
        // A shared handler reads the kind's row; a row is read only through
        // its handler.
        if (create == enemy_create || qwv2::enemies::has_create_row(id)) {
            want(create == enemy_create, "create registered to enemy_create (EnemiesRegistrations.cpp)");
            want(qwv2::enemies::has_create_row(id), "create row (EnemyCreation.cpp)");
            want(own(handlers, kind, gml::kEventAlarm, 1) == start_anim_eighth_speed,
                 "alarm 1 that starts its idle animation (EnemiesRegistrations.cpp)");
            for (int32_t sprite : qwv2::enemies::create_weapon_choices(id))
                want(enemy_drop_has_row(sprite),
                     "drop row for sprite " + std::to_string(sprite) + " (EnemyWeaponDrop.cpp)");
        }
        if (draw == enemy_draw || qwv2::enemies::has_draw_row(id)) {
            want(draw == enemy_draw, "draw registered to enemy_draw (EnemiesRegistrations.cpp)");
            want(qwv2::enemies::has_draw_row(id), "draw row (EnemyDrawing.cpp)");
        }
        if (step == enemy_gun_step || qwv2::enemies::has_gun_step_row(id)) {
            want(step == enemy_gun_step, "step registered to enemy_gun_step (EnemiesRegistrations.cpp)");
            want(qwv2::enemies::has_gun_step_row(id), "gun step row (EnemyStandardStep.cpp)");
        }
        if (step == enemy_melee_step || qwv2::enemies::has_melee_step_row(id)) {
            want(step == enemy_melee_step, "step registered to enemy_melee_step (EnemiesRegistrations.cpp)");
            want(qwv2::enemies::has_melee_step_row(id), "melee step row (EnemyStandardStep.cpp)");
        }
    }
    return missing;
}

TEST(EnemyKindRows, EveryKindHasEveryRowItNeeds)
{
    const std::vector<int32_t> kinds = enemy_kinds(catalogue_parents());
    EXPECT_GT(kinds.size(), 50u);
    const qwv2::GameRegistrationLists lists(qwv2::game_subsystems());
    for (const std::string& line : missing_rows(kinds, handlers_of(lists.Lists()))) ADD_FAILURE() << line;
}

TEST(EnemyKindRows, ThePaletteNamesKindsOnly)
{
    const std::vector<int32_t> kinds = enemy_kinds(catalogue_parents());
    const std::set<int32_t> known(kinds.begin(), kinds.end());
    for (const qwv2::editor::FactionPalette& faction : qwv2::editor::enemy_palette())
        for (const qwv2::editor::EnemyCell& cell : faction.kinds)
            EXPECT_TRUE(known.contains(cell.object)) << faction.name << ": " << qwv2::game_object_name(cell.object)
                                                     << " (" << cell.object << ") is no enemy kind";
}

// An object given the shared create, step and draw handlers without their
// rows, and without the alarm 1, is named once for each row it lacks; a kind
// whose rows are there but whose create and step are not registered is
// named for those; a kind with none of the shared handlers and no rows
// lacks nothing.
void own_handler(gml::GMLInstance*, gml::GMLInstance*) {}

TEST(EnemyKindRows, AKindWithoutItsRowsIsNamedWithEach)
{
    const int32_t door = ToIndex(ObjectId::objSwingDoorA);
    const int32_t plain = ToIndex(ObjectId::objSwingDoorB);
    const int32_t patrol = ToIndex(ObjectId::objGangMeleePatrol);
    const gml::EventRegistration events[] = {
        {door, gml::kEventCreate, 0, enemy_create},
        {door, gml::kEventStep, gml::kStepNormal, enemy_gun_step},
        {door, gml::kEventDraw, 0, enemy_draw},
        {plain, gml::kEventCreate, 0, own_handler},
        {plain, gml::kEventStep, gml::kStepNormal, own_handler},
        {patrol, gml::kEventDraw, 0, enemy_draw},
    };
    const gml::RegistrationList lists[] = {{"fixture", events, {}}};
    const int32_t kinds[] = {door, plain, patrol};
    const std::vector<std::string> missing = missing_rows(kinds, handlers_of(lists));
    const auto no = [](int32_t kind) {
        return std::string(qwv2::game_object_name(kind)) + " (" + std::to_string(kind) + "): no ";
    };
    const std::string name = no(door);
    EXPECT_EQ(missing, (std::vector<std::string>{
                           name + "create row (EnemyCreation.cpp)",
                           name + "alarm 1 that starts its idle animation (EnemiesRegistrations.cpp)",
                           name + "draw row (EnemyDrawing.cpp)",
                           name + "gun step row (EnemyStandardStep.cpp)",
                           no(patrol) + "create registered to enemy_create (EnemiesRegistrations.cpp)",
                           no(patrol) + "alarm 1 that starts its idle animation (EnemiesRegistrations.cpp)",
                           no(patrol) + "step registered to enemy_melee_step (EnemiesRegistrations.cpp)",
                       }));
}

}  // namespace
