// The level select's row of chapter cards and the texts it shows about each
// level, built on the level select instance (self) for the current hard_mode.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::chapters {

// The chapter a card stands for: 0 the first card (level 0), 1 to 6 the acts
// (levels 4a-3 to 4a), 7 the feature card (level 25), 8 the bonus card (26).
constexpr int kFeatureChapter = 7;
constexpr int kBonusChapter = 8;
constexpr int kLevelCount = 27;
// The distance between two cards of the row.
constexpr double kCardSpacing = 120;

// The title of a chapter (0 to 8); "" for any other number.
const char* chapter_title(int chapter);

// The level of a chapter's scene.
int level_of(int chapter, int scene);

}  // namespace qwv2::chapters

// Destroys the cards and makes the row again for the current hard_mode: the
// first card, each open act, the feature and bonus cards when open, each at
// the next free row (a locked act leaves no hole); keeps selected_chapter on
// the row, asking for a title switch when the card under it changed kind;
// writes the chapter, scene and track texts of every row, the level stats and
// the grades.
void level_select_build_cards(gml::GMLInstance* self, gml::GMLInstance* other);

// The grade letter of a level's best score of the current mode against its
// target ("S" without a target, "-" for no score); leaves the ratio in
// self's grade_ratio.
gml::GMLValue* level_grade_letter(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                  const gml::GMLValue* level);

// Stores the level icon frame of each level in self's level_icon_frame.
void level_icon_frames_fill(gml::GMLInstance* self, gml::GMLInstance* other);
