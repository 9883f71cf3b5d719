// One entry of a content archive's directory.
#pragma once

#include "engine/core/TxString.h"

#include <cstdint>

struct TxArchiveEntry {
    TxString name;
    uint64_t offset = 0;  // from the first byte after the directory
    uint64_t size = 0;
};
