// The notice of a newly held achievement: a band in the bottom right-hand
// corner of view port 0 with the achievement's icon and title; it slides in,
// holds, slides out and removes itself. Notices made while another exists
// wait their turn: one runs at a time.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objAchievementNamesDisplay_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objAchievementNamesDisplay_BeginStep(gml::GMLInstance* self, gml::GMLInstance* other);
void objAchievementNamesDisplay_EndStep(gml::GMLInstance* self, gml::GMLInstance* other);
void objAchievementNamesDisplay_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
