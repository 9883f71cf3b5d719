// The playable character's finishing animation on the host of the host
// conversation scene (objScriptedKillIntro, object 949). The host
// conversation scene makes it where the host stood when the playable
// character touches the host. It plays its frames 0 to 10 at 0.15 a step,
// sound 77 once as the frame reaches 7 (`sound_done`), then leaves the
// host's corpse (sprite 1614, facing 90) and a new playable character 16
// pixels below (`last_created` holds the one made last), and destroys
// itself.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objScriptedKillIntro_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objScriptedKillIntro_Step(gml::GMLInstance* self, gml::GMLInstance* other);
