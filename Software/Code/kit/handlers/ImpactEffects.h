// Three short-lived effects that other objects create and leave alone: the
// shot impact puff (149), whose tint follows its frame from a start colour
// to an end colour and which slows by friction; the impact spark (148),
// which shows the frame its speed names and goes once slower than 1; the
// glint (821), a flash at a random angle that plays once. And the alarm
// that stops a flying particle.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void shot_impact_effect_create(gml::GMLInstance* self, gml::GMLInstance* other);
// image_blend := merge_colour(start_colour, end_colour, image_index / 8.5).
void shot_impact_effect_step(gml::GMLInstance* self, gml::GMLInstance* other);
void impact_spark_create(gml::GMLInstance* self, gml::GMLInstance* other);
// image_index := speed; destroyed below speed 1.
void impact_spark_step(gml::GMLInstance* self, gml::GMLInstance* other);
void glint_effect_create(gml::GMLInstance* self, gml::GMLInstance* other);
// An event that does nothing: an empty draw, the overlay's empty room start.
void draw_nothing(gml::GMLInstance* self, gml::GMLInstance* other);

// Alarm 0 of 44, 46, 1175 and 1176: speed := 0.
void particle_stop_alarm(gml::GMLInstance* self, gml::GMLInstance* other);
