// The executions whose finisher the runtime plays at a fixed image_speed
// while their step watches the frame: objExecutionShot (873),
// objExecutionShotVolley (874), objExecutionEarlyStrike (2259) and
// objExecutionLateStrike (146), rows of one table. At the strike frame they
// strike once (sounds, screen shake, spurts and three decals 17 px ahead),
// the victim's body runs on two frames and the finish follows. The shots
// spend a round and send the nearest enemies toward the executor; the
// volley strikes again while rounds and strikes remain, and ends once its
// rounds are spent (never running on with a negative count).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// The volley's create: body_frame_end 0, body_frame 0, image_speed 0.25,
// strike_done 0, shots_fired 0.
void objExecutionShotVolley_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// The step of the four, chosen by the object.
void runtime_played_strike_step(gml::GMLInstance* self, gml::GMLInstance* other);
