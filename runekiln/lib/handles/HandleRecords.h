// The plain entry kind of the handle pools of backgrounds, rooms, sounds,
// fonts, text files and the spare pool: an id record.
#pragma once

#include <cstdint>

namespace gml {

struct IdRecord {
    int32_t id = -1;
};

}  // namespace gml
