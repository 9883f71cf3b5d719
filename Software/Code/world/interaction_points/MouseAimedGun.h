// The scene objects that follow the mouse: the mouse-aimed gun
// (objMouseAimedGun, 325) fires one shot a step toward the pointer while the
// attack action is held, each shot spread by up to a degree and linked to
// the one before it while that one lives; the click burst (objClickBurst,
// 2263) throws eight pieces around the pointer at every left click. A shot
// the instance pool has no room for is written nothing and leaves the
// previous link in place.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void mouse_aimed_gun_create(gml::GMLInstance* self, gml::GMLInstance* other);
void mouse_aimed_gun_held(gml::GMLInstance* self, gml::GMLInstance* other);
void click_burst_press(gml::GMLInstance* self, gml::GMLInstance* other);
