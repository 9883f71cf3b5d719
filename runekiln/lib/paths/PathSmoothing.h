// The application's option flag as path preparation reads it: smooth paths
// are smoothed only while it is non-zero. The application stores the flag it
// was constructed with here; it is 1 until then, the value the game passes.
#pragma once

#include <cstdint>

namespace gml {

int32_t application_option_flag();
void set_application_option_flag(int32_t flag);

}  // namespace gml
