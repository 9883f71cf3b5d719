// The film-style intro (objFilmIntro): two caption cards and then the
// two-word title over a night scene drawn in code, with a text layer that
// leaves fading trails; when the title has left, the next room. The skip
// action goes to the next room at any moment.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void film_intro_create(gml::GMLInstance* self, gml::GMLInstance* other);
// Draws the text layer into its surface and runs the caption, title and
// leaving phases.
void film_intro_step(gml::GMLInstance* self, gml::GMLInstance* other);
// The scene, the text layer composited twice, the shake, grain and vignette.
void film_intro_draw(gml::GMLInstance* self, gml::GMLInstance* other);
// The next caption card, then the title.
void film_intro_alarm0(gml::GMLInstance* self, gml::GMLInstance* other);
