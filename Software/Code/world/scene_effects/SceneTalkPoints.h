// The scene figures that talk when the player comes to them. The side talk
// point (objSideTalkPoint, 2130), in room 291 and facing left, plays its
// lines one after another while the player touches its left side, holding
// the player turned toward it. The zone talker (objZoneTalker, 728) shows a
// marker beside itself until the player enters the 80 x 24 zone at the
// talk-unlocked prop, then opens its dialogue and, once that has closed,
// switches the prop on; it plays its talking sprites while any dialogue is
// open.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void scene_side_talk_create(gml::GMLInstance* self, gml::GMLInstance* other);
void scene_side_talk_step(gml::GMLInstance* self, gml::GMLInstance* other);

void zone_talker_step(gml::GMLInstance* self, gml::GMLInstance* other);
void zone_talker_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);
void zone_talker_draw(gml::GMLInstance* self, gml::GMLInstance* other);
