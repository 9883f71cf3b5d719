/*
 * Reduces a pad to a text key and finds that key's family by exact, case-sensitive comparison with
 * a short table.
 */
#include "engine/input/TxPadType.h"

#include "engine/input/TxController.h"

#include <cstdio>

namespace {

struct KeyType {
    const char* key;
    int32_t type;
};

constexpr KeyType kKeyTypes[] = {
    {"xinput", kTxPadTypeXInput},         {"4c05c405", kTxPadTypeCrossFamilyB}, {"25090500", kTxPadTypeCrossFamilyA},
    {"4c056802", kTxPadTypeCrossFamilyA}, {"88880803", kTxPadTypeCrossFamilyA},
};

}  // namespace

std::string TxPadTypeKey(uint16_t vendor, uint16_t product, bool xboxClass)
{
    // Leaves before the ids are used, so these pads share one table row whatever their ids.
    if (xboxClass) return "xinput";
    // Eight digits and the terminator.
    char text[9];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x", vendor & 0xFFu, vendor >> 8, product & 0xFFu, product >> 8);
    return text;
}

int32_t TxPadTypeFromKey(const std::string& key)
{
    for (const KeyType& entry : kKeyTypes)
        if (key == entry.key) return entry.type;
    return kTxPadTypeOther;
}
