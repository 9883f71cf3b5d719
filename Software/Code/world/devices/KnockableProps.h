// The knockable props (objects 793 to 797, one family: they differ only in
// their object records). Standing, a prop is knocked over by the player's
// melee strike facing it (sound 12, frame 1, pushed away from the player)
// and by bullets of either side (frame 2 for one or two, 3 for three or
// more, pushed along the last bullet's direction, kept in the global hit
// direction). Each knock is counted for achievement 4 in its rooms. A
// knocked prop is no longer solid, lies at depth 2 and reacts no more.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// image_speed 0, friction 0.1.
void knockable_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
void knockable_prop_step(gml::GMLInstance* self, gml::GMLInstance* other);
