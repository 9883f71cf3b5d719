// The chase marker (objPlayerOverlayToggle, 2300): while enemies or
// knocked-down enemies remain, it plans a route over the level's motion
// grid toward the first player-side instance every 11th step (after a first
// wait of one), jumping onto it when it is more than 70 px away, and runs
// the route at 10 px a step; the enemies plan their chases toward it and
// light its glow. Its draw is an additive disc, red while lit and grey as
// it fades (a hundredth a drawn frame); Ctrl+G shows or hides it.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objPlayerOverlayToggle_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objPlayerOverlayToggle_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objPlayerOverlayToggle_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objPlayerOverlayToggle_KeyPressG(gml::GMLInstance* self, gml::GMLInstance* other);
