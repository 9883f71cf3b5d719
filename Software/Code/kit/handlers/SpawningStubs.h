// The two objects whose only code is a create that brings another object in
// at their own position: objEffectSwapStub (object 6) hands its place to
// the screen effect 974 and removes itself; objFollowerAnchor (object 1025)
// stays, creates a follower (object 1027) and makes itself its target.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objEffectSwapStub_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objFollowerAnchor_Create(gml::GMLInstance* self, gml::GMLInstance* other);
