// The spark burst prop 1759: 32 pixels long along x (angle 0 or 180) or y
// (90 or 270); from time to time it gives off a burst of drifting sparks
// (objSparkFlash) along its length and streaks (objBlueSparkStreak) that fly
// away from its origin. Its draw is the decor's deep-shadow draw.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Idle; the first burst after 100 to 299 steps.
void spark_burst_create(gml::GMLInstance* self, gml::GMLInstance* other);
// A burst of 30 to 89 steps; the next one 200 to 399 steps on.
void spark_burst_alarm(gml::GMLInstance* self, gml::GMLInstance* other);
// While bursting: a spark one step in three, a streak one in two.
void spark_burst_step(gml::GMLInstance* self, gml::GMLInstance* other);
