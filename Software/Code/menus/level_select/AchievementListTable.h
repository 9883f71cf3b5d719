// The 29 achievements' titles and one-line descriptions, the one table
// behind the achievement list and the notice of a newly held achievement.
// The texts are fixed English strings; two descriptions carry a live
// count of pictures found and weapons used.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2 {

constexpr int kAchievementCount = 29;

}  // namespace qwv2

// The title of achievement n as the notice shows it: a "#" breaks it onto
// a second line. "" outside 0 to 28.
const char* achievement_title(int n);

// Fills the caller's achievement_titles and achievement_descriptions [0..28]
// (the titles on one line), weapons_used_count (how many of weapons_used
// [0..32] equal 1) and collectibles_found_count (how many of
// collectibles_found [0..9] equal 1). Rows 4, 23 and 24 read "???" until
// their achievement is held; rows 13 and 14 end with their count over 10
// and over 33.
void achievement_list_fill(gml::GMLInstance* self, gml::GMLInstance* other);
