// The playable character's finishing animation on the host of the host
// conversation scene (objScriptedKillIntro, object 949; least form: its
// create and step). The host conversation scene makes it where the host
// stood when the playable character touches the host. It plays its 10
// frames at 0.15 a step with sound 77 at frame 7, then leaves the host's
// corpse (sprite 1614, facing 90) and a new playable character 16 pixels
// below, and destroys itself.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objScriptedKillIntro_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objScriptedKillIntro_Step(gml::GMLInstance* self, gml::GMLInstance* other);
