// The figures of the options and controls menus' backdrop. None draws
// itself: the menus paint them into their backdrop surface (the scenery and
// the flyers) or over their gradient (the drifters).
//
// The parallax layers (objects 2215-2217) and the second flyer (2219) are
// the drift pieces of world/backdrops, the first flyer (2218) the moving prop
// of world/animated_props.
// objOptionsDrifter (object 2220): a silhouette drifting right at 0.5 to
// 0.7, a random frame among 0-2, scales 0.9-1.1 each mirrored at even
// chance; it ends once past the right edge by half its width.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objOptionsDrifter_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objOptionsDrifter_Step(gml::GMLInstance* self, gml::GMLInstance* other);
