// The level select (object 1333): the row of chapter cards, the headings and
// the scene panel it renders into its surface, and its keys, which open a
// chapter, switch the mode, answer the intro prompt and start a level.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objLevelSelect_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelSelect_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelSelect_Draw(gml::GMLInstance* self, gml::GMLInstance* other);

void objLevelSelect_KeyEnter(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelSelect_KeyEscape(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelSelect_KeySpace(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelSelect_KeyLeft(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelSelect_KeyRight(gml::GMLInstance* self, gml::GMLInstance* other);
// The A and D keys act as Left and Right (the left press as Enter is the
// menus' shared menu_click_as_enter).
void menu_forward_a_left(gml::GMLInstance* self, gml::GMLInstance* other);
void menu_forward_d_right(gml::GMLInstance* self, gml::GMLInstance* other);

// A cleared surface of the room's size.
double level_select_new_surface();
