// The small decorations that drift sideways out of the middle of the
// results screen (objResultsDrifter): the screen creates and moves them and
// draws them; each keeps one random frame and goes once it leaves the room.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objResultsDrifter_Create(gml::GMLInstance* self, gml::GMLInstance* other);
