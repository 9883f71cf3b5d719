// The runtime's sine table: 4096 doubles, entry i = sin(i * 2 * pi / 4096),
// one full turn in 4096 steps. lengthdir_x and lengthdir_y read it instead of
// calling the library's trigonometry. It is filled by the first loader stage
// and emptied when that stage is unloaded; while it is not filled every entry
// reads 0.
#pragma once

#include <cstdint>

namespace gml {

constexpr int32_t kSineTableSize = 4096;

void CreateSineTable();
void DestroySineTable();
bool SineTableExists();

namespace detail {
extern double g_sineTable[kSineTableSize];
}

// Entry index & 4095.
inline double sine_table_entry(int32_t index) { return detail::g_sineTable[index & (kSineTableSize - 1)]; }

}  // namespace gml
