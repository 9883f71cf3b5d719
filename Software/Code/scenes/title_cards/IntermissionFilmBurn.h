// objIntermissionFilmBurn (object 1803): once the player comes within 64
// pixels of the room's left edge it is taken over and walked on to x 48;
// then the view is frozen and burnt to white (the shared film burn), two
// sounds mark the freeze and 180 steps later, and 700 steps after the
// freeze the intermission's act and scene texts, its track and rooms are
// written and the transition room is entered.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objIntermissionFilmBurn_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// A lost surface made again; the walk-off and capture, or the burn.
void objIntermissionFilmBurn_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// While burning: the frozen frame, glow, silhouette, grain and vignette.
void objIntermissionFilmBurn_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
// The second sound.
void objIntermissionFilmBurn_Alarm0(gml::GMLInstance* self, gml::GMLInstance* other);
// The next scene's globals, then the transition room.
void objIntermissionFilmBurn_Alarm1(gml::GMLInstance* self, gml::GMLInstance* other);
