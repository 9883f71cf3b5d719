// The achievement list (object 2244): the 29 achievements nine rows at a
// time, each with its icon, title, description and unlock mark, over an
// animated backdrop. Up and Down scroll a row per press and, after 30 ticks
// of holding, a row per tick; Esc hands back to a new options menu. The
// step renders the rows into render_surface and the backdrop picture into
// backdrop_surface every tick; the draw composes the screen.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objAchievementsMenu_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objAchievementsMenu_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objAchievementsMenu_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objAchievementsMenu_KeyEscape(gml::GMLInstance* self, gml::GMLInstance* other);
void objAchievementsMenu_KeyUp(gml::GMLInstance* self, gml::GMLInstance* other);
void objAchievementsMenu_KeyDown(gml::GMLInstance* self, gml::GMLInstance* other);
void objAchievementsMenu_HeldUp(gml::GMLInstance* self, gml::GMLInstance* other);
void objAchievementsMenu_HeldDown(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::achievements_menu {

// The step's two shares of the backdrop: the turning pieces it may send
// across this tick, and the picture it renders into backdrop_surface.
void spawn_pieces(gml::GMLInstance* self);
void render_backdrop(gml::GMLInstance* self);

}  // namespace qwv2::achievements_menu
