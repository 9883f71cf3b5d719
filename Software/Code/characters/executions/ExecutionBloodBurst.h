// objExecutionBloodBurst (791): at frame 4 of its animation (0.15 a step)
// one burst: sounds 17 and 13, a shake, 4 or more blood spurts and three
// hit decals 17 pixels ahead; the victim layer then plays from frame 1 to
// 3 (0.25 a step), and once it shows frame 3 the corpse stays at that
// frame, the character comes back and the execution is gone.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objExecutionBloodBurst_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objExecutionBloodBurst_Step(gml::GMLInstance* self, gml::GMLInstance* other);
