// The hot sparks drawn additively and stretched along their motion (their
// x scale is half their speed, so a spark that has stopped is invisible)
// and the arc flash of a sparking device:
// - objSparkStreak (1163): a white to yellow streak pulled toward red by
//   its heat.
// - objBlueSparkStreak (1174): its electric twin, white to aqua pulled
//   toward teal; it keeps its heat in the same variable and shares the
//   step: the heat falls by 0.05 a step, and the first step that finds it
//   at 0 or below ends the spark.
// - objSparkFlash (1164): the device's arc flash: it plays its frames once
//   at half a frame a step (the shared destroy-self ends it at its
//   animation's end), drawn with a fading trail of its two earlier frames
//   and four copies jittered by up to a pixel.
// Each draw leaves the blend mode normal.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void spark_streak_create(gml::GMLInstance* self, gml::GMLInstance* other);
void spark_streak_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void spark_streak_step(gml::GMLInstance* self, gml::GMLInstance* other);
void blue_spark_streak_create(gml::GMLInstance* self, gml::GMLInstance* other);
void blue_spark_streak_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void spark_flash_create(gml::GMLInstance* self, gml::GMLInstance* other);
void spark_flash_draw(gml::GMLInstance* self, gml::GMLInstance* other);
