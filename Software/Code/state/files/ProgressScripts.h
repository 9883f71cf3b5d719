// The game scripts that load and save the progress files: scores and best
// times, level unlocks, achievement marks and flags, character unlocks and
// the level reward, the ending, the censorship setting and the player's
// confirmed choice. Each runs as a script of the calling instance (self),
// which keeps the file handle in its `save_file` and the counter in its
// `loop_index`.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

using gml::GMLInstance;
using gml::GMLValue;

GMLValue* highscores_load(GMLValue* result, GMLInstance* self, GMLInstance* other);
GMLValue* besttimes_load(GMLValue* result, GMLInstance* self, GMLInstance* other);
GMLValue* highscores_save(GMLValue* result, GMLInstance* self, GMLInstance* other);
GMLValue* besttimes_save(GMLValue* result, GMLInstance* self, GMLInstance* other);

GMLValue* level_unlocks_load(GMLValue* result, GMLInstance* self, GMLInstance* other);
GMLValue* level_unlocks_save(GMLValue* result, GMLInstance* self, GMLInstance* other);

GMLValue* achievements_load_all(GMLValue* result, GMLInstance* self, GMLInstance* other);
GMLValue* achievement9_load(GMLValue* result, GMLInstance* self, GMLInstance* other);
GMLValue* achievement10_load(GMLValue* result, GMLInstance* self, GMLInstance* other);
GMLValue* achievement11_load(GMLValue* result, GMLInstance* self, GMLInstance* other);
GMLValue* achievement12_load(GMLValue* result, GMLInstance* self, GMLInstance* other);
GMLValue* achievement13_load(GMLValue* result, GMLInstance* self, GMLInstance* other);
GMLValue* achievement14_load(GMLValue* result, GMLInstance* self, GMLInstance* other);
GMLValue* achievement_stats_load(GMLValue* result, GMLInstance* self, GMLInstance* other);
GMLValue* achievement_stats_save(GMLValue* result, GMLInstance* self, GMLInstance* other);

GMLValue* character_unlocks_load(GMLValue* result, GMLInstance* self, GMLInstance* other);
GMLValue* character_unlocks_save(GMLValue* result, GMLInstance* self, GMLInstance* other);
// The level's unlock grant (`level_unlock_grant`, `unlock_check`), run by the
// results screen: at most one item of the finished level, its announcement in
// global unlock_screen and the item in unlocked_item; the unlock files are
// rewritten in every case.
GMLValue* results_unlock_award(GMLValue* result, GMLInstance* self, GMLInstance* other);
GMLValue* ending_load(GMLValue* result, GMLInstance* self, GMLInstance* other);

// 1 when "\censorship" existed (and was read), else 0.
GMLValue* censorship_load(GMLValue* result, GMLInstance* self, GMLInstance* other);
GMLValue* censorship_save(GMLValue* result, GMLInstance* self, GMLInstance* other);
// The choice stored in "\player": its number truncated when it is 0 to 4
// (the widest choice screen offers five options), else 0.
GMLValue* player_file_load(GMLValue* result, GMLInstance* self, GMLInstance* other);
GMLValue* player_file_save(GMLValue* result, GMLInstance* self, GMLInstance* other, const GMLValue* value);
// The number on the first line of "\player" as written, for a choice that
// is stored as an object (0 when the file is missing or holds no number).
double player_file_number(GMLInstance* self);
