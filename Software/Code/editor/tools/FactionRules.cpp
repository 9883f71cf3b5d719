/*
 * Turns a character into six faction flags, and clears placed enemy markers by the sprite they
 * show. The two steps share no data: the first writes the dialog's own faction_allowed, the second
 * reads the global faction_enabled. The global flags must therefore already hold the new choice
 * when the removal runs.
 */
#include "Software/Code/editor/tools/FactionRules.h"

#include <cstdint>
#include <initializer_list>
#include <span>

#include "Software/Code/editor/tools/LevelModel.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

// The firearm and melee figures of each faction's enemies, by faction; the
// heavy enemies and the dogs belong to no faction's set and always stay.
constexpr int32_t kMafiaSprites[] = {66, 67, 68, 69, 70, 73, 74, 75, 1500};
constexpr int32_t kGangSprites[] = {201, 202, 203, 204, 205, 206, 208};
constexpr int32_t kCartelSprites[] = {2288, 2289, 2290, 2291, 2292, 2293, 2294};
constexpr int32_t kPoliceSprites[] = {1551, 1553, 1558};
constexpr int32_t kTrooperSprites[] = {1117, 1118};
constexpr int32_t kGuardSprites[] = {2679, 2680, 2681};
// Indexed by faction number without a bounds check, so it needs kFactionCount entries in the same
// order as the enemy palette.
constexpr std::span<const int32_t> kFactionSprites[] = {kMafiaSprites,  kGangSprites,    kCartelSprites,
                                                        kPoliceSprites, kTrooperSprites, kGuardSprites};

void remove_faction_enemies(std::span<const int32_t> sprites)
{
    with_object(ObjectId::objEditorEnemyMarker, [sprites](GMLInstance* enemy) {
        const double sprite = get(enemy, Builtin::sprite_index);
        for (int32_t s : sprites)
            if (sprite == s) {
                gml::instance_destroy(enemy);
                // Leaves only the lambda, so the walk goes on to the next marker; it also stops
                // the sprite search once this one is destroyed.
                return;
            }
    });
}

}  // namespace

void level_settings_factions_for_character(GMLInstance* self, double character)
{
    GMLValue* allowed = slot(self, VariableId::faction_allowed);
    for (int faction = 0; faction < qwv2::editor::kFactionCount; ++faction)
        gml::value_set_real(gml::value_element(allowed, static_cast<uint32_t>(faction)),
                            qwv2::editor::character_allows_faction(character, faction) ? 1 : 0);
    set(self, VariableId::i, qwv2::editor::kFactionCount);
}

void level_settings_remove_disallowed_enemies(GMLInstance*)
{
    GMLValue* enabled = global(GlobalSlot::faction_enabled);
    for (int faction = 0; faction < qwv2::editor::kFactionCount; ++faction) {
        const GMLValue* flag = gml::value_element_get(enabled, static_cast<uint32_t>(faction));
        // Only a numeric 0 removes enemies. A flag that holds no number leaves them in place,
        // whereas the palette's faction_allowed treats such a flag as not allowed.
        if (gml::value_tag(flag) == gml::ValueTag::Real && gml::value_number(flag) == 0)
            remove_faction_enemies(kFactionSprites[faction]);
    }
}
