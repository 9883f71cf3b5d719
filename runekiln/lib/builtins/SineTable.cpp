#include "runekiln/lib/builtins/SineTable.h"

#include <cmath>
#include <cstring>

namespace gml {

namespace detail {
// Static storage: reads before the table is filled see zeros rather than
// touching freed memory.
double g_sineTable[kSineTableSize];
}  // namespace detail

namespace {
using detail::g_sineTable;
bool g_sineTableFilled = false;
constexpr double kPi = 3.14159265358979323846;
}  // namespace

void CreateSineTable()
{
    for (int32_t i = 0; i < kSineTableSize; ++i) g_sineTable[i] = std::sin(((i * 2.0) * kPi) / 4096.0);
    g_sineTableFilled = true;
}

void DestroySineTable()
{
    std::memset(g_sineTable, 0, sizeof(g_sineTable));
    g_sineTableFilled = false;
}

bool SineTableExists() { return g_sineTableFilled; }

}  // namespace gml
