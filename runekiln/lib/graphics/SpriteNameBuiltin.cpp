/*
 * Looks a sprite index up in the sprite pool and, when it is live there, returns the name the
 * resource database holds for it.
 */
#include "runekiln/lib/graphics/SpriteNameBuiltin.h"

#include <cstring>

#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/handles/SpriteHandle.h"
#include "runekiln/lib/resources/ResourceDatabase.h"

namespace gml {

GMLValue* sprite_get_name(GMLValue* result, const GMLValue* sprite)
{
    const int32_t index = arg_int(sprite);
    HandleRegistry* registry = HandleRegistry::Instance();
    const ResourceDatabase* database = ResourceDatabase::Instance();
    const char* name = "";
    // The empty string set above stays the result when either singleton is missing or the index is
    // not live.
    if (registry != nullptr && database != nullptr && registry->Sprites().Get(index) != nullptr)
        name = database->GetSpriteName(index);
    return value_make_string_bytes(result, name, static_cast<int32_t>(std::strlen(name)));
}

}  // namespace gml
