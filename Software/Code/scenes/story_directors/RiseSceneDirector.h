// The rise scene director (objRiseSceneDirector, object 1641): at its
// create it poses the player facing left without control (sprite 2805) and
// centres the camera on itself; after 30 steps it runs dialogue 0, then
// plays the player's pose together with the two twin props up to frame 19
// and hands control back with the player's ordinary sprite (2358).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objRiseSceneDirector_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objRiseSceneDirector_Step(gml::GMLInstance* self, gml::GMLInstance* other);
