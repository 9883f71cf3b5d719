// The prop that flashes once (830): when its frame has reached 2 and the
// first player character is above a line 29 pixels below it, its flash goes
// on for good; its draw, the shared shadowed draw, then lays frame 3 of its
// sprite over itself at a random alpha below a strength that falls by 0.1
// each draw, so the flash flickers out after about ten frames.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void flash_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
void flash_prop_step(gml::GMLInstance* self, gml::GMLInstance* other);
void flash_prop_draw(gml::GMLInstance* self, gml::GMLInstance* other);
