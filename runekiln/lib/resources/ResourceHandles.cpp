/*
 * Turns a script value into a resource index by cutting it to an integer and looking that up in
 * one handle pool; the four functions differ only in the pool they pass.
 */
#include "runekiln/lib/resources/ResourceHandles.h"

#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/handles/HandleRegistry.h"

namespace gml {

namespace {

template <class Pool>
int32_t resolve(Pool& (HandleRegistry::*pool)(), const GMLValue* value)
{
    HandleRegistry& registry = HandleRegistry::Get();
    const auto* entry = (registry.*pool)().Get(arg_int(value));
    // The result is the id stored in the entry, which need not equal the handle.
    return entry ? entry->id : -1;
}

}  // namespace

int32_t resolve_sprite(const GMLValue* value) { return resolve(&HandleRegistry::Sprites, value); }
int32_t resolve_background(const GMLValue* value) { return resolve(&HandleRegistry::Backgrounds, value); }
int32_t resolve_sound(const GMLValue* value) { return resolve(&HandleRegistry::Sounds, value); }
int32_t resolve_room(const GMLValue* value) { return resolve(&HandleRegistry::Rooms, value); }

}  // namespace gml
