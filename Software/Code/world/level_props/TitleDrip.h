// The falling drip (object 20) that the level-name cards create and stamp
// into their smear surfaces: it falls under a wavering gravity for a random
// life, then slows by friction and goes once it stands still.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objTitleDrip_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objTitleDrip_Step(gml::GMLInstance* self, gml::GMLInstance* other);
