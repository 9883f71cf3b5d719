// The ember spark (objEmberSpark, object 775) that mouse-gun shots and the
// sparking enemies throw out: it steps through its own frames by hand, an
// eighth of a frame a step, and its frame is its clock: orange to red over
// frames 0 to 3, then red flickering down to black until frame 7, when it
// goes. Its own draw is empty; the shot glow layer draws it.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void ember_spark_create(gml::GMLInstance* self, gml::GMLInstance* other);
void ember_spark_step(gml::GMLInstance* self, gml::GMLInstance* other);
