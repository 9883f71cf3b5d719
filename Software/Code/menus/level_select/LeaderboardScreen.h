// The leaderboard screen (objLeaderboardScreen): one level's board, ten
// entries at a time, over the level select's backdrop. Ctrl cycles the
// scope (around the player, the global top, friends), Alt switches score
// and time, Left and Right step to the previous or next open level, Up and
// Down page, Escape returns to a new level select with the chapter of the
// level it was opened for. Every change asks the leaderboard service once;
// the step takes the answer and paints the list. Its input filter answers
// the arrows, Escape, Space, Alt and Ctrl from their actions.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objLeaderboardScreen_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objLeaderboardScreen_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objLeaderboardScreen_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objLeaderboardScreen_KeyControl(gml::GMLInstance* self, gml::GMLInstance* other);
void objLeaderboardScreen_KeyAlt(gml::GMLInstance* self, gml::GMLInstance* other);
void objLeaderboardScreen_KeyEscape(gml::GMLInstance* self, gml::GMLInstance* other);
void objLeaderboardScreen_KeyLeft(gml::GMLInstance* self, gml::GMLInstance* other);
void objLeaderboardScreen_KeyRight(gml::GMLInstance* self, gml::GMLInstance* other);
void objLeaderboardScreen_KeyUp(gml::GMLInstance* self, gml::GMLInstance* other);
void objLeaderboardScreen_KeyDown(gml::GMLInstance* self, gml::GMLInstance* other);
// The level select's global right press: the leaderboard screen of the
// highlighted scene of the open chapter replaces the level select.
void objLevelSelect_RightPress(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::level_select {

// Asks the service for a page of a board: level, 0 score or 1 time, scope
// (0 around the player, 1 top, 2 friends), range start; the mode in force.
void leaderboard_ask(gml::GMLInstance* self, double level, double metric, double scope, double start);
// The step's headings, board label and control hints, into the list's
// surface.
void leaderboard_paint_headings(gml::GMLInstance* self);

}  // namespace qwv2::level_select
