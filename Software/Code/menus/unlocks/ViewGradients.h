// The two view gradient overlays. objFlashBackdrop (object 1284), the
// backdrop of rmFlashBackdrop: a rectangle 60 pixels larger than the view on
// every side whose top edge flickers in purples and reds with the strength
// of global.backdrop_flash (1 after a kill, 0.02 less per drawn frame) and
// whose bottom edge is black. objSceneShadeGradient (object 1568): darkens
// the view from its untouched left edge to its right edge, whose colour
// (its tint, the portrait colour its scene's controller sets) is taken away
// from the picture.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// angle = 0 and global.backdrop_flash = 0.
void objFlashBackdrop_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// Moves angle by 0.25, picks the two tints, draws the rectangle, then
// lessens the flash while it is above 0.
void objFlashBackdrop_Draw(gml::GMLInstance* self, gml::GMLInstance* other);

// In view-sized screen coordinates, darkening blend: black at the left,
// the tint at the right; then the view's projection again.
void objSceneShadeGradient_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
