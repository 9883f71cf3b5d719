// The achievement list (object 2244): the 29 achievements nine rows at a
// time, each with its icon, title, description and unlock mark, over an
// animated backdrop. Up and Down scroll a row per press and, after 30 ticks
// of holding, a row per tick; Esc hands back to a new options menu. The
// step renders the rows into page_surface and the backdrop picture into
// backdrop_surface every tick; the draw composes the screen with the
// layers the options and controls menus share. Its fades and phase are the
// options menu's variables (intro_fade, intro_fade_late, intro_flash,
// closing, options_wobble_phase), so a menu that opens it sets them alike.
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
