// The loader (1584) the level editor puts into its play room: its create
// rebuilds the exported level from the two test-play files, instances
// before tiles, and, unless the level's character is 0, 4 or 6, arms alarm
// 0 for the checkpoint save five steps later.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void testplay_loader_create(gml::GMLInstance* self, gml::GMLInstance* other);
// The checkpoint save (tempsave_write); not armed again.
void testplay_loader_alarm(gml::GMLInstance* self, gml::GMLInstance* other);
