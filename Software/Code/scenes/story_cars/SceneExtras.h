// The extras of the story-scene rooms, who take no part in the action: the
// still extras (fifteen objects, one table) frozen on a frame picked at
// random at their create (their table is StoryCarsSharedUsers.cpp), round(random(frame count)) (the count itself
// wraps to frame 0 when drawn); the glowing sprite (objSceneGlowSprite,
// object 1436), drawn without a shadow under a soft additive glow of
// radius 64; and the idle extra (objSceneIdleExtra, object 1637), which at
// the end of a loop pauses its animation for 30 to 129 steps half the time.
// The creates at 0.1 and 0.15 and alarm 0 are the props' shared handlers.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void still_extra_create(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneGlowSprite_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneIdleExtra_AnimationEnd(gml::GMLInstance* self, gml::GMLInstance* other);
