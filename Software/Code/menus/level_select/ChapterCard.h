// The chapter cards of the level select: objChapterCard (1332, a chapter of
// four scenes stacked as entries) and objSingleSceneCard (1336, one scene).
// Both share one set of variables and one arithmetic: the chosen card slides
// out of the row, Enter tilts it, pushes it away, lays it flat and opens it
// onto the highlighted scene; Esc takes it back a stage; the level select's
// Enter launches it. Every animation advances in the draw, once a frame.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void chapter_card_create(gml::GMLInstance* self, gml::GMLInstance* other);
void chapter_card_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void chapter_card_enter(gml::GMLInstance* self, gml::GMLInstance* other);
void chapter_card_escape(gml::GMLInstance* self, gml::GMLInstance* other);
// Up and Down move the highlighted scene of a four-scene card.
void chapter_card_scene_up(gml::GMLInstance* self, gml::GMLInstance* other);
void chapter_card_scene_down(gml::GMLInstance* self, gml::GMLInstance* other);
