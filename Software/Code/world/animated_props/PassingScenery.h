// The scenery that passes a sideways-moving scene (objPassingScenery,
// object 1062). Each step it moves along x by the scroll of the room's
// first background layer, the speed the scene's player character drives
// (18 to 24 pixels a step to the left in the drive scene); more than 32
// pixels past the left edge it comes back room_width + 64 further right,
// within 3 pixels of its first height, with a new angle, sway phase and
// scale, mirrored vertically half the time. It is drawn swaying 2 degrees
// each way and breathing 0.025 in scale, over a shadow 3 pixels down and
// right.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void passing_scenery_create(gml::GMLInstance* self, gml::GMLInstance* other);
void passing_scenery_step(gml::GMLInstance* self, gml::GMLInstance* other);
void passing_scenery_draw(gml::GMLInstance* self, gml::GMLInstance* other);
