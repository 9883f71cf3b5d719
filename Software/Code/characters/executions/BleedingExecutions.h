// The executions whose victim bleeds through the whole animation instead of
// one strike: objExecutionSlowBleed (1063, sprite 1765) and
// objExecutionSlowBleedSideways (1057, sprites 1748 and 1749) step 0.15 a
// frame and throw spurts, particles, gore and red flashes by 1-in-N chances
// (back toward the executor, or to a side drawn afresh per piece), burst six
// spurts past frame 13 (not for 1749) and at their end frame lay three
// decals and leave the corpse. objExecutionBodyThrow (1303, made by one
// character's own step) bleeds to one side until frame 12, cuts its sound,
// throws the body off as a sliding corpse at frame 18.6 and hands back at
// 24; its draw flips by normal_yscale.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void slow_bleed_step(gml::GMLInstance* self, gml::GMLInstance* other);

void objExecutionBodyThrow_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objExecutionBodyThrow_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objExecutionBodyThrow_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
