// objOneLineSceneDouble (object 2007): placed in a scene room where
// objPlayerGunDiscarder (1048) would stand. It waits 60 steps, talks in
// sprite 3443 through dialogue 0, rises and turns into
// objPlayerGunDiscarder (TalkingSceneDoubles). Its draw is the runtime's
// default draw.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// state 0, image_speed 0.1, countdown 60.
void objOneLineSceneDouble_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// State 0 (the wait, then the talking pose and dialogue 0), then the rise.
void objOneLineSceneDouble_Step(gml::GMLInstance* self, gml::GMLInstance* other);
