// Still props that pick their own frame at creation: a set frame, a whole
// random frame or a random phase, some tilted a little from the angle their
// placement gave them; the prop 2046 goes up to depth 1 when it was placed
// showing frame 4.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void tilted_frame_below_5_create(gml::GMLInstance* self, gml::GMLInstance* other);
void random_phase_10_create(gml::GMLInstance* self, gml::GMLInstance* other);
void random_phase_1_create(gml::GMLInstance* self, gml::GMLInstance* other);
void tilted_random_phase_create(gml::GMLInstance* self, gml::GMLInstance* other);
void frame_four_raised_create(gml::GMLInstance* self, gml::GMLInstance* other);
void prop_frame_one_create(gml::GMLInstance* self, gml::GMLInstance* other);
void prop_frame_eleven_create(gml::GMLInstance* self, gml::GMLInstance* other);
