// The executions whose strike also throws down gore pieces 20 px ahead:
// objExecutionGoreStrike (792) and objExecutionGoreStrikeFast (1363),
// played by the runtime, strike once at frames 8 and 7 and end at their
// animation end; objExecutionPressGoreSwings (188) raises itself to its
// ready frame 2, swings on each left press, strikes at frame 5 of a swing
// (gore only at the third strike) and ends when the body reaches frame 11.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void gore_strike_step(gml::GMLInstance* self, gml::GMLInstance* other);
void objExecutionGoreStrike_AnimationEnd(gml::GMLInstance* self, gml::GMLInstance* other);

void objExecutionPressGoreSwings_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objExecutionPressGoreSwings_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objExecutionPressGoreSwings_GlobalLeftPress(gml::GMLInstance* self, gml::GMLInstance* other);
