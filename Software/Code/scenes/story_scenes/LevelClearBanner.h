// The level-clear banner (objLevelClearBanner), made by the level's clear
// check when the room's goal is met. Its create closes the level's books
// (the scene and, outside rooms 115 and 338, the level time kept for the
// results; the level timer stopped), sets level_cleared so the way out
// opens, plays the clear sound and switches the music to "Screenglow.mp3".
// Its step draws the words "LEVEL CLEAR" into its own surface: the letters
// pop in one after another, each a stack of flickering layers whose depth
// ripples along the word; after about a second and a half the stacks
// collapse, the letters vanish from the left and the banner frees its
// surface and goes. The HUD puts the surface on the screen.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objLevelClearBanner_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelClearBanner_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelClearBanner_RoomEnd(gml::GMLInstance* self, gml::GMLInstance* other);
