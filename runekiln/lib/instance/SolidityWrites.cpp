#include "runekiln/lib/instance/SolidityWrites.h"

#include <vector>

#include "runekiln/lib/resources/ResourceDatabase.h"

namespace gml {

namespace {

struct WholeSolidity {
    int32_t object;
    int32_t solid;
};

// A handful of objects (the wall sets the scripts switch).
std::vector<WholeSolidity> g_whole;

int32_t parent_of(int32_t object)
{
    const ResourceDatabase* data = ResourceDatabase::Instance();
    if (!data || object < 0 || object >= data->ObjectCount()) return -1;
    return data->GetObjectRecord(object).parentIndex;
}

// Whether the object is the ancestor or descends from it (a chain of
// parents is followed only so far, in case a table loops).
bool is_or_descends(int32_t object, int32_t ancestor)
{
    for (int32_t o = object, depth = 0; o >= 0 && depth < 64; o = parent_of(o), ++depth)
        if (o == ancestor) return true;
    return false;
}

}  // namespace

bool solidity_known_whole(int32_t object, int32_t solid)
{
    for (const WholeSolidity& whole : g_whole)
        if (whole.object == object) return whole.solid == solid;
    return false;
}

void solidity_remember_whole(int32_t object, int32_t solid, bool changed)
{
    std::erase_if(g_whole, [object, changed](const WholeSolidity& whole) {
        return whole.object == object ||
               (changed && (is_or_descends(whole.object, object) || is_or_descends(object, whole.object)));
    });
    g_whole.push_back({object, solid});
}

void note_solidity_write(int32_t object)
{
    if (g_whole.empty()) return;
    if (object < 0) {
        g_whole.clear();
        return;
    }
    // The object and its ancestors, whose lists hold its instances.
    int32_t chain[64];
    int32_t length = 0;
    for (int32_t o = object; o >= 0 && length < 64; o = parent_of(o)) chain[length++] = o;
    std::erase_if(g_whole, [&chain, length](const WholeSolidity& whole) {
        for (int32_t i = 0; i < length; ++i)
            if (chain[i] == whole.object) return true;
        return false;
    });
}

void note_solidity_write() { g_whole.clear(); }

}  // namespace gml
