// The executions that strike two or three times at fixed frames, rows of
// one table: objExecutionDoubleStrike (912), objExecutionCuedDoubleStrike
// (911, with its sound cue past frame 6), objExecutionQuickDoubleStrike
// (190) step their own frames and end at their end frame;
// objExecutionTripleStrike (1365) is played by the runtime, throws a loose
// object off at its third strike and ends at its animation end. Strike k
// runs only after strike k - 1, so frames already past several strike
// frames strike them all in one step, in order.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// 911: image_speed 0, strike_done 0, sound_played 0, draw_overlay 0,
// normal_yscale 1.
void objExecutionCuedDoubleStrike_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void multi_strike_step(gml::GMLInstance* self, gml::GMLInstance* other);
void objExecutionTripleStrike_AnimationEnd(gml::GMLInstance* self, gml::GMLInstance* other);
