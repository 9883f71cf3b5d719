// Small objects of the level floor: the placed floor piece (132) on a
// random one of its first two frames at a random angle; the dark mark
// (1116) that fades as it plays and goes with its animation; the spinning
// debris (1179) that flashes white while it flies and is painted into the
// floor by the decal controller once it has lain still 10 steps; and the marker (76) that leaves a
// maroon backdrop in its place.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void placed_floor_piece_create(gml::GMLInstance* self, gml::GMLInstance* other);
void dark_fading_mark_create(gml::GMLInstance* self, gml::GMLInstance* other);
void dark_fading_mark_step(gml::GMLInstance* self, gml::GMLInstance* other);
void spinning_debris_create(gml::GMLInstance* self, gml::GMLInstance* other);
void spinning_debris_step(gml::GMLInstance* self, gml::GMLInstance* other);
void spinning_debris_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void maroon_backdrop_spawner_create(gml::GMLInstance* self, gml::GMLInstance* other);
