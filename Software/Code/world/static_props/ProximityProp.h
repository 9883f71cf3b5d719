// The prop with a proximity part (objProximityProp, 1587): at its create it
// places an interaction point (the sprite pickup, 1589) beside itself and a
// moving part (1588) on itself; each step the part opens while the player is
// within 64 pixels of a spot 39 pixels to the prop's left and closes when it
// is farther (its draw is scenes/story_scenes/StoryPropDraws.h). Without a player the part stays as it is.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void proximity_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
void proximity_prop_step(gml::GMLInstance* self, gml::GMLInstance* other);
