// objScriptedKillAnimation (2101): a scene room's short kill. It plays its
// sprite by hand (0.25 a step) to frame 13; then the killer stays as the
// scene actor objKillSceneActor 7 pixels behind it (already firing, not
// waiting for the player), the victim is thrown forward as an objDeadBody
// 12 pixels ahead, three sounds play, hit particles spray at the victim
// and the animation is gone. Its create is the static props' (image_speed
// 0); it draws by default.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objScriptedKillAnimation_Step(gml::GMLInstance* self, gml::GMLInstance* other);
