// The plate beside the scene car (objCarBlastTrigger) that sets the car off
// when the player walks onto it: it writes 1 into the first car's
// `menuHover`, plays the explosion sound once and goes. With no car in the
// room it does nothing and stays.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void car_blast_trigger_touch(gml::GMLInstance* self, gml::GMLInstance* other);
