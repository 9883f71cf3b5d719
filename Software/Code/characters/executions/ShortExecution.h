// objShortExecution (1344): one short finishing move. It plays frames 0 to
// 4 of its sprite by hand (0.2 a step), sounds 103 and 17 on the first step
// past frame 2, and on the step after frame 4 leaves the victim's corpse at
// frame 5, brings the character back and is gone. Its create is also
// objExecutionSpray's (191).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// image_speed 0, blow_landed 0, finisher_flag 0, body_flip 1, kill_count 0.
void objShortExecution_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objShortExecution_Step(gml::GMLInstance* self, gml::GMLInstance* other);
