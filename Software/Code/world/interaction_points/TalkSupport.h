// What the talk points of this folder share: the dialogue start, the test
// for a running dialogue and the shadow-and-body draw.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::interaction {

// dialogue_start(key), run by the point; nothing while one runs.
void start_dialogue(gml::GMLInstance* self, gml::GMLInstance* other, double key);
// A dialogue controller exists.
bool dialogue_running();

// A black copy at alpha 0.5 one pixel right and down, then the body.
void draw_shadow_and_body(gml::GMLInstance* self);

}  // namespace qwv2::interaction
