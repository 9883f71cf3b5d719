// The key handler that many objects share to ask for their transition: it
// raises the caller's `transition_pending`.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// The caller's `transition_pending` := 1.
void set_flag_handler(gml::GMLInstance* self, gml::GMLInstance* other);
