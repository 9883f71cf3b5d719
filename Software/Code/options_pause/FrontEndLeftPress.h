// The global left-press handler that the front-end screens share: a click
// anywhere does what Enter does on that screen.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Performs the calling instance's key-press event of Enter (key 13).
void front_end_left_press(gml::GMLInstance* self, gml::GMLInstance* other);
