// Props whose only own code is a create that fixes their look: the
// translucent randomly framed props (141, 2269), the prop on its first frame
// in rooms 130 and 257 (206), the slow prop with a random start in its loop
// (957), the faint prop (2164), the prop on its first frame two times in
// three (2135), the spun prop on a random fraction of its first frames
// (2155) and the prop that keeps a frame set before its create (2178).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void prop_translucent_random_frame_create(gml::GMLInstance* self, gml::GMLInstance* other);
void first_frame_in_quiet_rooms_create(gml::GMLInstance* self, gml::GMLInstance* other);
void slow_loop_random_start_create(gml::GMLInstance* self, gml::GMLInstance* other);
void faint_still_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
void mostly_first_frame_create(gml::GMLInstance* self, gml::GMLInstance* other);
void spun_fraction_frame_create(gml::GMLInstance* self, gml::GMLInstance* other);
void kept_or_random_frame_below_4_create(gml::GMLInstance* self, gml::GMLInstance* other);
