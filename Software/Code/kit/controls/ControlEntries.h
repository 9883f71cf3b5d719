// The rebindable entries both controls screens list: how many inputs each
// takes (four for movement, one for the others), the prompt of each input
// while it is captured, and the rows (entry of each row; the look entry is
// left out while an XInput-class pad is attached, as its stick looks).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::controls {

// Self's `entry_part_count`, `prompt_text`[entry][part], `row_entry` and
// `row_count`.
void controls_entries_set(gml::GMLInstance* self);

}  // namespace qwv2::controls
