// The dialogue content script, in six parts that dialogue_start runs in
// order: each part is a table of room blocks (DialogueTable.h) that fills
// the dialogue controller named by the caller's last_spawn with the pages
// of the current room's dialogue of that number, and leaves every other
// room and number alone. Parts 1 to 3 live here, parts 4 to 6 with the
// cutscenes (Software/Code/scenes/dialogue/DialogueContentLate.h).
#pragma once

#include <span>

#include "Software/Code/scenes/dialogue/DialogueTable.h"
#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// (caller, other, dialogue number), no result; other is not used.
gml::GMLValue* dialogue_content_part_1(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                       const gml::GMLValue* key);
gml::GMLValue* dialogue_content_part_2(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                       const gml::GMLValue* key);
// Rooms 115 and 338 choose their portrait by the caller's sprite and the
// playable character; rooms 91 and 325 keep the playable character's
// portrait in global.player_portrait before their tests.
gml::GMLValue* dialogue_content_part_3(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                       const gml::GMLValue* key);

namespace qwv2::dialogue {

// The parts' tables, in the order the parts test their blocks.
std::span<const DialogueBlock> first_part_table();
std::span<const DialogueBlock> second_part_table();
std::span<const DialogueBlock> third_part_table();

}  // namespace qwv2::dialogue
