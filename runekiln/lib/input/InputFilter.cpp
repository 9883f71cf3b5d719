#include "runekiln/lib/input/InputFilter.h"

namespace gml {

namespace {
InstanceInputFilterLookup g_lookup = nullptr;
}  // namespace

InputFilter instance_input_filter(const GMLInstance* self)
{
    if (!self || !g_lookup) return nullptr;
    return g_lookup(self);
}

void set_instance_input_filter_lookup(InstanceInputFilterLookup lookup) { g_lookup = lookup; }

}  // namespace gml
