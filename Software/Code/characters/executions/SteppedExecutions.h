// The executions of the Space-key victim (object 2221), chosen by the
// playable character in play, rows of one table: objExecutionSteppedThrowOff
// (2224, ends at frame 7: sound 85 at frame 2, then blood, a thrown loose
// object and hit particles at frame 5), objExecutionSteppedSpray (2223, ends
// at 11: three sounds, blood and particles at frame 5) and
// objExecutionSteppedBloodless (2222, ends at 11: sound 77 at frame 6). The
// step advances a quarter frame; at the end it brings the character back
// first, then leaves a corpse that does not bleed, at the executor's frame
// and direction. The draw shows body and executor at the executor's frame
// over a shadow of both.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void stepped_execution_step(gml::GMLInstance* self, gml::GMLInstance* other);
void objExecutionSteppedThrowOff_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objExecutionSteppedSpray_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objExecutionSteppedBloodless_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
