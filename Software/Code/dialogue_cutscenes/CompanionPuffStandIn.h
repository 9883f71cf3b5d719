// Least form of the puff alarm that the idle front spawner (1311) and the
// puffing companion (1321) share: a drifting puff 4 pixels ahead along
// image_angle, kept in created_id, sent that way at speed 0.25 and turned
// with the instance.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void companion_puff_alarm(gml::GMLInstance* self, gml::GMLInstance* other);
