// objColourWash (1770): a warm glow over the whole view, added every draw
// as a vertical two-colour gradient (yellow, red and pink tones at the top,
// pink, red and purple at the bottom) whose colours drift and breathe with
// two slowly advancing phases.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objColourWash_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objColourWash_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
