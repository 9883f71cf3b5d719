// The flying drop (object 48) that hit particles throw out when they come
// to rest: it starts on a random one of its first six frames, held, slows
// by a random friction of 0.5 to 1.5, stops short one step in ten and goes
// once it stands still, so the drops of a long fight never fill the
// instance pool. The floor decal controller paints every drop it finds into
// the floor first.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objFlyingDrop_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objFlyingDrop_Step(gml::GMLInstance* self, gml::GMLInstance* other);
