// Two executions of their own pattern. objExecutionBurstStrike (2264),
// played by the runtime at 0.15, bursts into eight effect pieces 17 px
// ahead at frame 4 and at its animation end leaves an animated corpse of
// sprite 3925 that does not bleed. objExecutionPressBlows (1545) rests
// until a left press starts a blow (frames stepped 0.25 to 8); each blow
// strikes as its frame passes 5, the second and third laying two decals,
// the third also bleeding; the victim's body follows a target raised by
// each press (9, 18, 25); after the third blow a pool 20 px ahead and the
// corpse at frame 25.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objExecutionBurstStrike_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objExecutionBurstStrike_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objExecutionBurstStrike_AnimationEnd(gml::GMLInstance* self, gml::GMLInstance* other);

void objExecutionPressBlows_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objExecutionPressBlows_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objExecutionPressBlows_GlobalLeftPress(gml::GMLInstance* self, gml::GMLInstance* other);
