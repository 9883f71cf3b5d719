// Parts 4 to 6 of the dialogue content script, tables like parts 1 to 3
// (Software/Code/scenes/dialogue/DialogueContent.h) for the later scenes.
#pragma once

#include <span>

#include "Software/Code/scenes/dialogue/DialogueTable.h"
#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// (caller, other, dialogue number), no result; other is not used.
// Rooms 15 and 20 set last_page to 0 before their tests; two entries of
// room 20 change the music (and one a sound and object 310's sprite).
gml::GMLValue* dialogue_content_part_4(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                       const gml::GMLValue* key);
// Room 266's dialogue 0 chooses its pages by the ending flags (global
// endings, elements 0 to 2).
gml::GMLValue* dialogue_content_part_5(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                       const gml::GMLValue* key);
// Rooms 298 and 299 hold two sets, chosen by global.dialogue_variant_flag
// (0: the first).
gml::GMLValue* dialogue_content_part_6(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                       const gml::GMLValue* key);

namespace qwv2::dialogue {

std::span<const DialogueBlock> fourth_part_table();
std::span<const DialogueBlock> fifth_part_table();
std::span<const DialogueBlock> sixth_part_table();

}  // namespace qwv2::dialogue
