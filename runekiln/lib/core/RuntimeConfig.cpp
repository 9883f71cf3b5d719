/*
 * Holds the one configuration record, zero-filled when first asked for.
 */
#include "runekiln/lib/core/RuntimeConfig.h"

namespace gml {

RuntimeConfig& runtime_config()
{
    static RuntimeConfig config;
    return config;
}

}  // namespace gml
