// The chapter card (objChapterTitleCard): "FIRST ACT" closing in from
// fanned teal echoes, then the chapter title built letter by letter as
// extruded, rocking stacks, rendered each step into a surface of twice the
// room size; the draw lays it over a gradient, a fan of rays, a rising sun,
// grain and a vignette. It runs as long as its room does.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objChapterTitleCard_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objChapterTitleCard_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objChapterTitleCard_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
