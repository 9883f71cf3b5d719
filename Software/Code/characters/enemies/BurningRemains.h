// What a trooper set on fire leaves. The burning trooper runs on, its
// direction drifting by a turn drawn now and then, sheds flames behind it,
// bounces off walls, and after 100 to 199 steps falls as one of three
// charred bodies. The burning body lies where it fell and sheds flames that
// drift up the screen while it burns; over its last 100 burning steps a
// scorch mark and the charred body fade in under the fire, which fades out
// over the last 10.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void burning_trooper_create(gml::GMLInstance* self, gml::GMLInstance* other);
void burning_trooper_step(gml::GMLInstance* self, gml::GMLInstance* other);
void burning_trooper_alarm(gml::GMLInstance* self, gml::GMLInstance* other);
void burning_trooper_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void burning_body_create(gml::GMLInstance* self, gml::GMLInstance* other);
void burning_body_step(gml::GMLInstance* self, gml::GMLInstance* other);
void burning_body_draw(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::burning {

// The fire drawn over a burning body: 3878 for the fat troopers' body
// sprite 3873, else 3875 to 3877 by the body variant 0 to 2, else none (-1).
double burning_body_fire_sprite(double sprite, double variant);

}  // namespace qwv2::burning
