/*
 * Keeps one hook record in a function-local static, so registering replaces every hook at once.
 */
#include "runekiln/lib/core/GameHooks.h"

namespace gml {

namespace {

RunekilnGameHooks& hooks_storage()
{
    static RunekilnGameHooks hooks;
    return hooks;
}

}  // namespace

void set_game_hooks(const RunekilnGameHooks& hooks) { hooks_storage() = hooks; }

const RunekilnGameHooks& game_hooks() { return hooks_storage(); }

}  // namespace gml
