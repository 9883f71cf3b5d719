// The plain draw that many props and scene figures share: the instance's own
// sprite at its frame and position, with its scales, angle, blend and alpha
// (what the runtime's default draw shows), as a draw event of its own.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void draw_self_handler(gml::GMLInstance* self, gml::GMLInstance* other);
