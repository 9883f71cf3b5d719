// objFootstepSpawner (1281): a room object that makes every player
// character leave a footstep mark each time a foot comes down, at phases 4
// and 12 of the 15-long walk cycle, 11 px along the first character's legs
// and 5 px to alternate sides.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objFootstepSpawner_Step(gml::GMLInstance* self, gml::GMLInstance* other);
