// Two executions that strike once at a frame and end by themselves:
// objExecutionAnimEndStrike (1364), played by the runtime, strikes at frame
// 5 and leaves the corpse at its animation end; objExecutionBodyRelease
// (1070), made by the characters' own steps, steps 0.3 a frame, strikes at
// frame 10 (its decals jittered like its spurts), shows the released body
// (sprite 1769, frame 2) 9 px ahead and 5 px right from frame 15 on and
// leaves it there at frame 17.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objExecutionAnimEndStrike_Step(gml::GMLInstance* self, gml::GMLInstance* other);

void objExecutionBodyRelease_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objExecutionBodyRelease_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objExecutionBodyRelease_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
