// The one handler of every event whose body is empty: it does nothing.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void empty_handler(gml::GMLInstance* self, gml::GMLInstance* other);
