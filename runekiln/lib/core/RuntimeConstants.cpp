/*
 * Colour constants are built once, at the first lookup, and stay constant. The built-in globals
 * live in a record made at first access with its values merely cleared; runtime_globals_init fills
 * them and runtime_globals_release empties them. The made flag links the two, so after a release a
 * new init fills the globals again.
 */
#include "runekiln/lib/core/RuntimeConstants.h"

#include "runekiln/lib/builtins/GMLColor.h"

namespace gml {

// Red is the low byte: 0x40A0FF, the orange at index 13, is red 255, green 160 and blue 64.
const int32_t kColourConstantValues[kColourConstantCount] = {
    0x010101, 0xFFFF00, 0x000000, 0xFF0000, 0x404040, 0xFF00FF, 0x808080, 0x008000, 0x00FF00, 0xC0C0C0,
    0x000080, 0x800000, 0x008080, 0x40A0FF, 0x800080, 0x0000FF, 0xC0C0C0, 0x808000, 0xFFFFFF, 0x00FFFF,
};

const float kIdentityMatrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

namespace {

struct ColourTable {
    GMLValue values[kColourConstantCount];
    GMLValue black;
    ColourTable()
    {
        // Each constant goes through the colour record and back, as the
        // scripts' own colour arithmetic would; the first from its three bytes.
        value_from_colour(&values[0], GMLColor(1, 1, 1));
        for (int32_t i = 1; i < kColourConstantCount; ++i)
            value_from_colour(&values[i], GMLColor(kColourConstantValues[i]));
        value_init_real(&black, 0.0);
    }
};

const ColourTable& Colours()
{
    static const ColourTable table;
    return table;
}

struct Globals {
    GMLValue arrays[kEmptyArrayGlobalCount];
    GMLValue workingDirectory;
    GMLValue emptyString;
    bool made = false;
    Globals()
    {
        for (GMLValue& value : arrays) value_clear(&value);
        value_clear(&workingDirectory);
        value_clear(&emptyString);
    }
};

Globals& TheGlobals()
{
    static Globals globals;
    return globals;
}

}  // namespace

const GMLValue& colour_constant(int32_t index)
{
    const ColourTable& table = Colours();
    if (index < 0 || index >= kColourConstantCount) return table.black;
    return table.values[index];
}

void runtime_globals_init()
{
    Globals& globals = TheGlobals();
    // A repeated call stops here, so values stored in the globals since the first one are not
    // overwritten.
    if (globals.made) return;
    // Comes before the arrays and strings are made; pools that are already alive are kept.
    if (!value_pool_alive()) create_runtime_pools();
    for (GMLValue& value : globals.arrays) value_make(&value, ValueTag::Array);
    value_make(&globals.workingDirectory, ValueTag::String);
    value_make(&globals.emptyString, ValueTag::String);
    globals.made = true;
}

void runtime_globals_release()
{
    // Whatever the globals hold goes, also when they got their arrays and
    // strings from the runtime rather than from runtime_globals_init.
    Globals& globals = TheGlobals();
    for (GMLValue& value : globals.arrays) value_destroy(&value);
    value_destroy(&globals.workingDirectory);
    value_destroy(&globals.emptyString);
    // Cleared after the destroy, so that a second release or a later init does not meet a value
    // already given up.
    for (GMLValue& value : globals.arrays) value_clear(&value);
    value_clear(&globals.workingDirectory);
    value_clear(&globals.emptyString);
    globals.made = false;
}

GMLValue& empty_array_global(int32_t index)
{
    Globals& globals = TheGlobals();
    // Both -1 and 23 end up at array 0, so a write through the returned reference then changes
    // that array.
    if (index < 0 || index >= kEmptyArrayGlobalCount) index = 0;
    return globals.arrays[index];
}

GMLValue& working_directory_global() { return TheGlobals().workingDirectory; }
GMLValue& empty_string_global() { return TheGlobals().emptyString; }

}  // namespace gml
